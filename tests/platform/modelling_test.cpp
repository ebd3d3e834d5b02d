#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/animation/controller.h"
#include "platform/animation/rig.h"
#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/modelling/armature.h"
#include "platform/modelling/mesh_generator.h"
#include "platform/modelling/model.h"
#include "platform/modelling/model_source.h"
#include "platform/modelling/shape_reader.h"
#include "platform/modelling/shapes.h"
#include "platform/render/mesh.h"
#include "platform/scene/entity.h"
#include "support/world_test.h"

namespace ember {
namespace {

Mesh MeshOf(const std::string& part, const std::string& settings = "{}", float stray = 0, float thinStray = -1) {
    ModelSource source;
    source.settings.layers = {Json::Parse(settings, "settings")};
    source.parts.Add("part", Json::Parse(part, "sample.json"));
    return GenerateMesh(source, Armature(source), stray, thinStray);
}

// Right only when the surface is closed and every triangle faces outward.
float Volume(const Mesh& mesh) {
    const Vec3 anywhere(3, -2, 5);
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.positions[mesh.indices[i + k]] - anywhere; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshGenerator, ShapesAreClosedAndFaceOutward) {
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": [1, 2, 3], "at": [2, 0, 0], "mirror": true})", 12},
        {R"({"box": [1, 1, 1], "repeat": {"count": 3, "move": [2, 0, 0], "size": 2}})", 73},
        {R"({"box": [2, 2, 2], "bevel": 0.5})", 17 / 3.0f},
        {R"({"lathe": [[1, 3], [0, 0]], "sides": 4})", 4},
        {R"({"lathe": [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], "sides": 4})", 12},
        {R"({"loft": [[0, 0, 0, 1, 0.5], [2, 0, 0, 1, 0.5]], "sides": 4})", 4},
        {R"({"outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6},
    };
    for (const auto& [part, volume] : cases) {
        EXPECT_NEAR(Volume(MeshOf(part)), volume, 0.01f) << part;
        EXPECT_NEAR(Volume(MeshOf(part, R"({"subdivide": 0.6})")), volume, 0.01f) << part;
        EXPECT_NEAR(Volume(MeshOf(part, "{}", 0.01f)), volume, 0.01f) << "coarse " << part;
    }
}

// A prop made flat keeps every triangle where it was, each ending on a corner that bears its face's normal and paint.
TEST(MeshGenerator, AFlatPropKeepsItsTrianglesOnFewerVertices) {
    const char* const parts[] = {
        R"({"lathe": [[0.11, -0.045], [0.15, -0.025], [0.2, 0.03, "#b87410"], [0.15, 0.025]], "sides": 8})",
        R"({"ball": [0.3, 0.24, 0.27], "sides": 5, "rough": 0.06, "mottle": 0.25})",
        R"({"box": [0.12, 0.07, 0.12], "turn": [0, 45, 0], "color": "#ffdc60"})",
    };
    for (const char* part : parts) {
        const Mesh plain = MeshOf(part, R"({"shade": 0})");
        const Mesh flat = MeshOf(part, R"({"shade": 0, "flat": true})");
        EXPECT_FALSE(plain.flat);
        EXPECT_TRUE(flat.flat) << part;
        EXPECT_NEAR(Volume(flat), Volume(plain), 1e-5f) << part;
        EXPECT_EQ(flat.TriangleCount(), plain.TriangleCount()) << part;
        EXPECT_LT(flat.positions.size() * 10, plain.positions.size() * 7) << part;
        // Each triangle by where it lies, and the normal and paint that light it: the corner's own in a plain mesh,
        // where a face's corners all bear the same, and the last one's in a flat mesh.
        using Face = std::array<float, 7>;
        const auto addFaces = [](const Mesh& mesh, std::multiset<Face>& faces) {
            const auto rounded = [](float value) { return std::round(value * 1e3f); };
            for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                const auto at = [&](int k) { return mesh.positions[mesh.indices[i + k]]; };
                const Vec3 middle = (at(0) + at(1) + at(2)) / 3.0f;
                const uint32_t last = mesh.indices[i + 2];
                const Vec3 normal = mesh.normals[last];
                faces.insert({rounded(middle.x), rounded(middle.y), rounded(middle.z), rounded(normal.x),
                              rounded(normal.y), rounded(normal.z), rounded(mesh.paint[last].r)});
            }
        };
        std::multiset<Face> plainFaces, flatFaces;
        addFaces(plain, plainFaces);
        addFaces(flat, flatFaces);
        EXPECT_EQ(flatFaces, plainFaces) << part;
    }
}

