#pragma once

#include <string>
#include <string_view>

namespace ember {

// A file in the running world's data folder. Read and write it with platform/core/files.h.
std::string DataPath(std::string_view fileName);

// Makes the running world's data folder again when it has been removed under the game, and keeps other copies of the
// game out of it as before; true when it did.
bool RemakeDataFolder();

// $XDG_DATA_HOME/emberdelve, or its usual place below the home folder.
std::string DefaultDataFolder();

// Makes the folder and keeps every other copy of the game out of it for as long as this lives.
// Throws std::runtime_error, worded for the player, when it cannot be written or is taken.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor;
};

// A fresh folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace ember
