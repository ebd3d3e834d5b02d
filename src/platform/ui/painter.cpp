/*
 * Draws the interface over a frame in two steps that the display calls. Prepare gathers the
 * interface into a list of corners and batches, sends changed atlas rows to the driver, draws
 * groups kept as pictures into a texture of their own, and uploads the corners of the list that
 * remains. Paint then only draws that list, so it relies on a Prepare before it. The kept pictures
 * and the screen go through the same Upload and Draw, with the size of their target passed as the
 * screen.
 */
#include "platform/ui/painter.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/render/display.h"
#include "platform/render/first_use.h"
#include "platform/render/framebuffer.h"
#include "platform/render/gl.h"
#include "platform/render/rehearsal.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/draw/atlas.h"
#include "platform/ui/draw/draw_list.h"
#include "platform/ui/draw/flat_pictures.h"
#include "platform/ui/interface.h"

namespace ember::ui {
namespace {

// Pixels count from the top left, clip space from the centre with y up: on a 1280 x 720 screen,
// pixel (320, 180) lands at (-0.5, 0.5).
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in float cornerPage;
uniform vec2 screen;
out vec3 uv;
out vec4 color;
void main() {
    uv = vec3(cornerUv, cornerPage);
    color = cornerColor;
    gl_Position = vec4(pixel / screen * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// What a batch reads: nothing, the atlas's pages, or a picture of its own.
enum class Reads { Nothing, Atlas, Picture };

// The grey weights add up to 1, so white stays white and pure red becomes a grey of 0.3; alpha is
// untouched.
std::string FragmentShader(Reads reads, bool grey) {
    const char* colour = reads == Reads::Atlas     ? "result = texture(pages, uv) * color;"
                         : reads == Reads::Picture ? "result = texture(picture, uv.xy) * color;"
                                                   : "result = color;";
    return std::string(
               "uniform sampler2D picture; uniform mediump sampler2DArray pages; in vec3 uv; in vec4 color; "
               "out vec4 result; void main() {") +
           colour + (grey ? "result.rgb = vec3(dot(result.rgb, vec3(0.3, 0.55, 0.15)));" : "") + "}";
}

// Corners to draw from, with the indices of their quads.
struct QuadBuffers {
    GLuint vertexArray = 0;
    GLuint cornerBuffer = 0;
};

// Its buffers and textures go with the display's context.
class Painter {
public:
    Painter() {
        glGenBuffers(1, &indexBuffer);
        for (QuadBuffers* quads : {&shownQuads, &madeQuads}) {
            glGenVertexArrays(1, &quads->vertexArray);
            glGenBuffers(1, &quads->cornerBuffer);
            glBindVertexArray(quads->vertexArray);
            glBindBuffer(GL_ARRAY_BUFFER, quads->cornerBuffer);
            // This binding is stored in the vertex array, so both arrays draw with the one index
            // buffer, and Upload may refill it through either.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
            Attribute(0, 2, offsetof(DrawList::Corner, pixel));
            Attribute(1, 2, offsetof(DrawList::Corner, uv));
            Attribute(2, 4, offsetof(DrawList::Corner, color));
            Attribute(3, 1, offsetof(DrawList::Corner, page));
        }
        glBindVertexArray(0);
    }

    void Prepare(Vec2 screen) {
        Clear(list);
        if (Global<Rehearsal>().IsAsked()) {
            Atlas::Shared().Trim(Atlas::kMostPages);
            Interface::Get().PaintHidden(list);
            Clear(list);
            RehearsePictures();
        }
        Atlas::Shared().Trim(Atlas::kMostPagesInPlay);
        Interface::Get().Paint(list);

        glActiveTexture(GL_TEXTURE0);
        // Before the pictures are made, since those sample the atlas too, and its texture may be
        // replaced here.
        UploadAtlas();
        std::vector<FlatPictures::Making> making;
        // Fills `shown` with what Paint will draw and `making` with the groups whose pictures must
        // be drawn before that.
        Interface::Get().keptPictures =
            flat.Arrange(list, screen, Atlas::Shared().Generation(), flatPicture, shown, making);
        if (!making.empty()) MakePictures(making);
        Upload(shownQuads, shown);
        glBindVertexArray(0);
    }

    void Paint(Vec2 screen) { Draw(shownQuads, shown, screen); }

private:
    static const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

    static void Clear(DrawList& drawList) {
        drawList.corners.clear();
        drawList.batches.clear();
        drawList.groups.clear();
        drawList.sealed = 0;
    }

    // A window's model is a picture whose sides are no power of two, and the driver prepares anew for sampling such
    // a texture. Nothing is covered by these quads, but they are drawn, plain and greyed, and so is a quad of the
    // kept pictures, which are also drawn into once.
    void RehearsePictures() {
        for (const bool grey : {false, true}) {
            list.batches.push_back({{.texture = unevenPicture}, {Vec2(0), Vec2(1)}, grey, 1});
            list.corners.insert(list.corners.end(), 4, {Vec2(0), Vec2(0), Vec4(0)});
        }
        for (const Surface& surface : {Surface{.texture = flatPicture}, Surface{.page = 0}}) {
            list.batches.push_back({surface, {Vec2(0), Vec2(1)}, false, 1});
            list.corners.insert(list.corners.end(), 4, {Vec2(0), Vec2(0), Vec4(0)});
        }
        // The batches are numbered 0 to 3 and the group runs from 3 up to, not including, 4: just
        // the atlas quad. The quad that reads the kept pictures stays out, as drawing a texture
        // into itself is undefined in OpenGL.
        list.groups.push_back({list.batches.size() - 1, list.batches.size(), {}});
        MakePictures({{list.groups.size() - 1, Vec2(0), {Vec2(0), Vec2(1)}}});
        flat.Clear();
        // The batches stay for this frame, but the group goes, or Arrange would be handed it along
        // with the real ones.
        list.groups.clear();
    }

    static void Attribute(GLuint location, GLint count, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, sizeof(DrawList::Corner), Offset(offset));
    }

    // The pages are layers of one texture, made with room for two more, since the driver fills every layer at once.
    // Should play fill still more, the texture is made anew and every page sent again.
    void UploadAtlas() {
        constexpr int kSize = Atlas::kPageSize;
        constexpr std::size_t kSpareLayers = 2;
        std::vector<Atlas::Page>& atlasPages = Atlas::Shared().Pages();
        if (atlasPages.size() > layers) {
            const FirstUseTimer timer("atlas pages");
            if (pages) glDeleteTextures(1, &pages);
            // Three pages make five layers; a fourth and fifth page then fit, and a sixth makes a
            // texture of eight. Storage from glTexStorage3D cannot grow, hence the new texture.
            layers = atlasPages.size() + kSpareLayers;
            glGenTextures(1, &pages);
            glBindTexture(GL_TEXTURE_2D_ARRAY, pages);
            glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, kSize, kSize, static_cast<GLsizei>(layers));
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            for (Atlas::Page& page : atlasPages) page.dirtyFrom = 0, page.dirtyTo = kSize;
        }
        for (std::size_t layer = 0; layer < atlasPages.size(); ++layer) {
            Atlas::Page& page = atlasPages[layer];
            // Rows from dirtyFrom up to, not including, dirtyTo are sent: 10 to 14 sends four
            // rows, starting 10 * kSize * 4 bytes into the bitmap.
            if (page.dirtyFrom >= page.dirtyTo) continue;
            glBindTexture(GL_TEXTURE_2D_ARRAY, pages);
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, page.dirtyFrom, static_cast<GLint>(layer), kSize,
                            page.dirtyTo - page.dirtyFrom, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            page.bitmap.pixels.data() + page.dirtyFrom * kSize * 4);
            page.dirtyFrom = kSize;
            page.dirtyTo = 0;
        }
    }

