// Real pictures from the off-screen display.
#include <fmt/format.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/first_use.h"
#include "platform/render/gl.h"
#include "platform/render/kept_in_sight.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_program.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/rehearsal.h"
#include "platform/render/render_scene.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/render/texture_recipe.h"
#include "platform/scene/entity.h"
#include "support/world_test.h"

namespace ember {
namespace {

constexpr int kSide = 64;
constexpr Color kRed{1, 0, 0, 1};

// The camera looks along +Z at the square from -2 to 2.
class Picture : public WorldTest {
protected:
    Picture() {
        Global<Lighting>().vignette = 0;
        Aim(camera);
    }

    static void Aim(Camera& eye) {
        eye.GetEntity().SetPosition({0, 0, -5});
        eye.orthographic = true;
        eye.orthographicSize = 2;
        eye.background = kBlack;
    }

    template <class Kind = MeshRenderer>
    static Kind& AddSquare(Vec3 position, Color paint) {
        const MeshPtr mesh = QuadMesh();
        mesh->paint.assign(4, paint);
        return Entity::Create("Square").SetPosition(position).Add<Kind>(mesh);
    }

    Color Seen(float x = 0, float y = 0) {
        const Bitmap picture = display.Capture();
        const Vec3 pixel = camera.WorldToScreen({x, y, 0});
        return picture.At(ToInt(pixel.x), kSide - 1 - ToInt(pixel.y));
    }

    Display display{{.width = kSide, .height = kSide, .offscreen = true}};
    Camera& camera = Entity::Create("Camera").Add<Camera>();
};

TEST_F(Picture, ShowsFrontsWhereTheyAreAndSkipsTheRest) {
    AddSquare({1, 1, 0}, kRed).material.shader = Shader::Unlit;
    AddSquare({-1, 1, 0}, kRed).GetEntity().Rotate({0, 180, 0});
    AddSquare({-1, -1, 0}, kRed).GetEntity().SetLayer(5);
    AddSquare({1, -1, 0}, kRed).GetEntity().SetLocalScale({-1, 1, 1});
    AddSquare({30, 0, 0}, kRed);
    camera.layerMask = 1;

    EXPECT_EQ(display.Capture().At(kSide * 3 / 4, kSide / 4), kRed) << "+X is right and +Y up";
    EXPECT_EQ(Seen(-1, 1), kBlack);
    EXPECT_EQ(Seen(-1, -1), kBlack);
    EXPECT_GT(Seen(1, -1).r, 0.2f) << "a mirrored mesh keeps its front";
    EXPECT_EQ(display.LastFrame().drawCalls, 3);
}

// Indices go to the driver in 16 bits where those can name every vertex of the mesh, and in 32 where they cannot: each
// mesh draws the square its triangles name, to the right, and not the one at the same index modulo 65,536, to the left.
TEST_F(Picture, TrianglesAreDrawnFromTheVerticesTheyNameHoweverManyAMeshHas) {
    const MeshPtr square = QuadMesh();
    for (const std::uint32_t unnamed : {4u, 65532u, 65536u}) {
        auto mesh = std::make_shared<Mesh>();
        for (std::uint32_t i = 0; i < unnamed + 4; ++i) {
            const bool named = i >= unnamed;
            mesh->positions.push_back(square->positions[i % 4] + Vec3(named ? 1.0f : -1.0f, 0, 0));
            mesh->normals.push_back(square->normals[i % 4]);
            mesh->paint.push_back(named ? kRed : kWhite);
        }
        for (const std::uint32_t corner : square->indices) mesh->indices.push_back(unnamed + corner);
        auto& renderer = Entity::Create("Many").Add<MeshRenderer>(mesh);
        renderer.material.shader = Shader::Unlit;
        EXPECT_EQ(Seen(1, 0), kRed) << unnamed;
        EXPECT_EQ(Seen(-1, 0), kBlack) << unnamed;
        renderer.GetEntity().DestroyNow();
    }
}

TEST_F(Picture, BakedLightMayExceedOneAndFollowsEditsAndTheAmbient) {
    MeshRenderer& square = AddSquare(kZero, {0.25f, 0.25f, 0.25f});
    const auto bake = [&](float light) {
        square.OwnMesh().colors.assign(4, kWhite.Shaded(light));
        square.mesh->Changed();
        return Seen().r;
    };
    const float plain = bake(1);
    EXPECT_NEAR(bake(2), 2 * plain, 0.01f);
    Global<Lighting>().ambient = kWhite.Shaded(0.5f);
    EXPECT_NEAR(Seen().r, plain, 0.01f);

    auto& lamp = Entity::Create("Lamp").SetPosition({0, 0, -1}).Add<PointLight>(kWhite, 5.0f);
    EXPECT_GT(Seen().r, plain + 0.1f);
    lamp.baked = true;
    EXPECT_NEAR(Seen().r, plain, 0.01f);
}

TEST_F(Picture, BonesMoveASkinnedMesh) {
    auto& square = AddSquare<SkinnedRenderer>(kZero, kRed);
    square.mesh->weights.assign(4, {{1, 0}, 0.5f});
    square.pose = [](std::vector<Mat4>& bones) { bones = {Mat4(1), ComposeMatrix({2, 0, 0}, kNoRotation, kOne)}; };
    EXPECT_EQ(Seen(0, 0), kBlack);
    EXPECT_GT(Seen(1, 0).r, 0.2f);
}

// The box of the rest pose, with room for any pose, reaches into the picture from beyond its right edge at x = 2.
TEST_F(Picture, ABodyPosedWhollyOutOfThePictureIsNotDrawn) {
    auto& body = AddSquare<SkinnedRenderer>({2.6f, 0, 0}, kRed);
    body.material.shader = Shader::Unlit;
    body.mesh->weights.assign(4, {{0, 1}, 0.5f});
    const auto drawnMovedBy = [&](float x) {
        body.pose = [x](std::vector<Mat4>& bones) {
            bones = {ComposeMatrix({x, 0, 0}, kNoRotation, kOne), ComposeMatrix({x, 0.2f, 0}, kNoRotation, kOne)};
        };
        display.Capture();
        return display.LastFrame().drawCalls;
    };
    EXPECT_EQ(drawnMovedBy(1), 0);
    EXPECT_EQ(drawnMovedBy(-1), 1);
    EXPECT_EQ(Seen(1.8f), kRed) << "its left edge at 1.6 is in the picture";
    EXPECT_EQ(drawnMovedBy(0), 0) << "its left edge at 2.1 is not";
    body.pose = nullptr;
    body.bones.clear();
    display.Capture();
    EXPECT_EQ(display.LastFrame().drawCalls, 1) << "without a pose there is only the box with room for one";
}

// 64 pixels show 4 metres, 16 a metre: small enough for the coarse mesh, unless a window's picture shows it. A prop
// that has one, loot that lies about by the hundred, turns coarse as a character does.
TEST_F(Picture, WhatHasACoarseMeshIsDrawnFromItOnlyWhereTheMainPictureShowsItSmall) {
    constexpr Color kBlue{0, 0, 1, 1};
    for (const bool character : {true, false}) {
        SCOPED_TRACE(character ? "a character" : "a prop");
        MeshRenderer& shown = character ? AddSquare<SkinnedRenderer>(kZero, kRed) : AddSquare(kZero, kRed);
        if (character) dynamic_cast<SkinnedRenderer&>(shown).pose = [](std::vector<Mat4>& bones) { bones = {Mat4(1)}; };
        shown.material.shader = Shader::Unlit;
        shown.coarse = QuadMesh();
        shown.coarse->paint.assign(4, kBlue);
        camera.layerMask = ~0;
        const auto seenAt = [&](float pixelsPerMetre) {
            camera.orthographicSize = kSide / 2 / pixelsPerMetre;
            return Seen();
        };
        EXPECT_EQ(seenAt(90), kBlue) << "it starts coarse between the thresholds";
        EXPECT_EQ(seenAt(16), kBlue);
        EXPECT_EQ(seenAt(90), kBlue) << "it stays coarse a little above the threshold";
        EXPECT_EQ(seenAt(200), kRed);
        EXPECT_EQ(seenAt(90), kRed) << "and full a little below it";
        EXPECT_EQ(seenAt(16), kBlue);

        // The same, seen small in a window.
        Camera& window = Entity::Create("Window").Add<Camera>();
        Aim(window);
        window.target = Texture::Target(16, 16);
        window.layerMask = 1 << 5;
        shown.GetEntity().SetLayer(5);
        camera.layerMask = 1;
        MeshRenderer& screen = AddSquare(kZero, kWhite);
        screen.GetEntity().SetLocalScale(Vec3(4));
        screen.material = {.shader = Shader::Unlit, .main = {window.target}};
        EXPECT_EQ(seenAt(16), kRed);
        for (Component* gone :
             {static_cast<Component*>(&window), static_cast<Component*>(&screen), static_cast<Component*>(&shown)})
            gone->GetEntity().DestroyNow();
    }
}

// Among many characters each is drawn from its crowd mesh, one kept in full from its coarse one, and a crowd that
// thins a little stays a crowd.
TEST_F(Picture, ACrowdOfCharactersIsDrawnFromItsCrowdMeshes) {
    static constexpr Color kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};
    const auto addCharacter = [](Vec3 place, bool keptInFull) -> SkinnedRenderer& {
        auto& character = AddSquare<SkinnedRenderer>(place, kRed);
        character.material.shader = Shader::Unlit;
        character.GetEntity().SetLocalScale(Vec3(0.2f));
        character.pose = [](std::vector<Mat4>& bones) { bones = {Mat4(1)}; };
        (keptInFull ? character.crowd : character.coarse) = QuadMesh();
        (keptInFull ? character.crowd : character.coarse)->paint.assign(4, kBlue);
        if (!keptInFull) {
            character.crowd = QuadMesh();
            character.crowd->paint.assign(4, kGreen);
        }
        return character;
    };
    addCharacter({-1.5f, 1.5f, 0}, true);
    std::vector<SkinnedRenderer*> crowd;
    for (int i = 0; i < 40; ++i) crowd.push_back(&addCharacter({-1.5f + i % 8 * 0.4f, -1.5f + i / 8 * 0.4f, 0}, false));
    const auto showing = [&](int count) {
        for (int i = 0; i < std::ssize(crowd); ++i) crowd[i]->SetEnabled(i < count);
        return std::pair(Seen(-1.5f, -1.5f), Seen(-1.5f, 1.5f));
    };