// A plain mesh lights each corner by the normal and paint of its face, or by the part's rounded normal. Where faces
// meet on one plane, as the pieces of a side cut up for the lamps do, or on a rounded part, they share those corners
// instead of each drawing its own copy; faces of another paint or another normal keep theirs.
TEST(MeshGenerator, FacesLitTheSameShareTheirCorners) {
    const std::pair<const char*, bool> parts[] = {
        {R"({"box": [3, 3.1, 0.7]})", false},
        {R"({"box": [3, 3.1, 0.7], "rough": 0.03, "mottle": 0.12})", false},
        {R"({"lathe": [[0.5, 0], [0.6, 1], [0.3, 2]], "sides": 6})", false},
        {R"({"ball": 0.8, "sides": 8, "smooth": true})", true},
    };
    for (const auto& [part, smooth] : parts) {
        const Mesh mesh = MeshOf(part, R"({"shade": 0, "subdivide": 1.1})");
        std::set<std::vector<float>> vertices;
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            const Vec3 at = mesh.positions[i], normal = mesh.normals[i];
            const Color paint = mesh.paint[i];
            vertices.insert({at.x, at.y, at.z, normal.x, normal.y, normal.z, paint.r, paint.g, paint.b, paint.a});
        }
        EXPECT_EQ(vertices.size(), mesh.positions.size()) << "a vertex drawn twice in " << part;
        if (smooth) continue;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
            const Vec3 face = glm::normalize(
                glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]));
            // A rough face is not quite plane: its triangles lean a little from the normal that lights it.
            EXPECT_GT(glm::dot(mesh.normals[c], face), 0.99f) << part << " triangle " << i / 3;
            for (const uint32_t corner : {a, b}) {
                EXPECT_EQ(mesh.normals[corner], mesh.normals[c]) << part << " triangle " << i / 3;
                EXPECT_EQ(mesh.paint[corner], mesh.paint[c]) << part << " triangle " << i / 3;
            }
        }
    }
}

// A coarse mesh gives up only what lies within its stray of the full one.
TEST(MeshGenerator, ACoarseMeshLeavesOutOnlyWhatIsSmallerThanItsStray) {
    constexpr float kStray = 0.02f;
    struct Case {
        const char* part;
        bool keepsAll;
    };
    const Case cases[] = {
        {R"({"ball": 1, "sides": 8})", true},
        {R"({"lathe": [[0.03, 0], [0.03, 1]], "sides": 8})", false},
        {R"({"limb": [[0, 0.5], [1, 0.5]], "bone": "upper", "to": "lower", "sides": 8})", true},
        {R"({"loft": [[0, 0, 0, 0.03], [0, 1, 0, 0.02]], "sides": 8})", false},
        {R"({"horn": [1, 0.02, 0], "sides": 6})", false},
        {R"({"horn": [1, 0.02, 0], "sides": 6, "size": 20})", true},
        {R"({"lathe": [[2, 0], [2, 1]], "sides": 10, "arc": [-90, 90]})", true},
        {R"({"lathe": [[0.04, 0], [0.04, 1]], "sides": 10, "arc": [-90, 90]})", false},
        {R"({"box": [1, 1, 1], "bevel": 0.1})", true},
        {R"({"box": [1, 1, 1], "bevel": 0.01})", false},
        {R"({"outline": [[0, 0], [0, 1], [1, 1], [1, 0]], "bevel": 0.01})", false},
        // Small, but an eye or a nose tells a face.
        {R"({"box": [0.03, 0.03, 0.03]})", true},
    };
    const std::string bones = R"({"upper": {"at": [0, 1, 0]}, "lower": {"parent": "upper", "at": [0, 1, 0]}})";
    for (const auto& [part, keepsAll] : cases) {
        ModelSource source;
        source.settings.layers = {Json::Parse("{}", "settings")};
        source.bones.AddMembers(Json::Parse(bones, "bones"));
        source.parts.Add("part", Json::Parse(part, "sample.json"));
        const Armature armature(source);
        const int full = GenerateMesh(source, armature).TriangleCount();
        const int coarse = GenerateMesh(source, armature, kStray).TriangleCount();
        if (keepsAll) {
            EXPECT_EQ(coarse, full) << part;
        } else {
            EXPECT_LT(coarse, full * 3 / 4) << part;
        }
    }
}

