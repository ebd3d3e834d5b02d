/*
 * Checks the rules that decide whether a theme entry is placed at a marker and how it is shifted
 * or turned, and then the placing of treasure rooms in whole dungeons. The rule tests share one
 * small hand-built grid, and `Accepts` and `Apply` feed it to a rule together with the fixture's
 * entry, random stream and result fields. The last test leaves that grid aside and builds real
 * floors from seeds.
 */
#include "game/layout/override_volume.h"
#include "game/layout/room_mid_emitter.h"
#include "game/layout/selection_rules.h"
#include "game/layout/transform_rules.h"
#include "platform/dungeon/random_stream.h"
#include "platform/scene/scenes.h"
#include "support/world_test.h"

namespace ember {
namespace {

class LayoutRulesTest : public WorldTest {
protected:
    // A raised room with a door to a corridor, whose first tile is a stair.
    void SetUp() override {
        // The room covers tiles 0 to 3 in x and z at height 2; the corridor runs on from x = 4 at
        // height 1. Both cells come first because the link, door and stair refer to their ids.
        room = grid.AddCell(CellKind::Room, {{0, 2, 0}, {4, 1, 4}});
        corridor = grid.AddCell(CellKind::Corridor, {{4, 1, 1}, {3, 1, 1}});
        grid.Link(room, corridor);
        grid.AddDoor({room, corridor, {{3, 2, 1}, {1, 1, 1}}, {1, 0, 0}});
        grid.AddStair({corridor, room, {{4, 1, 1}, {1, 1, 1}}, {-1, 0, 0}});
    }

    // Tiles are 3 wide, so tile 2 has its centre at 7.5. The tile's y is 0 even for the raised
    // room, so a rule has to find the tile by x and z.
    static Marker At(int x, int z, int cell = 0, float yaw = 0) {
        return {"", ComposeMatrix({x * 3 + 1.5f, 0.5f, z * 3 + 1.5f}, Euler(0, yaw, 0), kOne), {x, 0, z}, cell};
    }

    bool Accepts(const SelectionRule& rule, const Marker& marker) {
        return rule.CanSelect(marker, entry, marker.transform, model, random);
    }

    // The results stay in the fixture until the next call, so a later check can tell whether a
    // rule overwrote them.
    void Apply(const TransformRule& rule, const Marker& marker) {
        rule.GetTransform(marker, model, marker.transform, random, position, rotation, scale);
    }