    EXPECT_EQ(showing(20), std::pair(kBlue, kRed)) << "a few are coarse, and the watched one full";
    EXPECT_EQ(showing(40), std::pair(kGreen, kBlue));
    EXPECT_EQ(showing(30), std::pair(kGreen, kBlue)) << "a crowd that thins stays one for a while";
    EXPECT_EQ(showing(20), std::pair(kBlue, kRed));
    EXPECT_EQ(showing(30), std::pair(kBlue, kRed)) << "and a few that gather become one only when many";
}

// A character drawn from faces lit as a whole is small on the screen, and takes its lamps where it stands: the same on
// each of its faces, as a lamp before it lights them, and neither light nor dark from one behind it.
TEST_F(Picture, ASmallCharacterTakesItsLampsAsAWhole) {
    auto& character = AddSquare<SkinnedRenderer>(kZero, kWhite.Shaded(0.4f));
    character.mesh->flat = true;
    character.pose = [](std::vector<Mat4>& bones) { bones = {Mat4(1)}; };
    character.GetEntity().SetLocalScale(Vec3(3));
    const float unlit = Seen().r;
    auto& lamp = Entity::Create("Lamp").SetPosition({-1.4f, 0, -0.8f}).Add<PointLight>(kWhite, 4.0f);
    const float left = Seen(-1.2f, 0).r, right = Seen(1.2f, 0).r;
    EXPECT_GT(left, unlit + 0.1f);
    EXPECT_NEAR(right, left, 0.01f) << "the far side is lit as much as the near one";
    lamp.GetEntity().SetPosition({0, 0, 1});
    EXPECT_NEAR(Seen().r, unlit, 0.01f);
}

// Characters are drawn before the scenery around them, yet what lies on the ground stays under their feet, and one
// seen through walls glows where scenery or another character's body hides it, but never over its own pixels.
TEST_F(Picture, ShadowsAndSilhouettesKeepOffWhatCoversACharacter) {
    constexpr Color kBlue{0, 0, 1, 1};
    const auto pose = [](std::vector<Mat4>& bones) { bones = {Mat4(1)}; };
    AddSquare({0, 0, 1}, kWhite).GetEntity().SetLocalScale(Vec3(4));  // the floor behind everything
    auto& hero = AddSquare<SkinnedRenderer>({-1, 0, 0}, kRed);
    hero.pose = pose;
    hero.material.seenThroughWalls = true;
    auto& monster = AddSquare<SkinnedRenderer>({-1.5f, 0.5f, -0.5f}, kBlue);  // before the hero's upper left corner
    monster.pose = pose;
    AddSquare({-0.5f, -0.5f, -1}, kWhite.Shaded(0.5f));  // a wall before the hero's lower right corner
    // A shadow lifted towards the eye, so that its depth alone would put it over the hero's feet.
    Entity& shadow = Entity::Create("Shadow").SetPosition({-1, -0.5f, 0.2f}).SetRotation(Euler(-90, 0, 0));
    shadow.Add<SpriteRenderer>("shadow", SpriteFacing::Ground, Vec2(3), Shader::Tint).material.tint = kBlack;
    for (auto* renderer : std::initializer_list<Renderer*>{&hero, &monster}) renderer->material.shader = Shader::Unlit;

    const Bitmap picture = display.Capture();
    const auto at = [&](float x, float y) {
        const Vec3 pixel = camera.WorldToScreen({x, y, 0});
        return picture.At(ToInt(pixel.x), kSide - 1 - ToInt(pixel.y));
    };
    EXPECT_EQ(at(-1.2f, -0.3f), kRed) << "the shadow stays under the hero";
    EXPECT_LT(at(-0.3f, 0.2f).r, 0.8f) << "and darkens the floor beside";
    EXPECT_GT(at(-1.3f, 0.3f).r, at(-1.3f, 0.3f).b + 0.2f) << "a warm glow where another body hides the hero";
    EXPECT_EQ(at(-1.75f, 0.75f), kBlue) << "and that body is plain beyond the hero";
    EXPECT_GT(at(-0.75f, -0.25f).r, at(-0.75f, -0.25f).b + 0.2f) << "a warm glow where the wall hides the hero";
    EXPECT_EQ(at(-0.25f, -0.75f), at(-0.75f, -0.75f)) << "the wall beside the hero is plain";
    EXPECT_EQ(at(-0.25f, -0.25f), at(-0.75f, -0.75f));
}

// A burning body is drawn after the ground marks, where the driver may skip its hidden pixels; the picture is the same.
TEST_F(Picture, ABurningBodyShowsOverShadowsAndLetsTheHerosGlowThrough) {
    constexpr Color kBlue{0, 0, 1, 1};
    const auto pose = [](std::vector<Mat4>& bones) { bones = {Mat4(1)}; };
    AddSquare({0, 0, 1}, kWhite).GetEntity().SetLocalScale(Vec3(4));
    auto& hero = AddSquare<SkinnedRenderer>({-1, 0, 0}, kRed);
    hero.pose = pose;
    hero.material.seenThroughWalls = true;
    hero.material.shader = Shader::Unlit;
    auto& before = AddSquare<SkinnedRenderer>({-1.5f, 0.5f, -0.5f}, kBlue);  // before the hero's upper left corner
    auto& apart = AddSquare<SkinnedRenderer>({1, -1, -0.5f}, kBlue);
    for (SkinnedRenderer* body : {&before, &apart}) {
        body->pose = pose;
        body->material.shader = Shader::Dissolve;
        body->material.SetTexture("_DissolveTex", Texture::Load("dissolve"));
    }
    // Lifted towards the eye before the body apart, so that its depth alone would put it over that body.
    Entity& shadow = Entity::Create("Shadow").SetPosition({1, -1, -0.7f}).SetRotation(Euler(-90, 0, 0));
    shadow.Add<SpriteRenderer>("shadow", SpriteFacing::Ground, Vec2(2), Shader::Tint).material.tint = kBlack;

    const Color plain = Seen(-1.75f, 0.75f);
    EXPECT_GT(plain.b, plain.r + 0.2f) << "the body before the hero is plain beyond the hero";
    EXPECT_EQ(Seen(1, -1), plain) << "the shadow stays off the body apart";
    EXPECT_LT(Seen(0.25f, -1).r, 0.8f) << "and darkens the floor beside";
    EXPECT_GT(Seen(-1.3f, 0.3f).r, plain.r + 0.2f) << "a warm glow where the burning body hides the hero";
}

// The blob shadow's program works out the soft spot that its picture holds, so the picture itself is never made; a
// twin that reads a copy of the picture shows the same spot.
TEST_F(Picture, ABlobShadowLooksAsItsPictureWithoutReadingIt) {
    MeshRenderer& floor = AddSquare({0, 0, 1}, kWhite);
    floor.GetEntity().SetLocalScale(Vec3(4));
    floor.material.shader = Shader::Unlit;
    const TextureRecipe recipe(kBlobShadowPicture);
    const TexturePtr copy = Texture::FromBitmap(recipe.Paint(), recipe.options);
    for (const float x : {-1.0f, 1.0f}) {
        Entity& spot = Entity::Create("Shadow").SetPosition({x, 0, 0}).SetRotation(Euler(-90, 0, 0));
        auto& sprite = spot.Add<SpriteRenderer>(kBlobShadowPicture, SpriteFacing::Ground, Vec2(1.9f), Shader::Tint);
        sprite.material.tint = kBlack.WithAlpha(0.8f);
        if (x > 0) sprite.material.main.texture = copy;
    }
    LogFirstUses(true);
    const Bitmap picture = display.Capture();
    const std::vector<FirstUse> firstUses = TakeFirstUses();
    LogFirstUses(false);
    EXPECT_EQ(std::ranges::count(firstUses, fmt::format("texture {}", kBlobShadowPicture), &FirstUse::what), 0);

    const auto at = [&](float x, float y) {
        const Vec3 pixel = camera.WorldToScreen({x, y, 0});
        return picture.At(ToInt(pixel.x), kSide - 1 - ToInt(pixel.y));
    };
    EXPECT_LT(at(-1, 0).r, 0.3f) << "dark in the middle";
    EXPECT_EQ(at(-1, 0.98f), kWhite) << "and nothing at the rim";
    float worst = 0;
    Vec2 where(0);
    for (float y = -1; y <= 1; y += 0.125f) {
        for (float x = -1; x <= 1; x += 0.125f) {
            const float apart = std::abs(at(x - 1, y).r - at(x + 1, y).r);
            if (apart > worst) std::tie(worst, where) = std::pair(apart, Vec2(x, y));
        }
    }
    EXPECT_LE(worst * 255, 3.5f) << "at " << where.x << ", " << where.y << " from the middle";
}

// A sprite's quad leaves out what of its picture would change no pixel by a step: the clear half of a slash, the
// faint rim of a glow that is fading, and all of one too faint to show. Its first picture is drawn whole, as the
// picture is made only then.
TEST_F(Picture, ASpriteLeavesOutOnlyWhatChangesNoPixelByAStep) {
    camera.orthographicSize = 0.5f;
    // The share of its quad that each keeps at most.
    const struct {
        const char* picture;
        float x, y, alpha, kept;
    } sprites[] = {{"slash", -0.3f, 0.3f, 1, 0.6f},     {"glow", 0.3f, 0.3f, 1, 1}, {"glow", -0.3f, -0.3f, 0.03f, 0.7f},
                   {"smoke", 0.3f, -0.3f, 0.4f, 0.95f}, {"glow", 0, 0, 0.001f, 0},  {"slash", 0, 0.3f, 0.002f, 0.5f}};
    std::vector<SpriteRenderer*> drawn;
    for (const auto& sprite : sprites) {
        const bool covers = sprite.picture == std::string("smoke");
        auto& renderer = Entity::Create("Sprite")
                             .SetPosition({sprite.x, sprite.y, 0})
                             .Add<SpriteRenderer>(sprite.picture, SpriteFacing::Camera, Vec2(1.2f),
                                                  covers ? Shader::Tint : Shader::Additive);
        renderer.material.tint = Color(1, 0.7f, 0.3f, sprite.alpha);
        // A picture of its own, so that its first picture is drawn whole whatever ran before.
        const TextureRecipe recipe(sprite.picture);
        renderer.material.main.texture = Texture::FromBitmap(recipe.Paint(), recipe.options);
        drawn.push_back(&renderer);
    }
    const Bitmap whole = display.Capture(), cut = display.Capture();
    int apart = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i)
        apart = std::max(apart, std::abs(whole.pixels[i] - cut.pixels[i]));
    EXPECT_LE(apart, 1);

