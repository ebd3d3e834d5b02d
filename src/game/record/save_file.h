#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember {

std::string SavePath();

// While the file is sealed, the record in memory is not saved. A restore seals it until that record has been dropped,
// since saving it would undo the restore.
void SealSaveFile(bool sealed);
bool IsSaveFileSealed();

// One line of Base64: a fresh initialisation vector, then the AES-128 (CBC) encryption of the JSON.
std::string EncryptSave(std::string_view json);

// Nothing when the text is not in that form or was written under another key.
std::optional<std::string> DecryptSave(std::string_view text);

}  // namespace ember
