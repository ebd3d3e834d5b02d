/*
 * Reads whole files, and replaces them so that the path holds either the old content or the new.
 * ReplaceFile clears leftovers, writes a fresh file beside the target, syncs and closes it, then
 * renames it over the target; the order matters. KeepDamagedCopy prefers a second name for the
 * same file over a copy. That name keeps the old bytes through a later ReplaceFile, because the
 * rename puts a different file at the path instead of writing into the old one.
 */
#include "platform/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <random>

#include <fmt/format.h>

namespace ember {
namespace {

namespace fs = std::filesystem;

// Past this many taken names in a row, something is planting them.
constexpr int kNameTries = 100;

// Owns a descriptor and closes it when the scope ends. Copying is barred, as two owners would
// close the same number twice.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    explicit Descriptor(int opened) : number(opened) {}
    ~Descriptor() {
        if (IsOpen()) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number >= 0; }
    const int number;
};

// Call it right after the failure, before another call can change errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part of the bytes, so the loop goes on with the remainder; an
        // interrupted call is repeated.
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.number) == 0 ? std::error_code() : LastError();
}

// Temporary files left by a write that was cut short, which only this process can be making: the data folder is
// locked. Removing a name never follows it.
void RemoveLeftTemporaries(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".tmp";
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), ignored))
        if (entry.path().filename().string().starts_with(prefix)) unlink(entry.path().c_str());
}

std::string TemporaryName(const std::string& path) {
    static std::random_device source;
    return fmt::format("{}.tmp-{:08x}", path, source());
}

}  // namespace

bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::error_code ReadFile(const std::string& path, size_t largest, std::string& bytes) {
    // Without waiting, since a pipe would wait for a writer that never comes.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    // Asks the open file, not the path, so the checks apply to what is read even if the name is
    // replaced meanwhile.
    struct stat status {};
    if (!file.IsOpen() || fstat(file.number, &status) != 0) return LastError();
    if (!S_ISREG(status.st_mode)) return std::make_error_code(std::errc::invalid_argument);
    if (static_cast<size_t>(status.st_size) > largest) return std::make_error_code(std::errc::file_too_large);
    bytes.clear();
    bytes.reserve(status.st_size);
    char block[1 << 16];
    while (const ssize_t count = read(file.number, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return LastError();
        if (count > 0) bytes.append(block, count);
        // Checked again, since the file can grow after fstat. `bytes` then holds what was read so
        // far.
        if (bytes.size() > largest) return std::make_error_code(std::errc::file_too_large);
    }
    return {};
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::string bytes;
    // An error code counts as true when it holds a failure.
    if (ReadFile(path, std::numeric_limits<size_t>::max(), bytes)) return std::nullopt;
    return bytes;
}

std::error_code ReplaceFile(const std::string& path, std::string_view bytes) {
    RemoveLeftTemporaries(path);
    std::string temporary;
    int file = -1;
    for (int tries = 0; file < 0 && tries < kNameTries; ++tries) {
        temporary = TemporaryName(path);
        // O_EXCL fails on a name that exists, even a link, so nothing already there is written to.
        // Only that failure is worth another name.
        file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file < 0 && errno != EEXIST) return LastError();
    }
    if (file < 0) return LastError();
    std::error_code error;
    {
        // The inner scope closes the file before the rename.
        const Descriptor written(file);
        error = WriteAndSync(written, bytes);
    }
    // Both names are in one folder, so the rename replaces the target in a single step.
    if (!error && rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
    if (error) {
        // The target still has its old content here; only the temporary file goes.
        unlink(temporary.c_str());
        return error;
    }
    // The rename itself lasts through a power cut only once the folder is on disk too.
    const Descriptor folder(fs::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    // The outcome is not reported, as the new content is already in place.
    if (folder.IsOpen()) fsync(folder.number);
    return {};
}

std::optional<std::string> KeepDamagedCopy(const std::string& path) {
    struct stat original {};
    if (lstat(path.c_str(), &original) != 0) return std::nullopt;
    for (int number = 1; number <= kNameTries; ++number) {
        // The names run from ".damaged" through ".damaged2" up to ".damaged100"; one that holds
        // something else is passed over.
        const std::string copy = path + ".damaged" + (number > 1 ? std::to_string(number) : "");
        if (struct stat kept{}; lstat(copy.c_str(), &kept) == 0) {
            // The same device and inode mean that an earlier call already linked this file.
            // Otherwise sizes are compared first, which spares reading both files when they
            // differ.
            const bool sameFile = kept.st_dev == original.st_dev && kept.st_ino == original.st_ino;
            const bool sameBytes =
                S_ISREG(kept.st_mode) && kept.st_size == original.st_size && ReadFile(copy) == ReadFile(path);
            if (sameFile || sameBytes) return copy;
        } else if (link(path.c_str(), copy.c_str()) == 0) {
            return copy;
        } else if (errno != EEXIST) {
            // A disk without second names gets a copy of the bytes.
            const std::optional<std::string> bytes = ReadFile(path);
            if (!bytes || ReplaceFile(copy, *bytes)) return std::nullopt;
            return copy;
        }
    }
    return std::nullopt;
}

}  // namespace ember
