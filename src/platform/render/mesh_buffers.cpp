#include "platform/render/mesh_buffers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <glm/gtc/packing.hpp>
#include <span>
#include <vector>

#include "platform/render/first_use.h"
#include "platform/render/mesh.h"

namespace ember {
namespace {

struct Vertex {
    Vec3 position;
    std::uint32_t normal;
    std::uint32_t paint;
    std::uint32_t light;
    Vec2 uv;
    std::array<std::uint8_t, 4> skin;
};

template <class T>
T At(const std::vector<T>& values, std::size_t index, T otherwise) {
    return index < values.size() ? values[index] : otherwise;
}

Vertex Pack(const Mesh& mesh, std::size_t i) {
    const BoneWeight skin = At(mesh.weights, i, {});
    const Vec4 light = At(mesh.colors, i, {1, 1, 1, 1}).Rgba() / MeshBuffers::kBrightestLight;
    return {mesh.positions[i],
            glm::packSnorm4x8(Vec4(At(mesh.normals, i, {0, 1, 0}), 0)),
            glm::packUnorm4x8(At(mesh.paint, i, {1, 1, 1, 1}).Rgba()),
            // The square root spends the byte's steps on the dark end, where they would show.
            glm::packUnorm4x8(glm::sqrt(glm::max(light, 0.0f))),
            At(mesh.uvs, i, {0, 0}),
            {skin.bones[0], skin.bones[1], glm::packUnorm1x8(skin.weight), 0}};
}

// Mesa's software rasteriser shades a draw's vertices in one run, straight from its indices, only when they are 16-bit,
// the draw names the range of vertices it reads, and the buffer holds an index past the last one drawn; otherwise it
// looks every index up in a small cache of the vertices shaded last, a part of the drawing thread's time that grows
// with the triangles. So a mesh whose vertices 16 bits can name keeps its indices so, with a spare one at the end.
constexpr std::size_t kShortIndexVertices = 1 << 16;

GLenum SendIndices(std::span<const std::uint32_t> indices, std::size_t vertexCount, GLenum usage) {
    if (vertexCount > kShortIndexVertices) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
        return GL_UNSIGNED_INT;
    }
    std::vector<std::uint16_t> narrow(indices.size() + 1, 0);
    std::ranges::copy(indices, narrow.begin());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * sizeof(std::uint16_t)), narrow.data(),
                 usage);
    return GL_UNSIGNED_SHORT;
}

void Attribute(GLuint index, GLint size, GLenum type, bool normalised, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, normalised, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

MeshBuffers::MeshBuffers(const Mesh& mesh) : context(gl::Context()) {
    FirstUseTimer timer("mesh");
    timer.name = mesh.name;
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    Refill(mesh);
    Attribute(0, 3, GL_FLOAT, false, offsetof(Vertex, position));
    Attribute(1, 4, GL_BYTE, true, offsetof(Vertex, normal));
    Attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, paint));
    Attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, light));
    Attribute(4, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    Attribute(5, 4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, skin));
}

void MeshBuffers::Refill(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = Pack(mesh, i);
    blendsBones = std::ranges::any_of(mesh.weights, [](const BoneWeight& skin) { return skin.weight < 1; });
    indexCount = static_cast<GLsizei>(mesh.indices.size());
    vertexCount = static_cast<GLuint>(vertices.size());

    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    indexType = SendIndices(mesh.indices, vertices.size(), GL_STATIC_DRAW);
}

MeshBuffers::~MeshBuffers() {
    if (!IsCurrent()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers);
    if (chosenIndices) glDeleteBuffers(1, &chosenIndices);
}

void MeshBuffers::Draw() const {
    if (indexCount == 0) return;
    glBindVertexArray(vertexArray);
    glDrawRangeElements(GL_TRIANGLES, 0, vertexCount - 1, indexCount, indexType, nullptr);
}

long MeshBuffers::Draw(std::span<const std::uint32_t> indices) {
    if (indices.empty()) return 0;
    glBindVertexArray(vertexArray);
    if (!chosenIndices) glGenBuffers(1, &chosenIndices);
    // The array keeps its own index buffer, which the next whole draw finds in place again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, chosenIndices);
    const GLenum type = SendIndices(indices, vertexCount, GL_STREAM_DRAW);
    const auto [lowest, highest] = std::ranges::minmax(indices);
    glDrawRangeElements(GL_TRIANGLES, lowest, highest, static_cast<GLsizei>(indices.size()), type, nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    const std::size_t bytes =
        type == GL_UNSIGNED_SHORT ? (indices.size() + 1) * sizeof(std::uint16_t) : indices.size_bytes();
    return static_cast<long>(bytes);
}

}  // namespace ember
