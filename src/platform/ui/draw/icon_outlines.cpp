#include "platform/ui/draw/icon_outlines.h"

#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>

#include "platform/core/assets.h"

namespace ember::ui {
namespace {

// The set is 6 MB of JSON, of which a run shows a few dozen icons. Its shape is plain and its
// version pinned, so it is scanned rather than parsed, many times faster.
struct IconSet {
    IconSet() {
        const std::string path = BakedPath("icons.json");
        std::ifstream stream(path, std::ios::binary);
        if (!stream) throw DataError(path + " is missing: run `npm ci` and build again");
        file = (std::ostringstream() << stream.rdbuf()).str();

        constexpr std::string_view kBody = R"("body")", kData = R"( d=\")";
        const std::string_view text = file;
        for (std::size_t at = text.find(kBody); at != text.npos; at = text.find(kBody, at)) {
            const std::size_t nameEnd = text.rfind('"', at - 1);
            const std::size_t nameStart = text.rfind('"', nameEnd - 1) + 1;
            const std::size_t dataStart = text.find(kData, at) + kData.size();
            at = text.find('\\', dataStart);
            outlines[text.substr(nameStart, nameEnd - nameStart)] = text.substr(dataStart, at - dataStart);
        }
    }

    std::string file;
    std::unordered_map<std::string_view, std::string_view> outlines;
};

}  // namespace

std::string_view IconOutline(std::string_view name) {
    static const IconSet icons;
    const auto found = icons.outlines.find(name);
    return found == icons.outlines.end() ? std::string_view() : found->second;
}

}  // namespace ember::ui