    for (std::size_t i = 0; i < drawn.size(); ++i) {
        DrawList list = Global<RenderScene>().Collect(camera);
        list.batches.clear();
        drawn[i]->Submit(list);
        ASSERT_EQ(list.batches.size(), 1u);
        const std::vector<EffectVertex>& corners = list.batches[0].vertices;
        const float area = corners.size() == 4
                               ? glm::length(corners[2].position - corners[0].position) *
                                     glm::length(corners[1].position - corners[0].position) / (1.2f * 1.2f)
                               : 0;
        EXPECT_LE(area, sprites[i].kept) << i;
        if (sprites[i].kept > 0) {
            EXPECT_GT(area, 0.05f) << i;
        }
    }
}

// A foe seen through walls glows in a colour of its own where a pillar hides it, and the hero's glow shows through
// the foe's body; but the foe's glow never tints the hero who stands before it.
TEST_F(Picture, AFoesGlowTakesItsOwnColourAndKeepsOffTheHero) {
    constexpr Color kGreen{0, 1, 0, 1};
    const auto pose = [](std::vector<Mat4>& bones) { bones = {Mat4(1)}; };
    AddSquare({0, 0, 1}, kBlack).GetEntity().SetLocalScale(Vec3(4));
    auto& foe = AddSquare<SkinnedRenderer>({0, 0, 0}, kRed);
    foe.material.silhouette = {0.2f, 0.4f, 1, 1};
    foe.material.foe = true;
    auto& hero = AddSquare<SkinnedRenderer>({-0.5f, -0.5f, -0.5f}, kGreen);    // before the foe's lower left corner
    auto& behind = AddSquare<SkinnedRenderer>({-0.75f, 0.75f, 0.5f}, kGreen);  // behind the foe's upper left corner
    for (auto* body : {&foe, &hero, &behind}) {
        body->pose = pose;
        body->material.shader = Shader::Unlit;
        body->material.seenThroughWalls = true;
    }
    AddSquare({0.5f, 0, -1}, kWhite.Shaded(0.5f));  // a pillar before the foe's right half

    const Bitmap picture = display.Capture();
    const auto at = [&](float x, float y) {
        const Vec3 pixel = camera.WorldToScreen({x, y, 0});
        return picture.At(ToInt(pixel.x), kSide - 1 - ToInt(pixel.y));
    };
    EXPECT_EQ(at(-0.3f, 0.2f), kRed) << "the foe where nothing hides it";
    const Color hidden = at(0.3f, 0);
    EXPECT_GT(hidden.b, hidden.r + 0.3f) << "its own cold glow where the pillar hides it";
    EXPECT_EQ(at(-0.6f, -0.3f), kGreen) << "the hero before the foe shows its own colours";
    const Color throughFoe = at(-0.4f, 0.4f);
    EXPECT_GT(throughFoe.g, 0.3f) << "the hero's warm glow over the red foe where the foe hides the hero";
}

