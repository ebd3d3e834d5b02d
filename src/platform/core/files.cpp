#include "platform/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace ember {
namespace {

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (IsOpen()) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number >= 0; }
    const int number;
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return LastError();
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.number) == 0 ? std::error_code() : LastError();
}

}  // namespace

bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> ReadFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    while (const ssize_t count = read(file.number, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block, count);
    }
    return bytes;
}

std::error_code ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    std::error_code error = WriteAndSync(temporary, bytes);
    if (!error && rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    // The rename itself lasts through a power cut only once the folder is on disk too.
    const Descriptor folder(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) fsync(folder.number);
    return {};
}

std::optional<std::string> KeepDamagedCopy(const std::string& path) {
    const auto bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    std::string copy = path + ".damaged";
    for (int number = 2; FileExists(copy); ++number) {
        if (ReadFile(copy) == bytes) return copy;
        copy = path + ".damaged" + std::to_string(number);
    }
    if (ReplaceFile(copy, *bytes)) return std::nullopt;
    return copy;
}

}  // namespace ember
