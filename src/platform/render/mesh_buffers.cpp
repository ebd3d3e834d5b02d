#include "platform/render/mesh_buffers.h"

#include <cstddef>
#include <glm/gtc/packing.hpp>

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

    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexCount * sizeof(std::uint32_t), mesh.indices.data(), GL_STATIC_DRAW);
}

MeshBuffers::~MeshBuffers() {
    if (!IsCurrent()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers);
    if (chosenIndices) glDeleteBuffers(1, &chosenIndices);
}

void MeshBuffers::Draw() const {
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

void MeshBuffers::Draw(std::span<const std::uint32_t> indices) {
    glBindVertexArray(vertexArray);
    if (!chosenIndices) glGenBuffers(1, &chosenIndices);
    // The array keeps its own index buffer, which the next whole draw finds in place again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, chosenIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
}

}  // namespace ember
