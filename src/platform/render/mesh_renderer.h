#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/ref.h"

namespace ember {

class GroundCover;

// The mesh that a renderer draws, used as the pointer it holds and turned into it where one is wanted. Putting another
// in its place is counted with the edits of meshes (`Mesh::Reshapes`), since the renderer's box may change with it.
class ShownMesh {
public:
    ShownMesh() = default;
    ShownMesh(MeshPtr mesh) : mesh(std::move(mesh)) {}
    ShownMesh(const ShownMesh&) = default;
    ShownMesh(ShownMesh&&) noexcept = default;
    ShownMesh& operator=(const ShownMesh& other) { return *this = other.mesh; }
    ShownMesh& operator=(ShownMesh&& other) noexcept { return *this = std::move(other.mesh); }
    ShownMesh& operator=(MeshPtr other) {
        mesh = std::move(other);
        Mesh::Reshaped();
        return *this;
    }
    ~ShownMesh() = default;

    operator const MeshPtr&() const { return mesh; }
    Mesh* get() const { return mesh.get(); }
    Mesh* operator->() const { return mesh.get(); }
    Mesh& operator*() const { return *mesh; }
    explicit operator bool() const { return mesh != nullptr; }
    long use_count() const { return mesh.use_count(); }

private:
    MeshPtr mesh;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh);

    // The mesh for editing without touching other users of it: a shared `mesh` is first replaced by a copy.
    Mesh& OwnMesh();

    Bounds WorldBounds() const override;
    bool BoundsFollowPose() const override { return true; }
    void Submit(DrawList& list) override;

    ShownMesh mesh;
    // Drawn in place of `mesh` where the main picture shows it small; one who puts another mesh in `mesh`'s place
    // puts its coarse one here too. For a character it has the same bones.
    MeshPtr coarse;
    // The meshes that play may put in place of `mesh`, so that the rehearsal hands them to the driver too.
    std::vector<MeshPtr> mayShow;
    // The floor that may hide it, or parts of its mesh, from the camera.
    Ref<GroundCover> cover;

protected:
    // `mesh`, or `coarse` where the main picture shows it small.
    const Mesh* Shown(const DrawList& list);

private:
    // From the start, so that one first seen between the two thresholds looks like those around it.
    bool showsCoarse = true;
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
    // Drawn in place of `coarse`, or of `mesh` where there is none, where the main picture holds a crowd. It has the
    // same bones.
    MeshPtr crowd;
};

}  // namespace ember
