/*
 * Reads a texture's formulas from JSON and paints them into a bitmap, one row of pixels at a time.
 * The constructor collects names and formulas in a fixed order, and Paint builds its rows of
 * values in that same order, so the two must change together.
 */
#include "platform/render/texture_recipe.h"

#include <fmt/format.h>

#include "platform/core/assets.h"
#include "platform/render/keys.h"

namespace ember {
namespace {

// The order must match the `coordinates` array in CoordinatesOfRow.
const std::vector<std::string> kCoordinates = {"u", "v", "x", "y", "r", "a"};

Formula ReadFormula(const Json& text, const std::vector<std::string>& names) {
    try {
        return Formula(text.Exists() ? text.AsString() : "1", names);
    } catch (const FormulaError& error) {
        text.Fail(error.what());
    }
}

std::vector<Formula::Row> CoordinatesOfRow(int row, int width, int height) {
    std::vector<Formula::Row> values(kCoordinates.size(), Formula::Row(width));
    for (int column = 0; column < width; ++column) {
        // Samples lie at pixel centres: with a width of 64, column 0 has u = 0.0078 and x =
        // -0.984.
        const float u = (column + 0.5f) / width, v = (row + 0.5f) / height, x = 2 * u - 1, y = 1 - 2 * v;
        // Passing x before y to atan2 puts zero at the top and runs clockwise. The right edge
        // gives 0.25, and the left edge's -0.25 wraps to 0.75.
        const float coordinates[] = {u, v, x, y, std::sqrt(x * x + y * y), Repeat(std::atan2(x, y) / (2 * kPi), 1)};
        for (std::size_t i = 0; i < values.size(); ++i) values[i][column] = coordinates[i];
    }
    return values;
}

}  // namespace

TextureRecipe::TextureRecipe(std::string_view name) {
    const Json json = LoadAsset(fmt::format("textures/{}.json", name));
    json.AllowKeys({"size", "repeats", "covers", "let", "value", "ramp", "alpha"});
    const Vec2 size = json.Get("size", Vec2(64));
    width = ToInt(size.x);
    height = ToInt(size.y);
    if (width < 1 || height < 1) json["size"].Fail("must be at least 1");
    options = {.repeats = json.Get("repeats", false), .mipmaps = true, .covers = json.Get("covers", 0.0f)};

    std::vector<std::string> names = kCoordinates;
    for (const auto& [letName, text] : json["let"].Members()) {
        // The formula is read before its own name is added, so it can use only the names before
        // it.
        formulas.push_back(ReadFormula(text, names));
        names.push_back(letName);
    }
    // Value and alpha must stay the last two, in this order, since Paint finds them from the end.
    formulas.push_back(ReadFormula(json["value"], names));
    formulas.push_back(ReadFormula(json["alpha"], names));
    for (const Json& color : json["ramp"].Items()) ramp.push_back(color.AsColor());
    if (ramp.empty()) ramp = {kBlack, kWhite};
}

Bitmap TextureRecipe::Paint() const {
    Bitmap bitmap(width, height);
    const auto orZero = [](float value) { return std::isnan(value) ? 0 : value; };
    for (int row = 0; row < height; ++row) {
        std::vector<Formula::Row> values = CoordinatesOfRow(row, width, height);
        for (const Formula& formula : formulas) values.push_back(formula.Evaluate(values));
        // These references are taken after the last push_back, which could otherwise move the
        // rows.
        const Formula::Row &value = values[values.size() - 2], &alpha = values.back();
        for (int column = 0; column < width; ++column) {
            bitmap.Set(column, row, SampleKeys(ramp, orZero(value[column])).WithAlpha(orZero(alpha[column])));
        }
    }
    return bitmap;
}

}  // namespace ember