// What the hero holds is no character of its own, yet glows through walls as its body does: its front shows its own
// colours over the body behind it and over its own parts within, and it glows only where a wall hides it.
TEST_F(Picture, AHeldWeaponShowsItsColoursAndGlowsOnlyBehindAWall) {
    constexpr Color kSteel{0, 1, 0, 1};
    AddSquare({0, 0, 1}, kBlack).GetEntity().SetLocalScale(Vec3(4));
    auto& hero = AddSquare<SkinnedRenderer>({-0.5f, 0, 0.4f}, kRed);
    hero.pose = [](std::vector<Mat4>& bones) { bones = {Mat4(1)}; };
    std::vector<MeshRenderer*> worn{&hero};
    // The gun before the body, and a barrel inside it, from the body's middle out to the right.
    for (const float depth : {0.0f, 0.2f}) {
        MeshRenderer& part = AddSquare({0.5f, 0, depth}, kSteel);
        part.GetEntity().SetLocalScale({2, 0.5f, 1});
        worn.push_back(&part);
    }
    AddSquare({1.25f, 0, -1}, kWhite.Shaded(0.5f)).GetEntity().SetLocalScale({0.5f, 2, 1});  // a pillar before its end
    for (MeshRenderer* renderer : worn) {
        renderer->material.shader = Shader::Unlit;
        renderer->material.seenThroughWalls = true;
    }

    const Bitmap picture = display.Capture();
    const auto at = [&](float x, float y) {
        const Vec3 pixel = camera.WorldToScreen({x, y, 0});
        return picture.At(ToInt(pixel.x), kSide - 1 - ToInt(pixel.y));
    };
    EXPECT_EQ(at(-0.2f, 0), kSteel) << "the gun over the body";
    EXPECT_EQ(at(0.7f, 0), kSteel) << "the gun over its barrel";
    EXPECT_EQ(at(-0.8f, 0.35f), kRed) << "the body beside the gun";
    EXPECT_GT(at(1.3f, 0).r, at(1.3f, 0).b + 0.2f) << "a warm glow where the pillar hides the gun";
}

// A pillar of fire thins to a veil where it stands before the body kept in sight, and nowhere else.
TEST_F(Picture, AnEffectThatGivesWayThinsOnlyBeforeTheBodyKeptInSight) {
    camera.orthographic = false;
    camera.fieldOfView = 60;
    Entity::Create("Pillar").SetPosition({0, -1, 0}).Add<ParticleSystem>("fire_pillar");
    Entity& body = Entity::Create("Body");
    body.Add<KeptInSight>(2.0f, 0.3f);
    world.Run(0.3f);
    const auto brightness = [&](Vec3 at) {
        const Bitmap picture = display.Capture();
        const Vec3 pixel = camera.WorldToScreen(at);
        const Color seen = picture.At(ToInt(pixel.x), kSide - 1 - ToInt(pixel.y));
        return seen.r + seen.g + seen.b;
    };
    const auto standingAt = [&](float z) {
        body.SetActive(true).SetPosition({0, -1, z});
        return std::pair(brightness({0, 0, z}), brightness({1.6f, 0.5f, z}));
    };
    const auto [behind, besideBehind] = standingAt(4);
    const auto [before, besideBefore] = standingAt(-3.5f);
    body.SetActive(false);
    const float open = brightness({0, 0, 4}), beside = brightness({1.6f, 0.5f, 4});
    EXPECT_GT(open, 0.6f) << "the pillar covers the body";
    EXPECT_LT(behind, open * 0.5f);
    EXPECT_NEAR(besideBehind, beside, 0.02f);
    EXPECT_NEAR(before, brightness({0, 0, -3.5f}), 0.02f) << "nothing gives way to what stands before it";
    EXPECT_NEAR(besideBefore, brightness({1.6f, 0.5f, -3.5f}), 0.02f);
}

// What the enemies burst on the hero's place gives way to it: at the burst's brightest the hero's pixels keep far
// nearer to its own colour than they would if nobody were kept in sight.
TEST_F(Picture, TheBurstsOfEnemiesOnTheHeroKeepItInSight) {
    constexpr Color kHeroColour{0.15f, 0.5f, 0.2f, 1};
    camera.orthographic = false;
    camera.fieldOfView = 60;
    auto& hero = AddSquare({0, 0, 0}, kHeroColour);
    hero.material.shader = Shader::Unlit;
    hero.GetEntity().SetLocalScale({0.6f, 1.6f, 1});
    Entity& body = Entity::Create("Body").SetPosition({0, -1, 0});
    body.Add<KeptInSight>(2.0f, 0.3f);
    const auto offHero = [&] {
        const Color seen = Seen(0, 0);
        return glm::length(Vec3(seen.r, seen.g, seen.b) - Vec3(kHeroColour.r, kHeroColour.g, kHeroColour.b));
    };
    // The punch bursts where the fist meets the hero's flank, at its chest and a little beyond it from the eye.
    const std::pair<const char*, Vec3> bursts[] = {{"enemy/frost_nova", {0, -1, 0}},
                                                   {"enemy/meteor_hit", {0, -1, 0}},
                                                   {"enemy/leap_landing", {0, -1, 0}},
                                                   {"enemy/juggernaut_punch_hit", {0.35f, 0.5f, 0.2f}}};
    for (const auto& [name, at] : bursts) {
        SCOPED_TRACE(name);
        Entity& burst = Entity::Create("Burst").SetPosition(at);
        burst.Add<ParticleSystem>(name);
        float hidden = 0, kept = 0;
        for (int moment = 0; moment < 10; ++moment) {
            world.Run(0.025f);
            body.SetActive(false);
            const float unkept = offHero();
            body.SetActive(true);
            if (unkept > hidden) std::tie(hidden, kept) = std::pair(unkept, offHero());
        }
        EXPECT_GT(hidden, 0.4f) << "the burst covers the hero";
        EXPECT_LT(kept, hidden * 0.5f) << "and thins where it does";
        burst.DestroyNow();
        world.Run(1.5f);
    }
}

// A face lit as a whole, or one of the level's meshes whose faces are all small, takes the darkened edge of the screen
// from its corners, as much as a face that works it out per pixel there; a large face keeps it per pixel, since its
// corners may lie far out in the dark.
TEST_F(Picture, TheScreensEdgeDarkensFacesTakenByTheirCornersAsMuchAsPerPixel) {
    Global<Lighting>().vignette = 0.8f;
    const TexturePtr white = Texture::FromBitmap(Bitmap(1, 1, {1, 1, 1, 1}));
    // `spread` sets the mesh's faces, and the scale brings the square to `side` metres.
    const auto square = [&](Vec3 at, float side, float spread, Shader shader, bool flat = false) {
        const MeshPtr mesh = QuadMesh();
        for (Vec3& corner : mesh->positions) corner *= spread;
        mesh->paint.assign(4, kWhite.Shaded(0.8f));
        mesh->flat = flat;
        if (shader != Shader::Unlit) mesh->colors.assign(4, kWhite.Shaded(0.4f));  // baked, as the level's are
        auto& renderer =
            Entity::Create("Square").SetPosition(at).SetLocalScale(Vec3(side / spread)).Add<MeshRenderer>(mesh);
        renderer.material.shader = shader;
        if (shader != Shader::Unlit) renderer.material.main.texture = white;
    };
    square(kZero, 0.2f, 1, Shader::Unlit);
    square({-1.7f, -1.7f, 0}, 0.2f, 1, Shader::Unlit);
    square({1.7f, 1.7f, 0}, 0.2f, 1, Shader::Unlit, true);
    square({1.7f, -1.7f, 0}, 0.2f, 1, Shader::Lit);
    square({-1.7f, 1.7f, 0}, 0.2f, 2 * kSmallFace, Shader::Lit);
    square({0, 0, 1}, 4, 4, Shader::Lit);  // the whole picture, behind the others
    const float perPixel = Seen(-1.7f, -1.7f).r;
    EXPECT_LT(perPixel, Seen(0, 0).r - 0.2f);
    EXPECT_NEAR(Seen(1.7f, 1.7f).r, perPixel, 0.04f) << "flat";
    EXPECT_NEAR(Seen(1.7f, -1.7f).r, Seen(-1.7f, 1.7f).r, 0.02f) << "small faces as large ones";
    EXPECT_LT(Seen(1.7f, -1.7f).r, Seen(0, 1).r * 0.7f);
    EXPECT_LT(Seen(-1.7f, 0).r, Seen(0, 1).r * 0.9f) << "a large face darkens more towards the edge";
}