    // Into the kept pictures' texture, each group on its own place, cleared first.
    void MakePictures(const std::vector<FlatPictures::Making>& making) {
        const DrawList moved = FlatPictures::Moved(list, making);
        // What was bound, and its viewport, are put back at the end, so the caller goes on drawing
        // where it was.
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        flatTarget.Bind();
        const Vec2 size(FlatPictures::kSize);
        glEnable(GL_SCISSOR_TEST);
        const GLfloat clear[4] = {};
        for (const FlatPictures::Making& picture : making) {
            // glClearBufferfv heeds the scissor box, so the neighbouring pictures in the texture
            // survive.
            Scissor(picture.region, size);
            glClearBufferfv(GL_COLOR, 0, clear);
        }
        Upload(madeQuads, moved);
        Draw(madeQuads, moved, size);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }

    void Upload(const QuadBuffers& quads, const DrawList& drawList) {
        glBindVertexArray(quads.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, quads.cornerBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawList.corners.size() * sizeof(DrawList::Corner)),
                     drawList.corners.data(), GL_STREAM_DRAW);
        if (drawList.corners.size() <= indexedCorners) return;

        // Twice the need, so that growing lists seldom get here: 400 corners give indices for 800,
        // which is 200 quads and 1200 indices. A quad is two triangles, the second quad's being 4,
        // 5, 6 and 4, 6, 7.
        indexedCorners = drawList.corners.size() * 2;
        std::vector<GLuint> indices;
        for (GLuint first = 0; first < indexedCorners; first += 4) {
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                     GL_STATIC_DRAW);
    }

