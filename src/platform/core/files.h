#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ember {

bool FileExists(const std::string& path);
std::optional<std::string> ReadFile(const std::string& path);
// Writes a temporary file, syncs it and renames it, so that whatever happens the file holds either
// all of the old bytes or all of the new. The result is true on failure.
[[nodiscard]] std::error_code ReplaceFile(const std::string& path, std::string_view bytes);
// Copies a file that could not be understood to "<path>.damaged" (numbered if that is taken by other
// bytes) and gives the copy's path; nothing when no copy could be made.
std::optional<std::string> KeepDamagedCopy(const std::string& path);

}  // namespace ember