    GridModel grid;
    // Kept apart from `grid` so that a test can set it to null and ask a rule without a model.
    const DungeonModel* model = &grid;
    int room = 0;
    int corridor = 0;
    ThemeEntry entry;
    RandomStream random{1};
    Vec3 position, scale;
    Quat rotation;
};

TEST_F(LayoutRulesTest, EachFacingRuleTakesItsOwnPairOfDirections) {
    // X toward +X, +Z, -X and -Z.
    const auto taken = [&](const SelectionRule& rule) {
        std::string answers;
        // One letter for each direction, in the order above: "yy--" means taken toward +X and +Z
        // only.
        for (float yaw : {0, -90, 180, 90}) answers += Accepts(rule, At(0, 0, room, yaw)) ? 'y' : '-';
        return answers;
    };
    EXPECT_EQ(taken(NonStairTileSelectorRule()), "yy--");
    EXPECT_EQ(taken(NonViewBlockingSelectionRule2()), "-yy-");
    EXPECT_EQ(taken(NonViewBlockingSelectionRule_ARPG()), "yy--");
    EXPECT_EQ(taken(ReverceNonViewBlockingSelectionRule()), "--yy");
    EXPECT_EQ(taken(ReverseNonViewBlockingSelectionRule()), "y--y");
    // Halfway between +X and +Z still counts as facing that pair.
    EXPECT_TRUE(Accepts(NonViewBlockingSelectionRule_ARPG(), At(0, 0, room, -45)));

    // Zero affinity shuts off the first of these rules in every direction, while the second pays
    // no heed to it.
    entry.affinity = 0;
    EXPECT_EQ(taken(NonViewBlockingSelectionRule_ARPG()), "----");
    EXPECT_EQ(taken(NonViewBlockingSelectionRule2()), "-yy-");
}

TEST_F(LayoutRulesTest, GridRulesReadTheTileAndRefuseWithoutAGrid) {
    // The tile sums are 0 and -1. In C++ -1 % 2 is -1, so a check for odd tiles that compares with
    // 1 would miss the second.
    EXPECT_TRUE(Accepts(AlternateSelectionRule(), At(-1, 1)));
    EXPECT_FALSE(Accepts(AlternateSelectionRule(), At(-1, 0)));
    EXPECT_TRUE(Accepts(RoomSelectionRule(), At(0, 0, room)));
    // The tile is the room's but the cell id is the corridor's: this rule goes by the id, and an
    // unknown id is refused.
    EXPECT_FALSE(Accepts(RoomSelectionRule(), At(0, 0, corridor)));
    EXPECT_FALSE(Accepts(RoomSelectionRule(), At(0, 0, 99)));
    EXPECT_TRUE(Accepts(NonDoorTileSelectionRule(), At(2, 1)));
    EXPECT_FALSE(Accepts(NonDoorTileSelectionRule(), At(3, 1)));
    // The marker has yaw 0, a direction this rule takes, so the stair alone causes the refusal.
    EXPECT_FALSE(Accepts(NonStairTileSelectorRule(), At(4, 1)));

    model = nullptr;
    EXPECT_FALSE(Accepts(NonDoorTileSelectionRule(), At(2, 1)));
    EXPECT_FALSE(Accepts(NonStairTileSelectorRule(), At(2, 1)));
}

TEST_F(LayoutRulesTest, ModelTransformsKeepTheBaseResultWhenTheModelHasNoAnswer) {
    Apply(ClampToGroundTransformRule(), At(1, 1, room));
    // The result is an offset from the marker: from 0.5 up to the room's floor at 2 is 1.5.
    EXPECT_EQ(position, Vec3(0, 1.5f, 0));
    // A tile outside the room, then a cell that does not exist. The 1.5 left by the call before
    // must give way to zero.
    for (const Marker& marker : {At(9, 9, room), At(1, 1, 99)}) {
        Apply(ClampToGroundTransformRule(), marker);
        EXPECT_EQ(position, kZero);
    }
    Apply(DoorLookatTransformRule(), At(1, 1, room));
    EXPECT_NEAR(ToEuler(rotation).y, 60, 0.01f);
    model = nullptr;
    Apply(DoorLookatTransformRule(), At(1, 1, room));
    EXPECT_EQ(rotation, kNoRotation);
}

TEST_F(LayoutRulesTest, ScatterRulesDrawInAFixedOrder) {
    // The copy starts in the same state and is drawn from in step with the rules, so one draw
    // more, fewer or out of turn in a rule makes the later values differ.
    RandomStream same = random;
    Apply(CliffTileRandomTransformer(), At(0, 0));
    EXPECT_FLOAT_EQ(position.x, same.Range(-1.5f, 1.5f));
    EXPECT_FLOAT_EQ(position.z, same.Range(-1.5f, 1.5f));
    EXPECT_NEAR(ToEuler(rotation).y, same.Rounded(0, 360), 0.01f);

    // This rule draws its turn before its shift, the reverse of the one above, and carries on from
    // where that one left the stream.
    Apply(RandomCliffTransformRule(), At(0, 0));
    EXPECT_NEAR(ToEuler(rotation).y, 360 * same.Next(), 0.01f);
    EXPECT_EQ(position, same.UnitVector() * Vec3(0.25f, -1, 0.25f));
}

TEST_F(LayoutRulesTest, OnlyOtherDeadEndsBecomeTreasureRoomsAndVolumesNeverPileUp) {
    Entity& root = Entity::Create("Dungeon");
    auto& dungeon = root.Add<Dungeon>();
    root.Add<RoomMidEmitter>();
    auto& treasure = root.Add<OverrideVolume>();
    treasure.themeVolumeTemplate = Template("Volume", [](Entity& volume) { volume.Add<ThemeVolume>(); });
    entry.markers = {"RoomCenter"};
    entry.props = {{Template("Hoard", [](Entity&) {})}};
    treasure.TreasureRoomTheme = std::make_shared<Theme>(Theme{{entry}});

    size_t hoards = 0;
    // The seed in the config is itself the loop counter, so each build reads the next one.
    for (dungeon.config.seed = 1; dungeon.config.seed <= 20; ++dungeon.config.seed) {
        dungeon.Build();
        const GridModel& built = *AsGrid(dungeon.ActiveModel());
        const auto [start, end] = *built.FurthestRooms();
        std::vector<Vec3> expected;
        for (const GridCell& cell : built.Cells()) {
            // `start` and `end` are matched by address, so `cell` must stay a reference; a copy
            // would equal neither.
            if (cell.kind != CellKind::Room || cell.adjacent.size() != 1 || &cell == start || &cell == end) continue;
            expected.push_back(built.FloorOf(cell).Center());
        }
        std::vector<Vec3> placed;
        for (const auto& prop : dungeon.Props()) placed.push_back(prop->Position());
        // The order counts too: hoards must come in the order of the cells.
        EXPECT_EQ(placed, expected);
        // The same dungeon is rebuilt each time, so volumes left over from the last seed would
        // push this count too high.
        EXPECT_EQ(FindComponents<ThemeVolume>().size(), expected.size());
        hoards += placed.size();
    }
    // Floors without a spare dead end pass with empty lists; the total makes sure that enough
    // hoards were really compared.
    EXPECT_GT(hoards, 10u);
}

}  // namespace
}  // namespace ember
