/*
 * Locates the data folder and reserves it for one process through an flock on a file inside it.
 * RemakeDataFolder() takes a new lock when the folder has vanished, because a lock on a deleted
 * file does not keep out a process that creates a new one. TemporaryFolder stands apart from this
 * and ties a uniquely named folder to an object's lifetime.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/scene/world.h"

namespace ember {

namespace fs = std::filesystem;

std::string DataPath(std::string_view fileName) {
    const std::string& folder = World::Current().Setup().dataFolder;
    if (folder.empty()) throw std::logic_error("this world has no data folder");
    // An absolute `fileName` would replace the folder instead of being joined to it.
    return fs::path(folder) / fileName;
}

namespace {

// The lock of a folder made again, since the first lock went with the folder.
struct RemadeFolderLock {
    // Null until the folder is remade; being in a global, the lock is released when the world
    // ends.
    std::unique_ptr<DataFolderLock> lock;
};

}  // namespace

bool RemakeDataFolder() {
    const std::string& folder = World::Current().Setup().dataFolder;
    std::error_code error;
    if (fs::exists(folder, error)) return false;
    try {
        Global<RemadeFolderLock>().lock = std::make_unique<DataFolderLock>(folder);
    } catch (const std::runtime_error&) {
        return false;  // made and taken by another copy meanwhile, whose save is not ours to replace
    }
    return true;
}

std::string DefaultDataFolder() {
    // A relative value is passed over, as the XDG specification asks.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "emberdelve";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/emberdelve";
    throw std::runtime_error("There is no home folder to save in; name a folder with --save-dir.");
}

DataFolderLock::DataFolderLock(const std::string& folder) {
    const auto unwritable = [&](const std::string& reason) {
        return std::runtime_error(fmt::format("The data folder {} cannot be written: {}.", folder, reason));
    };
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw unwritable(error.message());
    // Creating a folder that already exists succeeds even if it is read-only, so writing is tested
    // separately.
    if (access(folder.c_str(), W_OK) != 0) throw unwritable(std::strerror(errno));
    // Close-on-exec matters because a started program would otherwise inherit the descriptor and
    // hold the lock after the game ends.
    descriptor = open((fs::path(folder) / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) throw unwritable(std::strerror(errno));
    // The kernel drops this lock however the process ends, so a crash leaves none behind.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(descriptor);
        throw std::runtime_error(fmt::format("Emberdelve is already running on the data folder {}.", folder));
    }
}

DataFolderLock::~DataFolderLock() {
    // Closing releases the lock. The file stays, which is harmless, since the lock counts and not
    // the file's existence.
    close(descriptor);
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "emberdelve-XXXXXX") {
    // mkdtemp replaces the X's within `path` itself, which then holds the real name.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "Making " + path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing filesystem_error out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace ember