    void Draw(const QuadBuffers& quads, const DrawList& drawList, Vec2 screen) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D_ARRAY, pages);
        // Unit 0 is left active, as UseBatch binds a picture to whichever unit is active.
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(quads.vertexArray);
        glEnable(GL_BLEND);
        // Takes colours already multiplied by alpha. Thus layers gathered in a picture that was
        // cleared to transparent blend over the screen as they would have one by one.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_SCISSOR_TEST);
        std::size_t drawn = 0;
        for (const DrawList::Batch& batch : drawList.batches) {
            UseBatch(batch, screen);
            // Batches lie one after another in the buffer: after a first one of 2 quads, the next
            // starts 2 * 6 * 4 = 48 bytes into the indices.
            glDrawElements(GL_TRIANGLES, batch.quads * 6, GL_UNSIGNED_INT, Offset(drawn * 6 * sizeof(GLuint)));
            drawn += static_cast<std::size_t>(batch.quads);
        }
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
    }

    static void Scissor(const Box& clip, Vec2 screen) {
        const glm::ivec2 from = glm::round(clip.min);
        // A clip whose far edge lies before its near one becomes empty; a negative size would be
        // an OpenGL error and leave the former scissor box in force.
        const glm::ivec2 to = glm::max(glm::ivec2(glm::round(clip.max)), from);
        // OpenGL counts from the bottom: on a screen 720 high, a clip from y 100 to 300 starts at
        // 420 and is 200 high.
        glScissor(from.x, static_cast<int>(screen.y) - to.y, to.x - from.x, to.y - from.y);
    }

    // Binds what the batch is drawn with: its program, its picture and its clip.
    void UseBatch(const DrawList::Batch& batch, Vec2 screen) {
        const Surface& surface = batch.surface;
        const Reads reads = surface.texture                    ? Reads::Picture
                            : surface.page != Surface::kNoPage ? Reads::Atlas
                                                               : Reads::Nothing;
        // Made when first needed, one for each pair of reading and grey, so at most six.
        std::unique_ptr<gl::Program>& program = programs[static_cast<int>(reads)][batch.grey];
        if (!program) {
            program = std::make_unique<gl::Program>(kVertexShader, FragmentShader(reads, batch.grey));
            program->Use();
            // The pages on their own unit, so that a picture's binding never has to give way to them.
            glUniform1i(program->Uniform("picture"), 0);
            glUniform1i(program->Uniform("pages"), 1);
        }
        program->Use();
        // Set for each batch, since the same program serves the screen and the kept pictures'
        // texture, which may differ in size.
        glUniform2f(program->Uniform("screen"), screen.x, screen.y);
        if (reads == Reads::Picture) glBindTexture(GL_TEXTURE_2D, surface.texture->GlName());
        Scissor(batch.clip, screen);
    }

    DrawList list;
    DrawList shown;  // `list` with the kept pictures in place of their groups.
    FlatPictures flat;
    const TexturePtr flatPicture = Texture::Target(FlatPictures::kSize, FlatPictures::kSize, {.nearest = true});
    // Refers to the texture above, so it must stay declared after it: members are initialised in
    // order of declaration.
    const Framebuffer flatTarget{*flatPicture, 1, false};
    const TexturePtr unevenPicture = Texture::Target(3, 3);
    std::unique_ptr<gl::Program> programs[3][2];
    GLuint pages = 0;
    std::size_t layers = 0;
    QuadBuffers shownQuads;
    QuadBuffers madeQuads;
    GLuint indexBuffer = 0;
    // Corners that the index buffer covers; it never shrinks.
    std::size_t indexedCorners = 0;
};

}  // namespace

void PaintInterfaceOn(Display& display) {
    // The constructor calls OpenGL, so the display's context must be current here. Both callbacks
    // share the painter, which lives until the last of them is gone.
    const auto painter = std::make_shared<Painter>();
    display.SetOverlay(
        {[painter](Vec2 screen) { painter->Prepare(screen); }, [painter](Vec2 screen) { painter->Paint(screen); }});
}

}  // namespace ember::ui