// Both meshes are handed to the driver behind the loading screen, so that growing small costs nothing in play.
TEST_F(Picture, TheRehearsalDrawsTheCoarseMeshToo) {
    auto& character = AddSquare<SkinnedRenderer>(kZero, kRed);
    character.coarse = QuadMesh();
    character.pose = [](std::vector<Mat4>& bones) { bones = {Mat4(1)}; };
    camera.orthographicSize = 0.1f;
    LogFirstUses(true);
    Rehearsal::Ask({});
    display.Capture();
    EXPECT_EQ(std::ranges::count(TakeFirstUses(), std::string("mesh"), &FirstUse::what), 2);
    camera.orthographicSize = 2;
    display.Capture();
    EXPECT_TRUE(TakeFirstUses().empty());
    LogFirstUses(false);
}

// A mesh that play edits, as the map's pieces are added to it, keeps its buffers and sends only its new contents,
// while a copy that shared them keeps what it showed.
TEST_F(Picture, AnEditedMeshIsSentAgainWithoutNewBuffers) {
    MeshRenderer& grown = AddSquare(kZero, kRed);
    grown.material.shader = Shader::Unlit;
    EXPECT_EQ(Seen(0, 0), kRed);
    EXPECT_EQ(Seen(1.2f, 0), kBlack);
    // Copies made once it has been drawn share its buffers.
    const Mesh plain = *grown.mesh;
    const MeshPtr twin = std::make_shared<Mesh>(*grown.mesh);
    Entity::Create("Twin").SetPosition({0, 1.5f, 0}).Add<MeshRenderer>(twin).material.shader = Shader::Unlit;

    LogFirstUses(true);
    Mesh& edited = grown.OwnMesh();
    edited.Append(plain, ComposeMatrix({1.2f, 0, 0}, kNoRotation, kOne));
    EXPECT_EQ(Seen(1.2f, 0), kRed);
    EXPECT_EQ(Seen(0, 0), kRed);
    edited.Append(plain, ComposeMatrix({-1.2f, 0, 0}, kNoRotation, kOne));
    EXPECT_EQ(Seen(-1.2f, 0), kRed);
    EXPECT_EQ(Seen(0, 1.5f), kRed) << "the copy keeps its square";
    EXPECT_EQ(Seen(1.2f, 1.5f), kBlack) << "and only its square";
    EXPECT_EQ(std::ranges::count(TakeFirstUses(), std::string("mesh"), &FirstUse::what), 1)
        << "only the square that stopped sharing the copy's buffers takes its own";

    edited.indices.resize(6);
    edited.Changed();
    EXPECT_EQ(Seen(-1.2f, 0), kBlack);
    EXPECT_EQ(Seen(0, 0), kRed);
    EXPECT_TRUE(TakeFirstUses().empty());
    LogFirstUses(false);
}

// Where the world's picture is copied to the output the overlay is prepared after the world is sent, but a frame that
// rehearses still finds the rehearsal asked for, so that the interface rehearses its windows behind the loading screen.
TEST_F(Picture, TheOverlayIsPreparedOnceAFrameAndSeesTheRehearsalAsked) {
    AddSquare(kZero, kRed);
    const struct {
        float worldScale;
        float grey;
    } cases[] = {{1, 0}, {0.67f, 0}, {1, 1}};
    for (const auto& [worldScale, grey] : cases) {
        SCOPED_TRACE(fmt::format("world scale {}, grey {}", worldScale, grey));
        display.FixWorldScale(worldScale);
        camera.grey = grey;
        int prepared = 0;
        std::vector<bool> asked;
        display.SetOverlay({[&](Vec2) { ++prepared, asked.push_back(Global<Rehearsal>().IsAsked()); }, nullptr});
        Rehearsal::Ask({});
        display.Capture();
        display.Capture();
        EXPECT_EQ(prepared, 2);
        EXPECT_EQ(asked, (std::vector<bool>{true, false}));
    }
}

// A pooled object whose mesh play swaps for another is drawn with all of them behind the loading screen.
TEST_F(Picture, TheRehearsalDrawsTheMeshesARendererMayShow) {
    auto& drop = AddSquare<MeshRenderer>(kZero, kRed);
    drop.mayShow = {QuadMesh(), PlaneMesh()};
    LogFirstUses(true);
    Rehearsal::Ask({});
    display.Capture();
    EXPECT_EQ(std::ranges::count(TakeFirstUses(), std::string("mesh"), &FirstUse::what), 3);
    drop.mesh = drop.mayShow[1];
    display.Capture();
    EXPECT_TRUE(TakeFirstUses().empty());
    LogFirstUses(false);
}

TEST_F(Picture, EachNamedLookChangesOnlyItsOwnRenderer) {
    const Color grey{0.4f, 0.4f, 0.4f};
    MeshRenderer& square = AddSquare(kZero, grey);
    Entity::Create("Twin").SetPosition({1.2f, 0, 0}).Add<MeshRenderer>(square.mesh);
    const Color plain = Seen();
    Material& material = square.material;

    material.SetColor("_HitColor", kRed);
    material.shader = FindShader("Corvane/FlashShader");
    EXPECT_GT(Seen().r, plain.r + 0.15f);
    EXPECT_GT(Seen().r, Seen().g + 0.2f);
    EXPECT_EQ(Seen(1.2f), plain);
    const float fullRed = Seen().r;
    material.hitStrength = 0.5f;
    EXPECT_LT(Seen().r, fullRed - 0.05f);
    material.hitStrength = 0;
    EXPECT_EQ(Seen(), plain);

    material.shader = FindShader("Corvane/ColdShader");
    EXPECT_GT(Seen().b, Seen().r + 0.2f);

    material.shader = Shader::Fade;
    material.SetFloat("_TexAlpha", 0.5f);
    EXPECT_NEAR(Seen().g, plain.g / 2, 0.01f);

    material.shader = Shader::Dissolve;
    material.SetTexture("_DissolveTex", Texture::Load("dissolve"));
    EXPECT_EQ(Seen(), plain);
    material.SetFloat("_DissolvePower", 0.2f);
    EXPECT_EQ(display.Capture().At(kSide / 2, kSide / 2), kBlack);
}

