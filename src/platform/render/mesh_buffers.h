#pragma once

#include <cstdint>
#include <span>

#include "platform/render/gl.h"

namespace ember {

class Mesh;

// A mesh in video memory. Attributes: 0 position, 1 normal, 2 paint, 3 baked light, 4 uv, 5 bones and weight.
class MeshBuffers {
public:
    // Baked light is stored as a fraction of this.
    static constexpr float kBrightestLight = 4;

    explicit MeshBuffers(const Mesh& mesh);
    ~MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;

    bool IsCurrent() const { return context == gl::Context(); }
    // Whether any vertex follows two bones.
    bool BlendsBones() const { return blendsBones; }
    // Sends the mesh again, as it is now, into the same buffers.
    void Refill(const Mesh& mesh);
    void Draw() const;
    // Only these triangles, by the mesh's vertices. Returns the bytes sent for them.
    long Draw(std::span<const std::uint32_t> indices);

private:
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
    // For the triangles chosen in each frame; made on first use.
    GLuint chosenIndices = 0;
    GLsizei indexCount = 0;
    GLuint vertexCount = 0;
    GLenum indexType = GL_UNSIGNED_INT;
    int context;
    bool blendsBones = false;
};

}  // namespace ember
