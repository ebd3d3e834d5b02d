#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "content/world/level_look.h"
#include "content/world/themes.h"
#include "content/world/world.h"
#include "dev/driver.h"
#include "dev/level_tour.h"
#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/dungeon/dungeon.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/entity.h"
#include "platform/scene/layers.h"
#include "platform/scene/template.h"

namespace ember {
namespace {

// The things that stand about by the walls and in the corners of each dungeon: in a passage, or on the tiles just
// inside a doorway, they stand on the very line that a player walks between rooms. A `Pillar` marker lies on the
// corner of the tile beside a doorway, so what stands there must stand wholly on the room's side of it.
struct StandingProps {
    const char* dungeon;
    std::set<std::string> props;
};

const StandingProps kStandingProps[]{
    {"OldCellars",
     {"barrel", "barrel_stack", "cask", "sacks", "shelves", "table", "lantern_post", "column", "Crate", "Jar"}},
    {"BoneCrypt", {"column", "column_broken", "brazier", "tomb"}},
    {"MossRuins", {"column", "column_broken", "column_fallen"}},
    {"FrozenHalls", {"column", "column_broken", "ice_spire"}},
    {"EmberForge", {"anvil", "brazier", "column", "crucible"}},
    {"SunkenTomb", {"obelisk", "column_broken", "brazier", "urns", "tomb"}},
    {"CrystalMine", {"lantern_post", "crystals", "mine_cart"}},
    {"DrownedVaults", {"column", "column_broken", "lantern_post", "barrel", "sacks"}},
    {"AbyssTemple", {"rune_stone", "brazier"}},
};

std::string Where(const GridTile& tile) {
    return tile.kind == CellKind::Room ? "a doorway" : "a passage";
}

// The ground that a prop takes: the corners of what stops walkers, or its foot if nothing does.
std::vector<Vec3> Footprint(const Entity& prop) {
    // Touching a tile's edge is not standing on it.
    constexpr float kInset = 0.05f;
    std::vector<Vec3> points;
    for (const auto& box : prop.GetAllInChildren<BoxCollider>()) {
        if (box->IsTrigger()) continue;
        const Vec3 half = box->Size() / 2.0f - kInset;
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
            points.push_back(box->GetEntity().ToWorld(box->Center() + Vec3(corner.x * half.x, 0, corner.y * half.z)));
    }
    if (points.empty()) points.push_back(prop.Position());
    return points;
}

void PrintTo(const StandingProps& standing, std::ostream* out) {
    *out << standing.dungeon;
}

class DungeonProps : public testing::TestWithParam<StandingProps> {};

// Builds that many floors of the dungeon, from seed 1 on, and hands each to `each` with its seed.
template <class Each>
void ForEachFloor(const std::string& name, std::uint32_t floors, Each each) {
    Driver driver{{.emptyScene = true}};
    OpenGameScene(driver);
    Entity& root = Instantiate(LoadTemplate("Dungeons/" + name));
    Dungeon& dungeon = *root.Get<Dungeon>();
    dungeon.propParent = root.AddChild("Props");
    for (std::uint32_t seed = 1; seed <= floors; ++seed) {
        dungeon.config.seed = seed;
        dungeon.Build();
        Physics::SyncPoses();
        each(dungeon, seed);
    }
}

TEST_P(DungeonProps, LeaveThePassagesAndTheTilesInsideTheDoorwaysFree) {
    const StandingProps& standing = GetParam();
    std::vector<std::string> inTheWay;
    std::set<std::string> seen;
    ForEachFloor(standing.dungeon, 40, [&](const Dungeon& dungeon, std::uint32_t seed) {
        const GridModel& grid = *AsGrid(dungeon.ActiveModel());
        for (const auto& prop : dungeon.Props()) {
            if (!standing.props.contains(prop->Name())) continue;
            seen.insert(prop->Name());
            for (const Vec3& point : Footprint(*prop)) {
                const GridTile tile = grid.TileUnder(point - dungeon.Position());
                // Off the floor, as beyond the walls, it is in nobody's way.
                if (!tile.IsFloor() || (tile.kind == CellKind::Room && !tile.containsDoor)) continue;
                const Vec3 at = prop->Position() - dungeon.Position();
                inTheWay.push_back(
                    fmt::format("seed {}: {} at {:.1f},{:.1f} in {}", seed, prop->Name(), at.x, at.z, Where(tile)));
                break;
            }
        }
    });
    EXPECT_EQ(seen, standing.props);
    EXPECT_TRUE(inTheWay.empty()) << inTheWay.size() << " in the way:\n"
                                  << fmt::format("{}", fmt::join(inTheWay, "\n"));
}

// What stands a little way off a wall, as a mine cart on its rails does, leaves a lane behind it that a walker sliding
// along the wall goes into. A lane barely as wide as the body catches it: the rock walls are laid a few degrees off
// their line, and where the lane ends at a stairwell's wall the body is wedged there. So the lane is either too narrow
// to enter or wide enough to walk through with room to spare.
TEST(DungeonProps, LeaveTheLaneBehindThemEitherShutOrRoomy) {
    constexpr float kBody = 0.9f, kSpare = 0.2f, kMiddleHeight = 1.15f;
    std::vector<std::string> tight;
    int carts = 0;
    ForEachFloor("CrystalMine", 12, [&](const Dungeon& dungeon, std::uint32_t seed) {
        for (const auto& prop : dungeon.Props()) {
            if (prop->Name() != "mine_cart") continue;
            ++carts;
            for (const auto& box : prop->GetAllInChildren<BoxCollider>()) {
                if (box->IsTrigger()) continue;
                const Entity& holder = box->GetEntity();
                // The cart's short side faces the wall; its lane is felt from both ends and the middle of its back.
                const Vec3 back = Normalized(Flat(holder.Forward()));
                const Vec3 along = Vec3(-back.z, 0, back.x);
                const float depth = std::min(box->Size().x, box->Size().z) / 2,
                            length = std::max(box->Size().x, box->Size().z) / 2;
                const Vec3 middle = holder.ToWorld(box->Center());
                float lane = 1e9f;
                for (const float end : {-0.9f, 0.0f, 0.9f}) {
                    const Vec3 from =
                        Vec3(middle.x, prop->Position().y + kMiddleHeight, middle.z) + along * (end * length);
                    if (const auto hit = Physics::Raycast(from, back, depth + 3, MaskOf({"Wall"})))
                        lane = std::min(lane, hit->distance - depth);
                }
                if (lane >= kBody && lane < kBody + kSpare) {
                    const Vec3 at = prop->Position() - dungeon.Position();
                    tight.push_back(
                        fmt::format("seed {}: cart at {:.1f},{:.1f} leaves {:.2f} m", seed, at.x, at.z, lane));
                }
                break;  // the cart's one solid
            }
        }
    });
    EXPECT_GT(carts, 0);
    EXPECT_TRUE(tight.empty()) << tight.size() << " lanes barely as wide as the body:\n"
                               << fmt::format("{}", fmt::join(tight, "\n"));
}

// The corners of a prop's solid at the body's height, seen from above.
std::array<Vec2, 4> Outline(const BoxCollider& box) {
    const Vec3 half = box.Size() / 2.0f;
    std::array<Vec2, 4> corners{};
    int i = 0;
    for (const Vec2& sign : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        const Vec3 corner = box.GetEntity().ToWorld(box.Center() + Vec3(sign.x * half.x, 0, sign.y * half.z));
        corners[i++] = {corner.x, corner.z};
    }
    return corners;
}

float FromSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = std::clamp(glm::dot(point - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(point - (a + ab * t));
}

// The gap between two outlines that do not overlap.
float Gap(const std::array<Vec2, 4>& one, const std::array<Vec2, 4>& other) {
    float gap = 1e9f;
    for (int i = 0; i < 4; ++i) {
        for (const Vec2& point : one) gap = std::min(gap, FromSegment(point, other[i], other[(i + 1) % 4]));
        for (const Vec2& point : other) gap = std::min(gap, FromSegment(point, one[i], one[(i + 1) % 4]));
    }
    return gap;
}

// The outline drawn on along its longer side by `by` at both ends.
std::array<Vec2, 4> Lengthened(std::array<Vec2, 4> outline, float by) {
    const Vec2 middle = (outline[0] + outline[2]) / 2.0f, side = outline[1] - outline[0], end = outline[2] - outline[1];
    const Vec2 along = glm::normalize(glm::length(side) > glm::length(end) ? side : end);
    for (Vec2& corner : outline) corner += along * (glm::dot(corner - middle, along) > 0 ? by : -by);
    return outline;
}

// Two props that stand apart a little narrower than the body leave a pocket between them that the body, pressed on,
// squeezes into and is held in, as it is between a prop and a wall: a lantern post by a room's corner and the end of a
// cart on the rails beside it. A prop along a wall, as a snow drift, stands in the way of a walker sliding along that
// wall, who halts at its end and steps out past its face there: what stands within a body's width beyond that end
// narrows the step out as it would a lane along the drift. So two props stand either close or a body's width apart,
// and a prop along a wall counts as a body's width longer at both ends.
struct PropGaps {
    const char* dungeon;
    std::set<std::string> standing, alongWalls;
};

const PropGaps kPropGaps[]{
    {"CrystalMine", {"lantern_post", "mine_cart", "crystals"}, {}},
    {"FrozenHalls", {"chest_Small", "chest_Medium"}, {"snowdrift_wall"}},
};

void PrintTo(const PropGaps& gaps, std::ostream* out) {
    *out << gaps.dungeon;
}

class PropGapsIn : public testing::TestWithParam<PropGaps> {};

TEST_P(PropGapsIn, LeaveTheGapBetweenTwoPropsEitherShutOrWide) {
    constexpr float kShut = 0.7f, kBody = 0.9f;
    const PropGaps& props = GetParam();
    std::vector<std::string> tight;
    std::set<std::string> seen;
    ForEachFloor(props.dungeon, 12, [&](const Dungeon& dungeon, std::uint32_t seed) {
        struct Placed {
            const Entity* prop;
            bool alongWall;
            std::array<Vec2, 4> outline;
        };
        std::vector<Placed> placed;
        for (const auto& prop : dungeon.Props()) {
            const bool alongWall = props.alongWalls.contains(prop->Name());
            if (!alongWall && !props.standing.contains(prop->Name())) continue;
            for (const auto& box : prop->GetAllInChildren<BoxCollider>()) {
                if (box->IsTrigger()) continue;
                placed.push_back({prop.Get(), alongWall, alongWall ? Lengthened(Outline(*box), kBody) : Outline(*box)});
                seen.insert(prop->Name());
                break;  // the prop's one solid
            }
        }
        for (std::size_t i = 0; i < placed.size(); ++i) {
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                // Drifts along one wall lie end to end; they are one bank to a walker.
                if (placed[i].alongWall && placed[j].alongWall) continue;
                const float gap = Gap(placed[i].outline, placed[j].outline);
                if (gap < kShut || gap >= kBody) continue;
                const Vec3 at = placed[i].prop->Position() - dungeon.Position();
                tight.push_back(fmt::format("seed {}: {} at {:.1f},{:.1f} and {} {:.2f} m apart", seed,
                                            placed[i].prop->Name(), at.x, at.z, placed[j].prop->Name(), gap));
            }
        }
    });
    std::set<std::string> named = props.standing;
    named.insert(props.alongWalls.begin(), props.alongWalls.end());
    EXPECT_EQ(seen, named);
    EXPECT_TRUE(tight.empty()) << tight.size() << " gaps a little narrower than the body:\n"
                               << fmt::format("{}", fmt::join(tight, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Dungeons, PropGapsIn, testing::ValuesIn(kPropGaps),
                         [](const auto& info) { return std::string(info.param.dungeon); });

// Every dungeon is in the table.
TEST(DungeonProps, TableNamesEveryDungeon) {
    std::set<std::string> named;
    for (const StandingProps& standing : kStandingProps) named.insert(standing.dungeon);
    EXPECT_EQ(named, std::set<std::string>(kDungeons.begin(), kDungeons.end()));
}

INSTANTIATE_TEST_SUITE_P(EveryDungeon, DungeonProps, testing::ValuesIn(kStandingProps),
                         [](const auto& info) { return std::string(info.param.dungeon); });

std::vector<std::string> PropNames(const ThemeEntry& entry) {
    std::vector<std::string> names;
    for (const ThemeProp& prop : entry.props) names.push_back(prop.what.Name());
    return names;
}

// Ember Forge's walls are the masonry with hearths for its niches: the rest must follow every change to the masonry.
TEST(Themes, ASwapPutsOnePropInAnothersPlaceAndKeepsTheRestOfTheTheme) {
    Driver driver{{.emptyScene = true}};
    const auto look = std::make_shared<const LevelLook>(LoadAsset("dungeons/floors/EmberForge.json")["look"]);
    const ThemePtr masonry = LoadTheme(Json::Parse(R"("masonry")", "test"), look);
    const ThemePtr forge =
        LoadTheme(Json::Parse(R"({"theme": "masonry", "swap": {"wall_arched": "forge_niche"}})", "test"), look);
    ASSERT_EQ(forge->entries.size(), masonry->entries.size());
    int swapped = 0;
    for (std::size_t i = 0; i < masonry->entries.size(); ++i) {
        const ThemeEntry& was = masonry->entries[i];
        const ThemeEntry& is = forge->entries[i];
        std::vector<std::string> expected = PropNames(was);
        for (std::string& name : expected) {
            if (name == "wall_arched") name = "forge_niche", ++swapped;
        }
        EXPECT_EQ(PropNames(is), expected) << "entry " << i;
        EXPECT_EQ(is.markers, was.markers) << "entry " << i;
        EXPECT_EQ(is.offset, was.offset) << "entry " << i;
        EXPECT_EQ(is.consumes, was.consumes) << "entry " << i;
        EXPECT_EQ(is.selection.size(), was.selection.size()) << "entry " << i;
    }
    EXPECT_GT(swapped, 0);

    // A swap that matches nothing, or a mistyped key, is an error in the file and not a quiet no-op.
    for (const char* wrong : {R"({"theme": "masonry", "swap": {"wall_arch": "forge_niche"}})",
                              R"({"theme": "masonry", "swaps": {"wall_arched": "forge_niche"}})",
                              R"({"theme": "masonry", "swap": ["wall_arched", "forge_niche"]})"}) {
        EXPECT_THROW(LoadTheme(Json::Parse(wrong, "test"), look), DataError) << wrong;
    }
}

}  // namespace
}  // namespace ember
