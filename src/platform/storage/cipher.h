#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember {

inline constexpr size_t kAesBlockSize = 16;

std::string EncodeBase64(std::string_view bytes);
// Blanks and line breaks are skipped; anything else that is not Base64 gives nothing.
std::optional<std::string> DecodeBase64(std::string_view text);

// From the system's secure source, not the world's seed.
std::string SecureRandomBytes(size_t count);

// AES-128 in CBC mode with PKCS#7 padding. Key and vector are 16 bytes, or std::invalid_argument is thrown.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector);
// Nothing when the length or the padding is wrong.
std::optional<std::string> DecryptAes(std::string_view encrypted, std::string_view key, std::string_view vector);

}  // namespace ember
