#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json.h"

namespace ember {

std::string SavePath();

// The Base64 of the largest record that can be read, with its vector and padding; a larger file is refused unread.
inline constexpr size_t kLargestSave = (kLargestJsonText + 2 * 16 + 2) / 3 * 4;

// While the file is sealed, the record in memory is not saved. A restore seals it until that record has been dropped,
// since saving it would undo the restore.
void SealSaveFile(bool sealed);
bool IsSaveFileSealed();

// One line of Base64: a fresh initialisation vector, then the AES-128 (CBC) encryption of the JSON.
std::string EncryptSave(std::string_view json);

// Nothing when the text is not in that form or was written under another key.
std::optional<std::string> DecryptSave(std::string_view text);

}  // namespace ember
