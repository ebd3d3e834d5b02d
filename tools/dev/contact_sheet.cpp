/*
 * Collects pictures as equal cells, each with a label strip on top, and joins them into one PNG.
 * Capture sizes the driver's display to a cell, takes the picture and hands it to Add, while
 * EndRow fills up a row with blanks. Nothing is written until Save. AddStudio supplies a floor and
 * a camera for sheets that show single objects.
 */
#include "dev/contact_sheet.h"

#include <cctype>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/noise.h"
#include "platform/render/texture.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

constexpr Color kPaper = Color::Hex(0x101014);
constexpr Color kLettering = Color::Hex(0xe8e0c8);
constexpr int kGap = 2;

// Labels have their own small letters, so that sheets do not depend on the interface that they may be showing.
// Each octal digit is a row of three dots.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789./_-:()";
// The entries follow the order of kLetters, because one index serves both. A new character needs
// its place in each.
constexpr int kDots[] = {025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227, 011152, 055655,
                         044447, 057755, 065555, 025552, 065644, 025563, 065655, 034216, 072222, 055557, 055552,
                         055775, 055255, 055222, 071247, 075557, 026227, 061247, 061216, 055711, 074616, 034757,
                         071222, 075757, 075716, 000002, 011244, 000007, 000700, 002020, 012221, 042224};
constexpr int kDotSize = 2;
// Five rows of dots, with one blank row above and one below.
constexpr int kLabelHeight = 7 * kDotSize;

void Letter(Bitmap& cell, std::string_view label) {
    const Bitmap dot(kDotSize, kDotSize, kLettering);
    int left = 1;
    for (const unsigned char character : label) {
        const std::size_t index = kLetters.find(static_cast<char>(std::toupper(character)));
        // A character without dots draws nothing but still takes its width, which is how a space
        // works.
        for (int bit = 0; bit < 15 && index != kLetters.npos; ++bit) {
            // The highest of the 15 bits is the top left dot. Bit 4 is column 1 of row 1, so in
            // the first letter it lands at pixel (4, 4).
            if (kDots[index] >> (14 - bit) & 1) cell.Paste(dot, (left + bit % 3) * kDotSize, (1 + bit / 3) * kDotSize);
        }
        // Three columns of dots and one blank between letters.
        left += 4;
    }
}

MeshPtr Flagstones() {
    constexpr int kHalfCount = 18;
    constexpr Color kStone = Color::Hex(0x77706a);
    auto floor = std::make_shared<Mesh>();
    Mesh slab = *PlaneMesh();
    slab.uvs.clear();
    slab.colors.assign(4, {0.55f, 0.55f, 0.62f});
    for (int z = -kHalfCount; z <= kHalfCount; ++z) {
        for (int x = -kHalfCount; x <= kHalfCount; ++x) {
            // The shade depends only on the slab's position, so the floor looks the same on every
            // sheet.
            slab.paint.assign(4, kStone.Shaded(0.85f + 0.25f * HashToUnit(x, z)));
            // All 37 by 37 slabs go into one mesh, so the floor needs a single renderer. Each is
            // shrunk a little to leave seams.
            floor->Append(slab, ComposeMatrix({x, 0, z}, kNoRotation, Vec3(0.97f)));
        }
    }
    return floor;
}

}  // namespace

ContactSheet::ContactSheet(Driver& driver, IVec2 cellSize, int columns)
    : driver(driver), cellSize(cellSize), columns(columns) {
    // So that cameras framed from now on know the cell's proportions.
    Global<Screen>() = {cellSize.x, cellSize.y};
}

void ContactSheet::Capture(std::string_view label) {
    Display& display = driver.GetDisplay();
    const IVec2 before = display.PixelSize();
    display.Resize(cellSize.x, cellSize.y);
    Add(display.Capture(), label);
    // The display is shared with the driver's other pictures, which expect its former size.
    display.Resize(before.x, before.y);
}

void ContactSheet::Add(const Bitmap& picture, std::string_view label) {
    Bitmap& cell = cells.emplace_back(cellSize.x, cellSize.y + kLabelHeight, kPaper);
    cell.Paste(picture, 0, kLabelHeight);
    Letter(cell, label);
}

// A row that is already full, or a sheet without cells, gets nothing added.
void ContactSheet::EndRow() {
    while (cells.size() % columns != 0) cells.emplace_back();
}

void ContactSheet::Save(const std::string& pngPath) const {
    // Rounds up, so 7 cells in 3 columns take 3 rows. A sheet without cells still gets one row of
    // plain paper.
    const int count = static_cast<int>(cells.size()), rows = std::max((count + columns - 1) / columns, 1);
    const IVec2 pitch = cellSize + IVec2(kGap, kGap + kLabelHeight);
    Bitmap sheet(pitch.x * columns, pitch.y * rows, kPaper);
    // With cells of 800 by 450 the pitch is 802 by 466, so cell 4 of a three-column sheet is
    // pasted at (802, 466).
    for (int i = 0; i < count; ++i) sheet.Paste(cells[i], i % columns * pitch.x, i / columns * pitch.y);
    sheet.SavePng(pngPath);
}

Camera& AddStudio(Entity& parent) {
    Material& floor = parent.AddChild("Floor").Add<MeshRenderer>(Flagstones()).material;
    floor.main = {Texture::Load("stone"), Vec2(0.3f)};
    return parent.AddChild("Camera").Add<Camera>();
}

}  // namespace ember