// A corpse stands a while after its dissolve has burnt it away; the driver is not handed what it would discard.
TEST_F(Picture, WhatTheDissolveHasBurntAwayIsNotDrawn) {
    MeshRenderer& prop = AddSquare({-1, 0, 0}, kRed);
    auto& body = AddSquare<SkinnedRenderer>({1, 0, 0}, kRed);
    body.pose = [](std::vector<Mat4>& bones) { bones = {Mat4(1)}; };
    for (Material* material : {&prop.material, &body.material}) {
        material->shader = Shader::Dissolve;
        material->SetTexture("_DissolveTex", Texture::Load("dissolve"));
    }
    // The pixels that show in the left and the right half of the picture.
    const auto shownAt = [&](float power) {
        prop.material.dissolvePower = body.material.dissolvePower = power;
        const Bitmap picture = display.Capture();
        std::array<int, 2> shown{};
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) shown.at(x * 2 / kSide) += picture.At(x, y) != kBlack;
        return shown;
    };
    const auto [leftOfProp, leftOfBody] = shownAt(0.25f);
    EXPECT_GT(leftOfProp, 0) << "a little of each is left";
    EXPECT_GT(leftOfBody, 0);
    EXPECT_EQ(display.LastFrame().drawCalls, 2);
    for (const float gone : {0.2f, 0.19f, 0.1f}) {
        EXPECT_EQ(shownAt(gone), (std::array<int, 2>{})) << gone;
        EXPECT_EQ(display.LastFrame().drawCalls, 0) << gone;
    }
    body.material.shader = Shader::Lit;
    EXPECT_GT(shownAt(0.1f)[1], 0) << "a body that does not dissolve is drawn whatever the value";
    EXPECT_EQ(display.LastFrame().drawCalls, 1);
}

TEST_F(Picture, TheSplatMapWeighsTheLayers) {
    Material& material = AddSquare(kZero, kWhite).material;
    material.shader = Shader::Splat;
    material.SetTexture("_Control", Texture::FromBitmap(Bitmap(1, 1, {0, 0, 0, 1})));
    material.SetTexture("_Splat3", Texture::FromBitmap(Bitmap(1, 1, {0, 1, 0, 1})));
    EXPECT_GT(Seen().g, Seen().r + 0.3f);
}

// A piece of terrain reads only the layers that weigh on it, and a piece that one layer covers wholly not even the
// weights: the picture stays the same to the byte.
TEST_F(Picture, ASplatMapReadsOnlyTheLayersItHasAndALoneLayerCoversItAll) {
    Bitmap control(2, 2);
    for (int i = 0; i < 4; ++i) {
        const float share = 0.25f * static_cast<float>(i);
        control.Set(i & 1, i >> 1, {0, share, 1 - share, 0});
    }
    Bitmap layer(4, 4);
    for (int i = 0; i < 16; ++i) layer.Set(i % 4, i / 4, {0.2f + 0.05f * static_cast<float>(i), 0.7f, 0.1f, 1});
    const TexturePtr weights = Texture::FromBitmap(control), first = Texture::FromBitmap(layer);
    const TexturePtr second = Texture::FromBitmap(Bitmap(1, 1, {0.1f, 0.3f, 0.9f, 1}));
    const TexturePtr unused = Texture::FromBitmap(Bitmap(1, 1, kRed));
    Material& material = AddSquare(kZero, kWhite).material;
    material.shader = Shader::Splat;
    const auto drawn = [&](const TexturePtr& shares, std::array<TexturePtr, 4> layers) {
        material.control.texture = shares;
        for (int i = 0; i < 4; ++i) material.splats[i].texture = layers[i];
        display.Draw();
        return display.Capture().pixels;
    };
    const auto mixed = drawn(weights, {unused, first, second, unused});
    EXPECT_EQ(drawn(weights, {nullptr, first, second, nullptr}), mixed) << "the layers that weigh nothing left out";
    EXPECT_NE(drawn(weights, {nullptr, first, nullptr, nullptr}), mixed) << "a layer that weighs something is read";

    const auto whole = drawn(Texture::FromBitmap(Bitmap(1, 1, {0, 0, 1, 0})), {unused, unused, first, unused});
    EXPECT_EQ(drawn(nullptr, {nullptr, nullptr, first, nullptr}), whole);
    EXPECT_NE(drawn(nullptr, {nullptr, nullptr, second, nullptr}), whole);
}

TEST_F(Picture, ATargetIsUprightAndKeepsItsPictureWhenNotCleared) {
    Camera& second = Entity::Create("Second").Add<Camera>();
    Aim(second);
    second.target = Texture::Target(16, 16);
    second.layerMask = 1 << 5;
    camera.layerMask = 1;
    MeshRenderer& mark = AddSquare({1, 1, 0}, kRed);
    mark.material.shader = Shader::Unlit;
    mark.GetEntity().SetLayer(5);
    MeshRenderer& screen = AddSquare(kZero, kWhite);
    screen.GetEntity().SetLocalScale(Vec3(4));
    screen.material = {.shader = Shader::Unlit, .main = {second.target}};

    second.clears = false;
    EXPECT_EQ(Seen(1, 1), kRed);
    mark.GetEntity().SetPosition({-1, -1, 0});
    EXPECT_EQ(Seen(1, 1), kRed);
    second.clears = true;
    EXPECT_EQ(Seen(1, 1), kBlack);
    EXPECT_EQ(Seen(-1, -1), kRed);
}

TEST_F(Picture, APictureIsDrawnAgainOnlyWhenWhatItShowsChanges) {
    camera.layerMask = 1;
    const auto addCamera = [](const char* name, int layer) -> Camera& {
        Camera& eye = Entity::Create(name).Add<Camera>();
        Aim(eye);
        eye.target = Texture::Target(16, 16);
        eye.layerMask = 1u << layer;
        return eye;
    };
    // The inner picture, drawn first, is shown by the mark in the outer one, which the main picture shows.
    Camera& inner = addCamera("Inner", 6);
    Camera& outer = addCamera("Outer", 5);
    MeshRenderer& inside = AddSquare(kZero, kWhite);
    inside.material.shader = Shader::Unlit;
    inside.GetEntity().SetLayer(6).SetLocalScale(Vec3(4));
    MeshRenderer& mark = AddSquare({1, 1, 0}, kWhite);
    mark.material = {.shader = Shader::Unlit, .main = {inner.target}};
    mark.GetEntity().SetLayer(5);
    MeshRenderer& screen = AddSquare(kZero, kWhite);
    screen.GetEntity().SetLocalScale(Vec3(4));
    screen.material = {.shader = Shader::Unlit, .main = {outer.target}};

    EXPECT_EQ(Seen(1, 1), kWhite);
    const int everything = display.LastFrame().drawCalls;
    EXPECT_EQ(Seen(1, 1), kWhite);
    EXPECT_EQ(display.LastFrame().drawCalls, everything - 2) << "both pictures are kept as they are";

    mark.material.color = kRed;
    EXPECT_EQ(Seen(1, 1), kRed) << "a material's colour";
    mark.GetEntity().SetPosition({-1, -1, 0});
    EXPECT_EQ(Seen(1, 1), kBlack) << "a move";
    EXPECT_EQ(Seen(-1, -1), kRed);
    const Color kYellow{1, 1, 0, 1};
    mark.material.color = kWhite;
    mark.mesh->paint.assign(4, kYellow);
    mark.mesh->Changed();
    EXPECT_EQ(Seen(-1, -1), kYellow) << "an edited mesh";
    EXPECT_EQ(display.LastFrame().drawCalls, everything - 1) << "the inner picture is kept";
    inside.material.color = kRed;
    EXPECT_EQ(Seen(-1, -1), kRed) << "the picture that the mark shows, drawn anew";
    outer.background = kRed;
    EXPECT_EQ(Seen(1, 1), kRed) << "the background";
}

