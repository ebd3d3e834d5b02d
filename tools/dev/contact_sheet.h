#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dev/driver.h"
#include "platform/render/bitmap.h"

namespace ember {

class Camera;
class Entity;

// A grid of labelled pictures, filled row by row.
class ContactSheet {
public:
    ContactSheet(Driver& driver, IVec2 cellSize, int columns);

    // Draws the running game into the next cell.
    void Capture(std::string_view label = {});
    void Add(const Bitmap& picture, std::string_view label = {});
    // Leaves the rest of the row empty.
    void EndRow();
    void Save(const std::string& pngPath) const;

private:
    Driver& driver;
    IVec2 cellSize;
    int columns;
    std::vector<Bitmap> cells;
};

// Puts a flagstone floor and a main camera under `parent`, as a backdrop for things that stand on the origin.
Camera& AddStudio(Entity& parent);

}  // namespace ember
