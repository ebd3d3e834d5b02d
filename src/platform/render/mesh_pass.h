#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/flush_pacer.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_program.h"
#include "platform/render/texture.h"

namespace ember {

// Draws the meshes of a list.
class MeshPass {
public:
    // Characters, with whatever is seen through walls as they are, are drawn before scenery, blended meshes last.
    // Bodies that burn away are characters drawn after the ground marks (`PutOffBurning`).
    enum class Stage { Scenery, Characters, Burning, Blended };
    static constexpr std::size_t kStageCount = 4;

    MeshPass(Texture& white, DrawStats& stats, FlushPacer& pacer) : white(white), stats(stats), pacer(pacer) {}

    void Prepare(const DrawList& list, const Lighting& lighting, Vec2 pixelSize);
    void Draw(Stage stage);
    // The characters, each marking the stencil with `mark`, or with `keptMark` when it is seen through walls, or with
    // `foeMark` when it is a foe seen through walls.
    void DrawCharacters(GLint mark, GLint keptMark, GLint foeMark);
    // A flat glow of the meshes that are seen through walls, where something nearer hides them: the kept ones on the
    // pixels without `keptBits`, then the foes on the pixels without `foeBits`.
    void DrawSilhouettes(GLuint keptBits, GLuint foeBits);

private:
    struct Job {
        const MeshDraw* draw;
        Stage stage;
        unsigned features;
        float depth;
        // The texture that the program reads first, by which scenery of one program goes together; 0 for none.
        unsigned surface;
        Vec4 values[kMeshValueCount];
    };

    Job Plan(const MeshDraw& draw) const;
    void PutOffBurning();
    bool ChooseLights(Job& job) const;
    static void GatherLights(Job& job);
    void DrawJob(const Job& job, unsigned features);
    const MeshProgram& Use(unsigned features);
    void BindTextures(const Job& job, const MeshProgram& program);
    void Bind(int unit, const TexturePtr& texture);

    Texture& white;
    DrawStats& stats;
    FlushPacer& pacer;
    std::map<unsigned, MeshProgram> programs;
    const MeshProgram* inUse = nullptr;
    // What each texture unit holds since the stage began drawing: 0 when not known.
    std::array<unsigned, 5> bound{};
    const DrawList* list = nullptr;
    // In the list's order; the drawing order is each stage's list.
    std::vector<Job> jobs;
    struct Place {
        unsigned kind, clipped, surface;
        float depth;
        std::uint32_t job;
    };
    std::vector<Place> places;
    std::array<std::vector<const Job*>, kStageCount> staged;
    // The meshes seen through walls, of every stage but the blended one, in drawing order.
    std::vector<const Job*> seenThroughWalls;
    Vec4 frame[kFrameValueCount] = {};
    Vec3 vignette{0};
};

}  // namespace ember