// A bolder stray thins out what is bulky, while a tail or a blade keeps the outline that the smaller stray gives it.
TEST(MeshGenerator, AThinPartKeepsItsOutlineWhereBulkyOnesGrowCoarser) {
    constexpr float kBold = 0.12f, kThin = 0.05f;
    const std::pair<const char*, bool> cases[] = {
        {R"({"ball": 0.4, "sides": 12})", false},
        {R"({"lathe": [[0.5, 0], [0.55, 0.4], [0.5, 0.8]], "sides": 12})", false},
        {R"({"loft": [[0, 0, 0, 0.08], [0, 0.3, -0.2, 0.05], [0, 0.6, -0.3, 0.02]], "sides": 8})", true},
        {R"({"horn": [0.8, 0.06, -40], "sides": 6})", true},
    };
    for (const auto& [part, thin] : cases) {
        const int bold = MeshOf(part, "{}", kBold).TriangleCount();
        const int careful = MeshOf(part, "{}", kThin).TriangleCount();
        ASSERT_LT(bold, careful) << part;
        EXPECT_EQ(MeshOf(part, "{}", kBold, kThin).TriangleCount(), thin ? careful : bold) << part;
    }
}

// Merging corners keeps a part's size and its colours' borders; a part as plain as a box keeps every face.
TEST(MeshGenerator, SimplifyingMergesOnlyWhatKeepsTheShape) {
    struct Case {
        const char* part;
        bool merges;
    };
    const Case cases[] = {
        {R"({"lathe": [[0.3, 0], [0.32, 0.1], [0.33, 0.2], [0.32, 0.3], [0.3, 0.4]], "sides": 16})", true},
        {R"({"loft": [[0, 0, 0, 0.1, "#ff0000"], [0, 0.1, 0, 0.11], [0, 0.2, 0, 0.1, "#0000ff"], [0, 0.3, 0, 0.1]],
             "sides": 12})",
         true},
        // Thin as a blade: merging would flatten it.
        {R"({"lathe": [[0.001, 0], [0.002, 0.5], [0.001, 1]], "sides": 6})", false},
        {R"({"box": [0.03, 0.03, 0.03]})", false},
    };
    constexpr float kStray = 0.01f;
    for (const auto& [part, merges] : cases) {
        const Mesh whole = MeshOf(part);
        Shape shape = ReadShape(Json::Parse(part, "sample.json"), Armature(ModelSource()));
        const std::set<std::string> colors = [&] {
            std::set<std::string> found;
            for (const Shape::Face& face : shape.faces) found.insert(face.color);
            return found;
        }();
        const size_t faces = shape.faces.size();
        size_t triangles = 0;
        for (const Shape::Face& face : shape.faces) triangles += face.corners.size() - 2;
        Simplify(shape, kStray);
        if (!merges) {
            EXPECT_EQ(shape.faces.size(), faces) << part;
            continue;
        }
        Mesh merged;
        for (const Shape::Face& face : shape.faces) {
            for (const int corner : face.corners) merged.positions.push_back(shape.points[corner].position);
        }
        EXPECT_LT(merged.positions.size(), 3 * triangles) << part;
        const Vec3 lost = whole.LocalBounds().Size() - merged.LocalBounds().Size();
        EXPECT_LE(std::max({lost.x, lost.y, lost.z}), kStray) << part;
        std::set<std::string> kept;
        for (const Shape::Face& face : shape.faces) kept.insert(face.color);
        EXPECT_EQ(kept, colors) << part;
    }
}

