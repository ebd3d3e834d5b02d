#pragma once

#include <functional>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/ref.h"

namespace ember {

class GroundCover;

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh);

    // The mesh for editing without touching other users of it: a shared `mesh` is first replaced by a copy.
    Mesh& OwnMesh();

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    MeshPtr mesh;
    // The meshes that play may put in place of `mesh`, so that the rehearsal hands them to the driver too.
    std::vector<MeshPtr> mayShow;
    // The floor that may hide it, or parts of its mesh, from the camera.
    Ref<GroundCover> cover;
};

class SkinnedRenderer : public MeshRenderer {
public:
    static constexpr int kMaxBones = 48;

    using MeshRenderer::MeshRenderer;

    // The rest pose's bounds with room for any pose.
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    // Per bone, from the mesh's space to the entity's: the posed bone times its inverse rest pose. Empty is the rest
    // pose.
    std::vector<Mat4> bones;
    // Called only when the renderer is about to be drawn, so that unseen characters need no posing.
    std::function<void(std::vector<Mat4>& bones)> pose;
    // Drawn in place of `mesh` where the main picture shows the character small. It has the same bones.
    MeshPtr coarse;
    // Drawn in place of `coarse`, or of `mesh` where there is none, where the main picture holds a crowd. It has the
    // same bones.
    MeshPtr crowd;

private:
    const Mesh* Shown(const DrawList& list);

    // From the start, so that one first seen between the two thresholds looks like those around it.
    bool showsCoarse = true;
};

}  // namespace ember
