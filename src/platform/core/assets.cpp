/*
 * Turns names relative to the asset and baked folders into full paths, and reads, parses or lists
 * what lies there. The paths all start from one root, found on first use and kept for the rest of
 * the run.
 */
#include "platform/core/assets.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/files.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

const fs::path& ResourceRoot() {
    static const fs::path root = [] {
        std::error_code ignored;
        // On Linux this link names the running program, so the working directory doesn't matter. A
        // program in /usr/bin without assets beside it looks under /usr/share.
        const fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path();
        return fs::exists(home / "assets", ignored) ? home : home.parent_path() / "share/emberdelve";
    }();
    return root;
}

}  // namespace

std::string AssetPath(std::string_view path) {
    // `path` must be relative: joining an absolute one would discard the root.
    return ResourceRoot() / "assets" / path;
}
std::string BakedPath(std::string_view path) {
    return ResourceRoot() / "baked" / path;
}
bool AssetExists(std::string_view path) {
    return FileExists(AssetPath(path));
}

std::string ReadAsset(std::string_view path) {
    auto text = ReadFile(AssetPath(path));
    if (!text) throw DataError("assets/" + std::string(path) + ": cannot be read");
    return std::move(*text);
}

Json LoadAsset(std::string_view path) {
    return Json::Parse(ReadAsset(path), "assets/" + std::string(path));
}

std::vector<std::string> ListAssets(std::string_view folder) {
    const fs::path root = AssetPath(folder);
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that can't be opened gives an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(root, ignored))
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().lexically_relative(root).replace_extension());
    // Directory order is unspecified, so sorting keeps results the same between machines.
    std::ranges::sort(names);
    return names;
}

}  // namespace ember
