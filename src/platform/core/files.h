#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ember {

bool FileExists(const std::string& path);
// Reads a regular file whole. Anything else put in its place, such as a pipe or a device, is refused at once with
// std::errc::invalid_argument rather than waited on; a file of more than `largest` bytes is refused unread with
// std::errc::file_too_large.
[[nodiscard]] std::error_code ReadFile(const std::string& path, size_t largest, std::string& bytes);
std::optional<std::string> ReadFile(const std::string& path);
// Writes a temporary file, syncs it and renames it, so that whatever happens the file holds either
// all of the old bytes or all of the new. The temporary file is always a new one, so that nothing planted under its
// name is followed or overwritten. The result is true on failure.
[[nodiscard]] std::error_code ReplaceFile(const std::string& path, std::string_view bytes);
// Keeps a file that could not be understood as "<path>.damaged" (numbered if that is taken by other bytes) and gives
// the copy's path; nothing when no copy could be made. The copy is a second name for the same file where the disk
// allows it, so that even a huge file costs no room, since the file is only ever replaced, never written into.
std::optional<std::string> KeepDamagedCopy(const std::string& path);

}  // namespace ember
