#include "platform/render/picture_memo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/entity.h"
#include "support/world_test.h"

namespace ember {
namespace {

using PictureMemoTest = WorldTest;

// Something held in place, so that the next one made there takes the same memory, as a freed one's often does.
template <class T>
std::shared_ptr<T> Unowned(std::optional<T>& held) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &*held);
}

Mesh Square(Color paint) {
    Mesh square = *QuadMesh();
    square.paint.assign(square.positions.size(), paint);
    return square;
}

// A window's model view rebuilt for another item, or a portrait after a change of costume, may get its mesh, its
// texture or its chosen triangles where the gone ones lay. Its picture must still be drawn again.
TEST_F(PictureMemoTest, WhatIsMadeWhereAGoneOneLayIsDrawnAgain) {
    Camera& camera = Entity::Create("Window").Add<Camera>();
    camera.target = Texture::Target(16, 16);
    std::optional<Mesh> mesh(Square({1, 0, 0, 1})), crowd(Square({0, 1, 0, 1}));
    std::optional<std::vector<std::uint32_t>> chosen(std::vector<std::uint32_t>{0, 1, 2});
    std::optional<Texture> texture;
    const auto paintedWith = [](Color color) { return [color] { return Bitmap(4, 4, color); }; };
    texture.emplace("cloth", 4, 4, paintedWith({1, 1, 1, 1}), TextureOptions{});
    Material material;
    material.main.texture = Unowned(texture);

    PictureMemo memo;
    const auto changes = [&] {
        DrawList list;
        list.meshes.push_back({.mesh = &*mesh,
                               .material = &material,
                               .world = Mat4(1),
                               .bounds = {},
                               .bones = {},
                               .chosen = Unowned(chosen),
                               .crowd = &*crowd});
        return memo.Changes(camera, list, Lighting{});
    };
    ASSERT_TRUE(changes());
    ASSERT_FALSE(changes()) << "an unchanged picture is kept";

    const struct {
        const char* what;
        std::function<void()> remake;  // std::optional builds the new one in the gone one's storage
    } cases[] = {
        {"another mesh",
         [&] {
             mesh.reset();
             mesh.emplace(Square({1, 1, 0, 1}));
         }},
        {"a mesh edited in place",
         [&] {
             mesh->paint.assign(mesh->positions.size(), Color{0, 0, 1, 1});
             mesh->Changed();
         }},
        {"another crowd mesh",
         [&] {
             crowd.reset();
             crowd.emplace(Square({0, 1, 1, 1}));
         }},
        {"other chosen triangles",
         [&] {
             chosen.reset();
             chosen.emplace(std::vector<std::uint32_t>{2, 1, 3});
         }},
        {"another texture",
         [&] {
             texture.reset();
             texture.emplace("leather", 4, 4, paintedWith({0.5f, 0.3f, 0.1f, 1}), TextureOptions{});
         }},
    };
    const std::vector<const void*> places{&*mesh, &*crowd, &*chosen, &*texture};
    for (const auto& change : cases) {
        SCOPED_TRACE(change.what);
        change.remake();
        ASSERT_EQ(places, (std::vector<const void*>{&*mesh, &*crowd, &*chosen, &*texture}));
        EXPECT_TRUE(changes());
        EXPECT_FALSE(changes()) << "and kept after that";
    }
}

}  // namespace
}  // namespace ember