TEST(MeshGenerator, FaultsNameFileAndKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"box": [1, 1, 1], "colour": "#ffffff"})", "colour"},
        {R"({"box": [1, 1, 1], "color": "mauve"})", "mauve"},
        {R"({"box": [1, 1, 1], "color": "a", "palette": {"a": "a*2"}})", "not a colour"},
        {R"({"box": [1, 1, 1], "bone": "tail"})", "tail"},
        {R"({"lathe": [[1, 0], [1]]})", "lathe[1]"},
        {R"({"ball": 1, "sides": 0})", "sides"},
    };
    for (const auto& [part, named] : cases) {
        try {
            MeshOf(part);
            ADD_FAILURE() << part;
        } catch (const DataError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("sample.json")) << error.what();
            EXPECT_NE(std::string_view(error.what()).find(named), std::string_view::npos) << error.what();
        }
    }
}

using ModelTest = WorldTest;

TEST_F(ModelTest, AMissingModelIsAnErrorButLeavesAWorkingCharacter) {
    Log::Capture log;
    AttachCharacter(Entity::Create("Ghost"), "nowhere/ghost").SetInteger("state", 10);
    world.Run(0.1f);
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors[0].find("nowhere/ghost"), std::string::npos);
}

TEST_F(ModelTest, ARunningFootStaysWhereItLanded) {
    constexpr float kGroundSpeed = 3.5f, kStep = 0.02f;
    Entity& runner = Entity::Create("Runner");
    Animator& animator = AttachCharacter(runner, "enemies/Enemy_Skeleton01");
    const int foot = LoadModel("enemies/Enemy_Skeleton01").skeleton->Find("footR");
    const auto footNow = [&] { return runner.GetInChildren<Rig>()->Frames()[foot].position; };

    animator.SetInteger("state", 10);
    animator.Advance(0.36f);
    const Vec3 landed = footNow();
    for (int i = 1; i <= 6; ++i) {
        animator.Advance(kStep);
        EXPECT_LT(Distance(footNow() + kForward * (kGroundSpeed * kStep * i), landed), 0.02f) << "step " << i;
    }
}

// Every enemy and ally with such a clip, posed `seconds` into it; `look` sees each.
void PoseEveryKind(const char* clip, const std::function<void(const std::string&, Entity&, float)>& look,
                   std::initializer_list<float> seconds) {
    for (const std::string& name : ListAssets("models")) {
        if (!name.starts_with("enemies/") && !name.starts_with("allies/")) continue;
        const std::shared_ptr<const Controller> controller = LoadModel(name).controller;
        if (!controller || !controller->FindClip(clip)) continue;
        Entity& body = Entity::Create("Body");
        Animator& animator = AttachCharacter(body, name);
        animator.Advance(1);
        // Entered twice, so that the cross-fade starts from the clip's own first pose.
        animator.Play(clip);
        animator.Advance(0.2f);
        animator.Play(clip);
        float played = 0;
        for (float moment : seconds) {
            animator.Advance(moment - played);
            played = moment;
            look(name, body, moment);
        }
        body.DestroyNow();
    }
}

constexpr float kInTheFloor = 0.05f;  // metres: what the floor may hide of a body without the player seeing it

// A fallen body lies on the floor: no part of it sinks into the stone, where the floor would cut off a back, a gun or
// a robe, and it is not held up in the air on a stiff tail, a hem, a lock of hair or a weapon.
TEST_F(ModelTest, AFallenBodyRestsOnTheFloor) {
    int checked = 0;
    PoseEveryKind("death",
                  [&](const std::string& name, Entity& body, float) {
                      EXPECT_NEAR(PosedBounds(body).min.y, 0, kInTheFloor) << name;
                      constexpr std::array<std::string_view, 3> kTrunk{"hips", "chest", "belly"};
                      EXPECT_LT(FindLowestPart(body, kTrunk).y, 0.35f) << name << ": its trunk in the air";
                      ++checked;
                  },
                  {4});
    EXPECT_GT(checked, 40);
}