// A picture that shows another one drawn frame after frame, as the map shows the fog's trail, takes it up every third
// frame, and the last of it as soon as it rests.
TEST_F(Picture, APictureShowingOneDrawnEveryFrameTakesItUpEveryThirdAndOnceItRests) {
    camera.layerMask = 1;
    Camera& inner = Entity::Create("Inner").Add<Camera>();
    Aim(inner);
    inner.target = Texture::Target(16, 16);
    inner.layerMask = 1u << 6;
    Camera& outer = Entity::Create("Outer").Add<Camera>();
    Aim(outer);
    outer.target = Texture::Target(16, 16);
    outer.layerMask = 1u << 5;
    MeshRenderer& inside = AddSquare(kZero, kWhite);
    inside.material.shader = Shader::Unlit;
    inside.GetEntity().SetLayer(6);
    MeshRenderer& mark = AddSquare(kZero, kWhite);
    mark.material = {.shader = Shader::Unlit, .main = {inner.target}};
    mark.GetEntity().SetLayer(5).SetLocalScale(Vec3(4));
    MeshRenderer& screen = AddSquare(kZero, kWhite);
    screen.GetEntity().SetLocalScale(Vec3(4));
    screen.material = {.shader = Shader::Unlit, .main = {outer.target}};
    Seen();
    Seen();

    const std::uint32_t innerBefore = inner.target->Drawings();
    const std::uint32_t outerBefore = outer.target->Drawings();
    for (int frame = 1; frame <= 8; ++frame) {
        inside.GetEntity().SetPosition({0.1f * static_cast<float>(frame), 0, 0});
        Seen();
    }
    EXPECT_EQ(inner.target->Drawings() - innerBefore, 8u);
    EXPECT_EQ(outer.target->Drawings() - outerBefore, 3u) << "the first change at once, then every third frame";
    inside.GetEntity().SetPosition({-1.5f, -1.5f, 0});
    EXPECT_EQ(Seen(0.7f, 0), kWhite) << "the last change waits";
    EXPECT_EQ(Seen(0.7f, 0), kBlack) << "taken up once the inner picture rests";
    const std::uint32_t outerAtRest = outer.target->Drawings();
    Seen();
    EXPECT_EQ(outer.target->Drawings(), outerAtRest) << "and then kept";
}

TEST_F(Picture, ACameraWithASubjectDrawsOnlyWhatIsOnItOrBelowIt) {
    Entity& stage = Entity::Create("Stage");
    MeshRenderer& onStage = AddSquare({1, 1, 0}, kRed);
    onStage.material.shader = Shader::Unlit;
    onStage.GetEntity().SetParent(stage);
    AddSquare({-1, -1, 0}, kRed).material.shader = Shader::Unlit;
    camera.subject = stage;
    EXPECT_EQ(Seen(1, 1), kRed);
    EXPECT_EQ(Seen(-1, -1), kBlack);
    onStage.SetEnabled(false);
    EXPECT_EQ(Seen(1, 1), kBlack) << "a renderer switched off";
}

// The boxes of what stands still are kept between pictures: each way that one out of sight may come into it.
TEST_F(Picture, WhatStoodOutOfSightIsDrawnOnceItComesIntoIt) {
    camera.layerMask = 1;
    // Made before the pictures, as a mesh that play puts in place of another is.
    const MeshPtr moved = QuadMesh();
    for (Vec3& position : moved->positions) position.x -= 29;
    moved->paint.assign(4, kRed);
    const std::vector<std::pair<const char*, std::function<void(MeshRenderer&)>>> cases = {
        {"moved",
         [](MeshRenderer& square) {
             square.GetEntity().SetPosition({1, 1, 0});
         }},
        {"its parent moved",
         [this](MeshRenderer& square) {
             Entity& stand = Entity::Create("Stand");
             square.GetEntity().SetParent(stand);
             EXPECT_EQ(Seen(1, 1), kBlack);
             stand.SetPosition({-29, 0, 0});
         }},
        {"its mesh swapped", [&](MeshRenderer& square) { square.mesh = moved; }},
        {"its mesh edited",
         [](MeshRenderer& square) {
             for (Vec3& position : square.mesh->positions) position.x -= 29;
             square.mesh->Changed();
         }},
        {"its layer changed",
         [this](MeshRenderer& square) {
             square.GetEntity().SetPosition({1, 1, 0}).SetLayer(5);
             EXPECT_EQ(Seen(1, 1), kBlack);
             square.GetEntity().SetLayer(0);
         }},
        {"switched off and on, another taking its place meanwhile",
         [this](MeshRenderer& square) {
             MeshRenderer& other = AddSquare({-1, 1, 0}, kRed);
             other.material.shader = Shader::Unlit;
             EXPECT_EQ(Seen(-1, 1), kRed);
             square.SetEnabled(false);
             EXPECT_EQ(Seen(-1, 1), kRed) << "the renderer that took its place";
             other.GetEntity().DestroyNow();
             square.GetEntity().SetPosition({1, 1, 0});
             EXPECT_EQ(Seen(1, 1), kBlack);
             square.SetEnabled(true);
         }},
    };
    for (const auto& [how, bring] : cases) {
        SCOPED_TRACE(how);
        MeshRenderer& square = AddSquare({30, 1, 0}, kRed);
        square.material.shader = Shader::Unlit;
        // Twice, so that the second picture takes the box kept from the first.
        EXPECT_EQ(Seen(1, 1), kBlack);
        EXPECT_EQ(Seen(1, 1), kBlack);
        bring(square);
        EXPECT_EQ(Seen(1, 1), kRed);
        square.GetEntity().Move({-2, -2, 0});
        EXPECT_EQ(Seen(-1, -1), kRed) << "and follows it on";
        EXPECT_EQ(Seen(1, 1), kBlack);
        square.GetEntity().DestroyNow();
        EXPECT_EQ(Seen(-1, -1), kBlack);
    }
}

TEST_F(Picture, GreyingAndSmoothingKeepThePicture) {
    AddSquare({1, 1, 0}, kRed).material.shader = Shader::Unlit;
    display.SetSmoothEdges(SmoothEdges::Always);
    EXPECT_EQ(Seen(1, 1), kRed);
    camera.grey = 1;
    const Color grey = Seen(1, 1);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_NEAR(grey.r, 0.3f, 0.01f);
}

// The game sends a frame, takes the next step while the rasteriser fills it, and only then shows it: the window shows
// the state the frame was drawn from, and a picture taken after the step shows the step.
TEST_F(Picture, AFrameSentShowsTheStateItWasSentFromAndACaptureAfterwardsTheNextStep) {
    MeshRenderer& square = AddSquare({1, 1, 0}, kRed);
    square.material.shader = Shader::Unlit;
    const auto at = [&](const Bitmap& picture, float x, float y) {
        const Vec3 pixel = camera.WorldToScreen({x, y, 0});
        return picture.At(ToInt(pixel.x), kSide - 1 - ToInt(pixel.y));
    };
    display.Send();
    square.GetEntity().SetPosition({-1, -1, 0});
    display.Present();
    const Bitmap shown = display.Shown();
    EXPECT_EQ(at(shown, 1, 1), kRed);
    EXPECT_EQ(at(shown, -1, -1), kBlack) << "the step after the frame was sent is not in it";
    const Bitmap captured = display.Capture();
    EXPECT_EQ(at(captured, 1, 1), kBlack);
    EXPECT_EQ(at(captured, -1, -1), kRed);
}

// What the game does between sending a frame and showing it does not count as drawing where the frame's pixels were
// done by then, or slow play would blur the world of a quick frame. The same wait after a frame drawn whole does count.
// The wait is long beside a square's drawing, so that a loaded machine does not blur the two.
TEST_F(Picture, TheResolutionIsJudgedOnTheDrawingAndNotOnWhatIsDoneWhileItIsFilled) {
    AddSquare({1, 1, 0}, kRed);
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (driver.find("llvmpipe") == driver.npos) GTEST_SKIP() << "only a software rasteriser scales its world";
    display.SetResolutionScaling(true);
    constexpr auto kPlay = std::chrono::milliseconds(150);
    constexpr float kPlayMs = 150;
    float quickest = kPlayMs * 10;
    for (int frame = 0; frame < 3; ++frame) {
        display.Send();
        std::this_thread::sleep_for(kPlay);
        display.Present();
        display.Finish();
        quickest = std::min(quickest, display.LastFrame().drawnMs);
    }
    EXPECT_LT(quickest, kPlayMs);
    for (int frame = 0; frame < 3; ++frame) {
        display.Draw();
        std::this_thread::sleep_for(kPlay);
        display.Finish();
        EXPECT_GE(display.LastFrame().drawnMs, kPlayMs);
    }
    display.Draw();
    EXPECT_LT(display.LastFrame().worldScale, 1) << "a slow frame draws the world smaller";
}

