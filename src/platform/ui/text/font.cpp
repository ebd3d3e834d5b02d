/*
 * Loads a font face twice, in FreeType to draw glyphs and in HarfBuzz to shape text. Shape turns
 * characters into glyph ids with advances and offsets in ems, independent of size. Picture takes
 * such an id with a pixel size, draws it on first request, puts it in the shared atlas and
 * remembers where it lies. Those records hold for one atlas generation and are dropped when it
 * changes.
 */
#include "platform/ui/text/font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "platform/render/first_use.h"

namespace ember::ui {
namespace {

constexpr float kFixedOne = 64;  // FreeType counts in 64ths of a pixel.

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Light text on a dark ground looks thinner than it is; a gamma below 1 gives it back its weight.
Bitmap WhiteCoverage(const FT_Bitmap& coverage) {
    // A clear pixel all round, so that scaled text keeps its soft edge.
    Bitmap bitmap(static_cast<int>(coverage.width) + 2, static_cast<int>(coverage.rows) + 2);
    for (int y = 0; y < bitmap.height - 2; ++y) {
        for (int x = 0; x < bitmap.width - 2; ++x) {
            // Rows are stepped by pitch, which may exceed the width. Half coverage, 0.5, comes out
            // as about 0.55.
            const float cover = std::pow(static_cast<float>(coverage.buffer[y * coverage.pitch + x]) / 255, 0.85f);
            bitmap.Set(x + 1, y + 1, {cover, cover, cover, cover});
        }
    }
    return bitmap;
}

}  // namespace

struct Font::State {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    std::unordered_map<std::uint64_t, GlyphPicture> pictures;
    int atlasGeneration = 0;

    // FT_Done_FreeType frees the face along with the library. This also runs when the constructor
    // throws, with the shaper still null, which HarfBuzz accepts.
    ~State() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    GlyphPicture Draw(std::uint32_t id, float pixelSize, int subpixel, float outline) const {
        const FirstUseTimer timer("glyph");
        FT_Glyph glyph = nullptr;
        // FreeType returns nonzero on failure. A glyph without outline points, such as a space,
        // also ends here with an empty picture.
        if (FT_Set_Char_Size(face, 0, std::lround(pixelSize * kFixedOne), 72, 72) ||
            FT_Load_Glyph(face, id, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) || face->glyph->outline.n_points == 0) {
            return {};
        }
        // Moves the outline right by thirds of a pixel, in 64ths: 21 for subpixel 1 and 42 for 2.
        // It must come before FT_Get_Glyph, which copies the outline that is stroked and rendered
        // below.
        FT_Outline_Translate(&face->glyph->outline, subpixel * static_cast<int>(kFixedOne) / kSubpixels, 0);
        if (FT_Get_Glyph(face->glyph, &glyph)) return {};
        if (FT_Stroker stroker; outline > 0 && !FT_Stroker_New(library, &stroker)) {
            FT_Stroker_Set(stroker, std::lround(outline * kFixedOne), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // Keeps only the outer border, so the shape is grown and filled rather than hollow.
            // The last argument frees the old glyph as the new one takes its place.
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
        GlyphPicture picture;
        if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
            const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
            const Bitmap bitmap = WhiteCoverage(drawn->bitmap);
            // Steps out by the clear pixel that WhiteCoverage adds. A drawing of 6 by 8 with left
            // 2 and top 10 becomes a bitmap of 8 by 10, with a box from (1, 1) to (9, 11).
            const Vec2 topLeft(drawn->left - 1, drawn->top + 1);
            picture = {Atlas::Shared().Add(bitmap),
                       {topLeft - Vec2(0, bitmap.height), topLeft + Vec2(bitmap.width, 0)}};
        }
        FT_Done_Glyph(glyph);
        return picture;
    }
};

Font::Font(const std::string& file, int faceIndex, std::string_view package) : state(std::make_unique<State>()) {
    if (FT_Init_FreeType(&state->library) || FT_New_Face(state->library, file.c_str(), faceIndex, &state->face)) {
        throw std::runtime_error(fmt::format("the font {} is missing: install the package {}", file, package));
    }
    // HarfBuzz counts references: the shaper keeps the face, and the face its blob, after these
    // owners let go.
    const Owned<hb_blob_t> blob(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
    const Owned<hb_face_t> face(hb_face_create(blob.get(), static_cast<unsigned>(faceIndex)), hb_face_destroy);
    state->shaper = hb_font_create(face.get());
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(state->shaper, character, &glyph);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, std::size_t first, std::size_t count) const {
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    const std::vector<std::uint32_t> codes(text.begin(), text.end());
    // The whole text goes in with the range to shape, so the clusters that come back count from
    // the start of the text, not from first.
    hb_buffer_add_utf32(buffer.get(), codes.data(), static_cast<int>(codes.size()), static_cast<unsigned>(first),
                        static_cast<int>(count));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Not the process's locale: the face has been chosen for the language already.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, so it must follow the text and leaves
    // the direction and language above alone.
    hb_buffer_guess_segment_properties(buffer.get());
    // The heading face has old-style figures unless asked for lining ones.
    const hb_feature_t liningFigures{HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(state->shaper, buffer.get(), &liningFigures, 1);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The shaper was given no scale and so works in the face's own units: an advance of 1024 in a
    // face of 2048 units is 0.5 em.
    const float em = state->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < length; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(places[i].x_advance) / em,
                          Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
    return glyphs;
}

const GlyphPicture& Font::Picture(std::uint32_t id, float pixelSize, int subpixel, float outline) {
    // A new generation makes the stored regions stale. Clearing also ends the references returned
    // earlier, which otherwise survive the map's growth.
    if (std::exchange(state->atlasGeneration, Atlas::Shared().Generation()) != Atlas::Shared().Generation()) {
        state->pictures.clear();
    }
    const auto quarters = [](float pixels) { return static_cast<std::uint64_t>(std::lround(pixels * 4)); };
    // The id fills the low 32 bits, then come 16 for the size, 14 for the outline and 2 for the
    // subpixel. Sizes count in quarter pixels, so 20 and 20.1 both give 80 and share the picture
    // drawn first. Sizes must stay below 16384 pixels and outlines below 4096, or they would spill
    // into the next field.
    const std::uint64_t key =
        id | quarters(pixelSize) << 32 | quarters(outline) << 48 | static_cast<std::uint64_t>(subpixel) << 62;
    const auto [entry, isNew] = state->pictures.try_emplace(key);
    // Empty pictures are stored too, so a space or a glyph that failed is not drawn again on each
    // request.
    if (isNew) entry->second = state->Draw(id, pixelSize, subpixel, outline);
    return entry->second;
}

}  // namespace ember::ui