// Every clip of every enemy, ally and hero's costume but its death, each posed at 13 moments through it; `look` sees
// each.
void PoseEveryClip(const std::function<void(const std::string&, const std::string&, Entity&)>& look) {
    constexpr int kMoments = 13;
    for (const std::string& name : ListAssets("models")) {
        // Every costume plays the hero's one set of clips.
        const bool hero = name.starts_with("hero/costume_");
        if (!name.starts_with("enemies/") && !name.starts_with("allies/") && !hero) continue;
        const std::string clips = hero ? "hero/moves" : name;
        const std::shared_ptr<const Controller> controller = LoadModel(clips).controller;
        if (!controller) continue;
        std::set<const Clip*> posed;
        for (const ControllerState& state : controller->states) {
            if (!state.clip || state.clip->name == "death" || !posed.insert(state.clip.get()).second) continue;
            Entity& body = Entity::Create("Body");
            AttachModel(body.AddChild("Model"), name);
            Animator& animator = AddAnimator(body, clips);
            animator.Advance(1);
            animator.Play(state.name);
            animator.Advance(std::min(state.fadeSeconds, state.clip->length / 2));
            animator.Play(state.name);
            for (int i = 0; i < kMoments; ++i) {
                animator.Advance(state.clip->length / kMoments);
                look(name, state.clip->name, body);
            }
            body.DestroyNow();
        }
    }
}

// Feet, fists and what they hold, heads, robes and tails meet the floor and do not pass through it, as a body stands,
// runs, strikes, casts and flinches; those that hover at rest may hover as they run. A blow may strike the floor, a
// planted foot may press on it, neither cuts into it.
TEST_F(ModelTest, ABodyKeepsToTheFloorAsItMoves) {
    constexpr float kThroughTheFloor = -0.08f;
    std::map<std::pair<std::string, std::string>, LowestPart> lowest;
    PoseEveryClip([&](const std::string& name, const std::string& clip, Entity& body) {
        LowestPart& seen = lowest[{name, clip}];
        if (const float y = PosedBounds(body).min.y; y < seen.y) seen = {y, FindLowestPart(body).bone};
    });
    int runners = 0;
    for (const auto& [kindAndClip, seen] : lowest) {
        const auto& [name, clip] = kindAndClip;
        // A body that play holds up in the air (the drone) is centred on its origin, and stands on no floor.
        const auto idle = lowest.find({name, "idle"});
        if (idle != lowest.end() && idle->second.y < kThroughTheFloor) continue;
        EXPECT_GT(seen.y, kThroughTheFloor) << name << "'s " << seen.bone << " goes through the floor in " << clip;
        if (clip != "run") continue;
        ++runners;
        if (idle != lowest.end() && idle->second.y > kInTheFloor) continue;
        EXPECT_LT(seen.y, kInTheFloor) << name << " glides above the floor";
    }
    EXPECT_GT(runners, 40);
}

const char* const kCharacters[] = {"hero/man", "allies/knight", "enemies/Enemy_HellHound", "enemies/Enemy_FlyingGolem"};

// The coarse mesh plays the same clips on the same bones, with far fewer vertices.
TEST_F(ModelTest, ACoarseMeshHasTheSameBonesAndAFractionOfTheVertices) {
    const auto bonesOf = [](const Mesh& mesh) {
        std::set<int> bones;
        for (const BoneWeight& weight : mesh.weights) bones.insert({weight.bones[0], weight.bones[1]});
        return bones;
    };
    for (const char* name : kCharacters) {
        const Model& model = LoadModel(name);
        ASSERT_TRUE(model.coarse) << name;
        const Mesh& full = *model.mesh;
        const Mesh& coarse = *model.coarse;
        EXPECT_TRUE(coarse.flat && !full.flat) << name;
        EXPECT_LE(coarse.TriangleCount(), full.TriangleCount()) << name;
        EXPECT_LT(coarse.positions.size(), full.positions.size() / 2) << name;
        EXPECT_EQ(bonesOf(coarse), bonesOf(full)) << name;
        const Vec3 grown = coarse.LocalBounds().Size() - full.LocalBounds().Size();
        EXPECT_LT(std::max({std::abs(grown.x), std::abs(grown.y), std::abs(grown.z)}), 0.1f) << name;
        ASSERT_TRUE(model.crowd) << name;
        EXPECT_TRUE(model.crowd->flat) << name;
        EXPECT_EQ(bonesOf(*model.crowd), bonesOf(full)) << name;
    }
    EXPECT_FALSE(LoadModel("props/barrel").coarse);
    EXPECT_FALSE(LoadModel("props/barrel").crowd);
}