TEST_F(Picture, AWorldDrawnSmallerIsScaledUpToFillThePicture) {
    MeshRenderer& square = AddSquare({1, 1, 0}, kRed);
    square.material.shader = Shader::Unlit;
    square.GetEntity().SetLocalScale({2, 2, 1});  // the whole upper right quarter
    display.FixWorldScale(2.0f / 3);
    EXPECT_EQ(Seen(1, 1), kRed);
    EXPECT_EQ(Seen(-1, -1), kBlack);
    EXPECT_NEAR(display.LastFrame().worldScale, 2.0f / 3, 0.02f);
    // The interface is painted in full over it: a line a pixel wide stays one, the world's black on either side.
    constexpr int kLine = 5;
    display.SetOverlay({{}, [](Vec2) {
                            glEnable(GL_SCISSOR_TEST);
                            glScissor(kLine, 0, 1, kSide);
                            glClearColor(1, 1, 1, 1);
                            glClear(GL_COLOR_BUFFER_BIT);
                            glDisable(GL_SCISSOR_TEST);
                        }});
    const Bitmap picture = display.Capture();
    EXPECT_EQ(picture.At(kSide - 1, 0), kRed) << "the far corner reads nothing beyond what was drawn";
    for (const int y : {0, kSide / 2, kSide - 1}) {
        EXPECT_EQ(picture.At(kLine, y), kWhite) << y;
        EXPECT_EQ(picture.At(kLine - 1, y), kBlack) << y;
        EXPECT_EQ(picture.At(kLine + 1, y), kBlack) << y;
    }
    display.SetOverlay({});
    camera.grey = 1;
    const Color grey = Seen(1, 1);
    EXPECT_EQ(grey.r, grey.g) << "greyed while drawn smaller";
    EXPECT_NEAR(grey.r, 0.3f, 0.01f);
    camera.grey = 0;
    display.FixWorldScale(0);
    EXPECT_EQ(Seen(1, 1), kRed);
    EXPECT_EQ(display.LastFrame().worldScale, 1);
}

// A software rasteriser fills a world drawn smaller into the window far quicker where the window has no depth and
// stencil, so it has none and the world keeps its own.
TEST_F(Picture, OnASoftwareRasteriserTheWindowHasNoDepthOrStencilAndTheWorldKeepsItsOwn) {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (driver.find("llvmpipe") == driver.npos) GTEST_SKIP() << "drawn in hardware";
    constexpr Color kBlue{0, 0, 1, 1};
    AddSquare({0, 0, -1}, kRed).material.shader = Shader::Unlit;
    MeshRenderer& behind = AddSquare({0, 0, 1}, kBlue);
    behind.material.shader = Shader::Unlit;
    behind.GetEntity().SetLocalScale({4, 4, 1});
    Color painted = kBlack;
    display.SetOverlay({{}, [&](Vec2) {
                            std::uint8_t pixel[4] = {};
                            glReadPixels(kSide / 2, kSide / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
                            painted = Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
                        }});
    for (const float scale : {1.0f, 2.0f / 3}) {
        display.FixWorldScale(scale);
        EXPECT_EQ(Seen(), kRed) << "the world is still tested for depth, at " << scale;
        EXPECT_EQ(painted, kRed) << "the interface paints over the world, at " << scale;
        GLint depth = -1;
        glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depth);
        EXPECT_EQ(depth, GL_NONE) << scale;
        EXPECT_EQ(Seen(1.5f, 1.5f), kBlue) << scale;
    }
}

// Four squares of one program, near to far, take two textures by turns: drawn a texture at a time, the meshes bind
// each once, and every square still shows its own.
TEST_F(Picture, SceneryOfOneProgramIsDrawnATextureAtATime) {
    const Color green{0, 1, 0, 1};
    const TexturePtr textures[] = {Texture::FromBitmap(Bitmap(1, 1, kRed)), Texture::FromBitmap(Bitmap(1, 1, green))};
    for (int i = 0; i < 4; ++i) {
        MeshRenderer& square = AddSquare({-1.5f + i, 0, 1.0f + i}, kWhite);
        square.GetEntity().SetLocalScale(Vec3(0.9f));
        square.material = {.shader = Shader::Unlit, .main = {textures[i % 2]}};
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Seen(-1.5f + i), i % 2 ? green : kRed) << i;
    EXPECT_EQ(display.LastFrame().textureChanges, 2);
}

TEST_F(Picture, SpritesOfOneTextureShareADrawCall) {
    for (int i = 0; i < 50; ++i) Entity::Create("Glow").Add<SpriteRenderer>("glow", SpriteFacing::Camera, Vec2(1));
    EXPECT_GT(Seen().r, 0.9f);
    EXPECT_EQ(display.LastFrame().drawCalls, 1);
}

// The world's half width and half height seen a metre ahead, by a camera of 40 degrees on screens of every shape:
// from 4:3 to the widest the height holds, and taller than 4:3 the width of 4:3 holds.
// Held to a few of the machine's cores, as a laptop's game is by its load or a container by its share, the game counts
// those, as the driver does when it starts its threads.
TEST(RasteriserThreads, AreOneForEachCoreTheGameMayRunOnUnlessTold) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    const char* told = std::getenv("LP_NUM_THREADS");
    const std::string toldBefore = told ? told : "";
    unsetenv("LP_NUM_THREADS");
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE && cores.size() < 2; ++core)
        if (CPU_ISSET(core, &all)) cores.push_back(core);
    for (size_t count = 1; count <= cores.size(); ++count) {
        cpu_set_t some;
        CPU_ZERO(&some);
        for (size_t i = 0; i < count; ++i) CPU_SET(cores[i], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        EXPECT_EQ(RasteriserThreads(), static_cast<int>(count));
    }
    setenv("LP_NUM_THREADS", "3", 1);
    EXPECT_EQ(RasteriserThreads(), 3);
    sched_setaffinity(0, sizeof all, &all);
    if (told)
        setenv("LP_NUM_THREADS", toldBefore.c_str(), 1);
    else
        unsetenv("LP_NUM_THREADS");
}

TEST_F(WorldTest, AScreenTallerThanFourByThreeSeesAsMuchAcrossAsFourByThree) {
    const Camera& eye = Entity::Create("Camera").Add<Camera>();
    const float up = std::tan(20 * kDegToRad);
    const float across = up * 4 / 3;
    const struct {
        Screen screen;
        Vec2 seen;
    } cases[] = {
        {{1280, 720}, {up * 16 / 9, up}},
        {{2560, 1080}, {up * 64 / 27, up}},
        {{1024, 768}, {across, up}},
        {{960, 960}, {across, across}},
        {{720, 1280}, {across, across * 16 / 9}},
        {{360, 1280}, {across, across * 32 / 9}},
    };
    for (const auto& [screen, seen] : cases) {
        Global<Screen>() = screen;
        const Vec2 corner(eye.WorldToScreen({seen.x, seen.y, 1}));
        EXPECT_NEAR(corner.x, static_cast<float>(screen.width), 0.5f) << screen.width << "x" << screen.height;
        EXPECT_NEAR(corner.y, static_cast<float>(screen.height), 0.5f) << screen.width << "x" << screen.height;
    }
}

TEST_F(WorldTest, MeshesAndTexturesOutliveADisplay) {
    Entity::Create("Camera").SetPosition({0, 0, -1}).Add<Camera>();
    Entity::Create("Square").Add<MeshRenderer>(QuadMesh()).material.main.texture = Texture::Load("stone");
    const auto draw = [] { return Display({.width = 8, .height = 8, .offscreen = true}).Capture().At(4, 4); };
    const Color first = draw();
    EXPECT_GT(first.r, 0.2f);
    EXPECT_EQ(draw(), first);
}

}  // namespace
}  // namespace ember
