#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/color.h"

namespace ember {

class Json;
struct Table;

// Named colours, which may be written in terms of each other.
class Palette {
public:
    void Override(const Json& colors);
    void FillGaps(const Table& colors);

    // Reads "#rrggbb", "wood*0.7" or "flame!" as a mesh's paint: alpha 0 glows. Fails at `where`.
    Color Resolve(std::string_view text, const Json& where, int depth = 0) const;

private:
    std::map<std::string, std::string, std::less<>> colors;
};

}  // namespace ember