// The coins that lie about an arena by the hundred are drawn small from a model of their own, which keeps their size,
// faces lit as a whole and the look from above with far fewer triangles; only the underside, hidden as it lies,
// is plainer.
TEST_F(ModelTest, ACoinHasACoarseModelOfItsOwnSize) {
    const Model& coin = LoadModel("loot/coin");
    ASSERT_TRUE(coin.coarse);
    EXPECT_TRUE(coin.coarse->flat);
    EXPECT_LE(coin.coarse->TriangleCount() * 2, coin.mesh->TriangleCount());
    const Bounds full = coin.mesh->LocalBounds(), coarse = coin.coarse->LocalBounds();
    EXPECT_LT(glm::distance(Vec2(full.Size().x, full.Size().z), Vec2(coarse.Size().x, coarse.Size().z)), 1e-3f);
    EXPECT_NEAR(coarse.max.y, full.max.y, 0.01f) << "its face up as high";
    EXPECT_NEAR(coarse.min.y, full.min.y, 0.021f) << "and its underside about as deep";
}

// Drawn flat, each triangle takes the light of its last corner: that corner must bear the normal and paint that the
// full mesh gives the same corner of the same triangle.
TEST_F(ModelTest, EachTriangleOfAFlatMeshEndsOnACornerLitAsItsFace) {
    using Corners = std::array<Vec3, 3>;
    const auto key = [](Corners corners) {
        const auto lowest = std::ranges::min_element(
            corners, [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
        std::ranges::rotate(corners, lowest);
        return std::vector<float>{corners[0].x, corners[0].y, corners[0].z, corners[1].x, corners[1].y,
                                  corners[1].z, corners[2].x, corners[2].y, corners[2].z};
    };
    for (const char* name : kCharacters) {
        const ModelSource source = ModelSource::Load(name);
        const Armature armature(source);
        const Mesh full = GenerateMesh(source, armature);
        // A stray so small that nearly the same triangles are made: only flat stretches merge corners.
        const Mesh flat = GenerateMesh(source, armature, 1e-6f);
        int matched = 0;

        std::map<std::vector<float>, std::vector<uint32_t>> fullTriangles;
        for (size_t i = 0; i < full.indices.size(); i += 3) {
            const auto at = [&](int k) { return full.positions[full.indices[i + k]]; };
            fullTriangles[key({at(0), at(1), at(2)})].assign(full.indices.begin() + i, full.indices.begin() + i + 3);
        }
        for (size_t i = 0; i < flat.indices.size(); i += 3) {
            const auto at = [&](int k) { return flat.positions[flat.indices[i + k]]; };
            const auto found = fullTriangles.find(key({at(0), at(1), at(2)}));
            if (found == fullTriangles.end()) continue;
            ++matched;
            const uint32_t last = flat.indices[i + 2];
            const uint32_t same =
                *std::ranges::find_if(found->second, [&](uint32_t v) { return full.positions[v] == at(2); });
            EXPECT_GT(glm::dot(flat.normals[last], full.normals[same]), 0.9999f) << name << " triangle " << i / 3;
            EXPECT_EQ(flat.paint[last], full.paint[same]) << name << " triangle " << i / 3;
        }
        EXPECT_GT(matched, flat.TriangleCount() * 9 / 10) << name;
    }
}

// Seen small, a crowd of monsters costs the drawing thread mostly its triangles.
TEST_F(ModelTest, CoarseMonstersSpendAFractionOfTheTrianglesAndKeepTheirSize) {
    int full = 0, coarse = 0, crowd = 0;
    for (const std::string& kind : ListAssets("models/enemies")) {
        const Model& model = LoadModel("enemies/" + kind);
        ASSERT_TRUE(model.coarse && model.crowd) << kind;
        full += model.mesh->TriangleCount();
        coarse += model.coarse->TriangleCount();
        crowd += model.crowd->TriangleCount();
        for (const auto& [smaller, most] : {std::pair(model.coarse.get(), 0.1f), std::pair(model.crowd.get(), 0.15f)}) {
            const Vec3 lost = model.mesh->LocalBounds().Size() - smaller->LocalBounds().Size();
            EXPECT_LT(std::max({lost.x, lost.y, lost.z}), most) << smaller->name;
        }
    }
    EXPECT_LT(coarse, full * 3 / 4);
    EXPECT_LT(crowd, coarse * 17 / 20);
}

}  // namespace
}  // namespace ember
