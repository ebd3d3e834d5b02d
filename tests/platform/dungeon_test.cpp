/*
 * Checks generated layouts, and what a Dungeon builds from them, against counts and rules worked
 * out independently in the tests. The layout tests call LayOutGrid over many seeds, or link a
 * GridModel by hand, and then examine its tiles, doors and markers. The theme and city tests share
 * a fixture with one Dungeon: they set its themes or layout, call Build, and read the placed props
 * back by name, so a change shows only after the next Build. The terrain tests use that fixture
 * too but leave its Dungeon alone, comparing converted meshes with the heights and weights they
 * came from.
 */
#include "platform/dungeon/dungeon.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/dungeon/decoration.h"
#include "platform/dungeon/grid_layout.h"
#include "platform/dungeon/terrain.h"
#include "platform/scene/entity.h"
#include "support/world_test.h"

namespace ember {
namespace {

// Walks tile by tile, knowing nothing of the cells' adjacency: a height can be changed only on a stair.
std::set<std::pair<int, int>> TilesReachedFrom(const GridModel& model, GridVector start) {
    // The start counts as reached from the outset, so the result holds at least one tile and the
    // walk can't queue the start again.
    std::set<std::pair<int, int>> reached{{start.x, start.z}};
    for (std::vector<GridVector> open{start}; !open.empty();) {
        const GridVector from = open.back();
        open.pop_back();
        const GridTile here = model.TileAt(from.x, from.z);
        for (GridVector step : kGridDirections) {
            const GridVector to = from + step;
            const GridTile there = model.TileAt(to.x, to.z);
            const int climb = there.height - here.height;
            // The stair belongs to the lower of the two tiles: going up from height 0 to 1 it is
            // looked for here, going down from 1 to 0 it is looked for there. A difference of two
            // or more is never passable.
            const bool passable =
                climb == 0 || (climb == 1 && here.containsStair) || (climb == -1 && there.containsStair);
            // The insertion comes last, so a tile refused from one side can still be reached from
            // another. Its result lets a tile be queued once, which ends the walk even where the
            // layout has loops.
            if (there.IsFloor() && passable && reached.insert({to.x, to.z}).second) open.push_back(to);
        }
    }
    return reached;
}

TEST(GridLayout, RepeatsItselfAndConnectsEveryTileOverAThousandSeeds) {
    int withStairs = 0;
    int withLoops = 0;
    std::set<std::vector<int>> shapes;
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        const GridModel model = LayOutGrid({}, seed);
        const GridModel again = LayOutGrid({}, seed);
        ASSERT_TRUE(model.Cells() == again.Cells() && model.Doors() == again.Doors() &&
                    model.Stairs() == again.Stairs());

        const auto ends = model.FurthestRooms();
        ASSERT_TRUE(ends);
        // Summed cell by cell, so a tile that two cells share counts twice here but once in the
        // set of reached tiles.
        size_t tiles = 0;
        size_t rooms = 0;
        std::vector<int> shape;
        for (const GridCell& cell : model.Cells()) {
            tiles += TilesOf(cell.bounds).size();
            rooms += cell.kind == CellKind::Room;
            // Only the corners' x and z go into the shape, in cell order. Two seeds whose cells
            // differ just in size or height would therefore count as the same shape.
            shape.insert(shape.end(), {cell.bounds.location.x, cell.bounds.location.z});
        }
        // Fewer would mean that cells overlap, or that some are cut off.
        ASSERT_EQ(TilesReachedFrom(model, ends->first->bounds.location).size(), tiles);
        ASSERT_GE(rooms, static_cast<size_t>(model.Config().minRooms));

        withStairs += !model.Stairs().empty();
        // Two doors are taken as one connection. Joining n rooms without a loop takes n - 1
        // connections, so 8 pairs of doors among 8 rooms mean a way round.
        withLoops += model.Doors().size() / 2 >= rooms;
        shapes.insert(shape);
    }
    // These floors keep the test from passing on layouts without stairs or loops, where the walk
    // above would prove little.
    EXPECT_GT(withStairs, 300);
    EXPECT_GT(withLoops, 50);
    EXPECT_EQ(shapes.size(), 1000u);
}

// The camera looks along +X+Z, so a way out of the first room on its -X or -Z side would lie under the near edge of
// the picture.
TEST(GridLayout, TheFirstRoomsWaysOutCanBeMadeToRunForward) {
    // The run with the setting off shows that backward doors do turn up and are counted; without
    // it, a count of zero could come from a test that sees nothing.
    for (const bool forward : {false, true}) {
        int backward = 0;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            const GridModel model = LayOutGrid({.branchChance = 0, .loopChance = 0, .forwardFromFirst = forward}, seed);
            const int first = model.Cells().front().id;
            // A door facing -X or -Z sums to -1 and one facing +X or +Z to 1, so the sign alone
            // tells the near sides from the far ones.
            for (const GridDoor& door : model.Doors())
                backward += door.room == first && door.outward.x + door.outward.z < 0;
        }
        if (forward)
            EXPECT_EQ(backward, 0);
        else
            EXPECT_GT(backward, 100);
    }
}

// A room of the chain has one way in and one way on; only the way in may lie in a near wall, or a player who came in
// sees no way on until he stands in the room's near corner, under the stick.
TEST(GridLayout, EveryWayOnCanBeMadeToRunForward) {
    for (const bool always : {false, true}) {
        int roomsWithTwoNearDoors = 0;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            const GridModel model = LayOutGrid({.branchChance = 0, .loopChance = 0, .forwardAlways = always}, seed);
            std::map<int, int> nearDoors;
            // The sum also makes an entry of zero for a room whose doors all face away. Counting
            // per room matters, since one near door is allowed and two are not.
            for (const GridDoor& door : model.Doors()) nearDoors[door.room] += door.outward.x + door.outward.z < 0;
            roomsWithTwoNearDoors +=
                static_cast<int>(std::ranges::count_if(nearDoors, [](auto& room) { return room.second > 1; }));
            if (always) {
                // The first room has no way in, so it may not have even the single near door that
                // later rooms are allowed.
                EXPECT_EQ(nearDoors[model.Cells().front().id], 0) << seed;
            }
        }
        if (always)
            EXPECT_EQ(roomsWithTwoNearDoors, 0);
        else
            EXPECT_GT(roomsWithTwoNearDoors, 100);
    }
}

// The expected pair is the two ends of the chain. Their corners lie 6 apart, while the way between
// them runs 30 + 6 + 30 = 66 from corner to corner.
TEST(GridLayout, FurthestRoomsAreByTheWalkBetweenThem) {
    // A horseshoe, whose tips are the nearest rooms as the crow flies.
    GridModel model;
    // Zero stands for no room yet, which works because the ids start at 1, as the lookups of cells
    // 1 and 4 below also assume.
    int previous = 0;
    for (GridVector corner : {GridVector{0, 0, 0}, {0, 0, 30}, {6, 0, 30}, {6, 0, 0}}) {
        const int room = model.AddCell(CellKind::Room, {corner, {4, 1, 4}});
        if (previous) model.Link(previous, room);
        previous = room;
    }
    EXPECT_EQ(model.FurthestRooms(), std::pair(model.Cell(1), model.Cell(4)));
    // A model without cells has no pair to give, and the result must be empty rather than a pair
    // of nulls.
    EXPECT_FALSE(GridModel().FurthestRooms());
}

// Counts the sides of floor tiles that border on no floor, then takes one off for each closing
// marker. A missing wall leaves the count above zero and a doubled one pushes it below.
TEST(GridLayout, WallsCloseEveryEdgeAndPointOut) {
    const GridModel model = LayOutGrid({}, 5);
    int openEdges = 0;
    for (const GridCell& cell : model.Cells()) {
        for (GridVector tile : TilesOf(cell.bounds)) {
            // Counted per side and not per tile: a tile in a room's corner has two open sides and
            // needs two walls.
            for (GridVector step : kGridDirections)
                openEdges += !model.TileAt(tile.x + step.x, tile.z + step.z).IsFloor();
        }
    }
    for (const Marker& marker : model.EmitMarkers()) {
        if (marker.name != "Wall" && marker.name != "WallEnd" && marker.name != "Fence") continue;
        --openEdges;
        // The marker's own X axis must point out of the room. With 1 as the fourth component the
        // transform moves the vector as a point, so these are the places one unit outside and one
        // unit inside the wall.
        EXPECT_FALSE(model.TileUnder(marker.transform * Vec4(1, 0, 0, 1)).IsFloor());
        EXPECT_TRUE(model.TileUnder(marker.transform * Vec4(-1, 0, 0, 1)).IsFloor());
    }
    EXPECT_EQ(openEdges, 0);
}

// Fixture for tests that need a world. GoogleTest constructs it anew for each test, so themes and
// props set in one don't reach the next.
class DungeonTest : public WorldTest {
protected:
    // Draws from the game's shared dice and ignores the stream it is handed, so its answers differ
    // from one Build to the next while the dungeon's own seed stays the same.
    struct GameDiceRule : SelectionRule {
        bool CanSelect(const Marker&, const ThemeEntry&, const Mat4&, const DungeonModel*,
                       RandomStream&) const override {
            return Random::Value() < 0.5f;
        }
    };

    // Reads a theme whose props are bare entities that carry the name given under "put", which is
    // how PlacesOf finds them again.
    static ThemePtr Parse(const char* text) {
        ThemeVocabulary vocabulary;
        vocabulary.prop = [](const Json& name) { return ThemeProp{Template(name.AsString(), [](Entity&) {})}; };
        // The argument is ignored, so whatever stands under "if" in these themes means the dice
        // rule.
        vocabulary.selectionRule = [](const Json&) { return std::make_shared<GameDiceRule>(); };
        return ReadTheme(Json::Parse(text, "theme"), vocabulary);
    }

    // Keeps the order of the dungeon's props, so comparing two results compares the order of
    // placing as well as the positions.
    std::vector<Vec3> PlacesOf(const std::string& name) const {
        std::vector<Vec3> places;
        for (const auto& prop : dungeon.Props()) {
            if (prop->Name() == name) places.push_back(prop->Position());
        }
        return places;
    }

    Dungeon& dungeon = Entity::Create("Dungeon").Add<Dungeon>();
};

TEST_F(DungeonTest, TheGamesDiceAtOneMarkerChangeNothingAtAnother) {
    // Moss hangs on the game's dice, while the pillars' chance of 0.5 must come out alike in both
    // builds, however the dice fell at the Ground markers before them.
    dungeon.themes = {Parse(R"([{"on": "Ground", "put": "moss", "if": "dice"}, {"on": "Ground", "put": ["a", "b"]},
                                {"on": "Wall", "put": "pillar", "chance": 0.5}])")};
    dungeon.Build();
    const auto moss = PlacesOf("moss");
    const auto pillars = PlacesOf("pillar");
    dungeon.Build();
    EXPECT_NE(PlacesOf("moss"), moss);
    EXPECT_EQ(PlacesOf("pillar"), pillars);
    // Two empty lists would be equal as well, so the comparison above means something only if some
    // pillars stand.
    EXPECT_FALSE(pillars.empty());
}

TEST_F(DungeonTest, AVolumeTakesOverOnlyItsOwnKindsOfMarkerWithinIt) {
    dungeon.themes = {Parse(R"([{"on": "Ground", "put": "slab"}, {"on": "Nook", "put": "jar"}])")};
    dungeon.Build();
    const auto slabs = PlacesOf("slab");
    // Counted before the volume exists, as the base for the difference checked below.
    const size_t jars = PlacesOf("jar").size();
    const GridModel& grid = *AsGrid(dungeon.ActiveModel());
    const Bounds room = grid.FloorOf(grid.Cells().front());

    // The volume's scale is the room's floor size; the added kUp gives the box some height,
    // however flat the floor's bounds are.
    auto& volume =
        Entity::Create("Volume").SetLocalPose(room.Center(), kNoRotation, room.Size() + kUp).Add<ThemeVolume>();
    volume.dungeon = dungeon;
    volume.theme = Parse(R"([{"on": "Nook", "put": "gold"}])");
    dungeon.Build();
    // Four Nook markers lie within the room, so four jars give way to gold. The slabs stay because
    // the volume's theme has no entry for Ground.
    EXPECT_EQ(PlacesOf("gold").size(), 4u);
    EXPECT_EQ(PlacesOf("jar").size(), jars - 4);
    EXPECT_EQ(PlacesOf("slab"), slabs);
}

TEST_F(DungeonTest, ACityHasRoadsBetweenItsHouses) {
    // Equal smallest and largest blocks leave no choice of size, so the counts are exact. Seven
    // cells across hold road, 2 houses, road, 2 houses, road: four blocks of 4 make 16 houses, and
    // 49 - 16 = 33 cells are road.
    dungeon.config.layout = CityConfig{.cells = {7, 7}, .minBlock = 2, .maxBlock = 2};
    dungeon.themes = {Parse(R"([{"on": "Ground", "put": "road"}, {"on": "House", "put": "house"}])")};
    dungeon.Build();
    EXPECT_EQ(PlacesOf("house").size(), 16u);
    EXPECT_EQ(PlacesOf("road").size(), 33u);
}

TEST_F(DungeonTest, TerrainChunksMeetWithoutSeamsAndFaceUp) {
    auto& terrain = Entity::Create("Terrain").Add<Terrain>();
    // Nine samples over a size of 8 lie one unit apart, so sample (4, 4) stands at x 4, z 4, right
    // on the border of the two chunks.
    terrain.Reset(8, 9);
    terrain.At(4, 4).height = 3;
    const auto chunks = ConvertTerrain(terrain, {.chunks = {2, 1}, .vertices = {5, 3}});
    ASSERT_EQ(chunks.size(), 2u);
    const Mesh& left = *chunks[0];
    // Vertices run along x first, 5 to a row: index 9 is the last of the second row on the left
    // chunk, and index 5 the first of that row on the right one. Both are the raised point.
    EXPECT_EQ(left.positions[9], Vec3(4, 3, 4));
    EXPECT_EQ(chunks[1]->positions[5], left.positions[9]);
    EXPECT_EQ(chunks[1]->normals[5], left.normals[9]);
    const auto corner = [&](int i) { return left.positions[left.indices[i]]; };
    // The winding decides which side is the front, so the cross product of the first triangle's
    // edges, taken in index order, must point up.
    EXPECT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0);
}

// Layer 0 on the left, 1 in a noisy band, 2 on the right; none weighs on the fourth.
Terrain& LayeredTerrain() {
    auto& terrain = Entity::Create("Terrain").Add<Terrain>();
    terrain.Reset(16, 17);
    for (int z = 0; z < 17; ++z) {
        for (int x = 0; x < 17; ++x) {
            // Every third row is shifted by 0.6, which gives blended samples: at x 5 in row 0 the
            // weights are 0.4 and 0.6, while in row 1 layer 0 still has it all. The four always
            // add up to 1.
            const float across = static_cast<float>(x) + (z % 3 == 0 ? 0.6f : 0.0f);
            const float second = glm::clamp(across - 5, 0.0f, 1.0f), third = glm::clamp(across - 11, 0.0f, 1.0f);
            terrain.At(x, z).weights = Vec4(1 - second, second - third, third, 0);
        }
    }
    return terrain;
}

// What filtering between texel centres reads at `uv`, as the sampler does at the nearest level with clamped edges.
Vec4 FilteredWeights(const Bitmap& weights, Vec2 uv, bool& anyPartial) {
    // Texel centres lie at halves, so half a texel comes off: in a bitmap 17 wide, 0.5 becomes 8,
    // the centre of texel 8.
    const Vec2 point = uv * Vec2(weights.width, weights.height) - 0.5f;
    // Rounded down before the conversion, which would cut -0.5 to 0; the clamp below then brings
    // -1 back to the edge.
    const glm::ivec2 low(glm::floor(point));
    Vec4 sum(0);
    for (int corner = 0; corner < 4; ++corner) {
        const glm::ivec2 at = glm::clamp(low + glm::ivec2(corner & 1, corner >> 1), glm::ivec2(0),
                                         glm::ivec2(weights.width - 1, weights.height - 1));
        const Color texel = weights.At(at.x, at.y);
        const Vec4 value(texel.r, texel.g, texel.b, texel.a);
        // The flag is only ever raised, so the caller must clear it before each reading.
        for (int layer = 0; layer < 4; ++layer) anyPartial |= value[layer] > 0 && value[layer] < 1;
        // The largest value is kept and not the blend, so a layer shows up if any of the four
        // texels has it, however small its share in the filtering would be.
        sum = glm::max(sum, value);
    }
    return sum;
}

TEST_F(DungeonTest, TerrainPiecesReadEveryLayerThatWeighsOnThemAndNoOther) {
    const Terrain& terrain = LayeredTerrain();
    const Bitmap weights = LayerWeights(terrain);
    // With 13 by 9 vertices over 17 by 17 samples, the columns lie 4/3 of a sample apart, so
    // triangles cut across texels instead of lining up with them.
    const MeshPtr chunk = ConvertTerrain(terrain, {.chunks = {1, 1}, .vertices = {13, 9}}).front();
    const std::vector<TerrainPiece> pieces = SplitByLayers(*chunk, weights);

    // Triangles as their nine coordinates. A multiset keeps repeats, so a triangle put into two
    // pieces would show as a difference.
    std::multiset<std::array<float, 9>> kept, split;
    const auto corners = [](const Mesh& mesh, std::size_t first) {
        std::array<float, 9> three{};
        for (int i = 0; i < 3; ++i) {
            const Vec3 at = mesh.positions[mesh.indices[first + i]];
            std::copy_n(&at.x, 3, three.begin() + 3 * i);
        }
        return three;
    };
    for (std::size_t first = 0; first < chunk->indices.size(); first += 3) kept.insert(corners(*chunk, first));
    std::set<std::pair<unsigned, bool>> kinds;
    for (const TerrainPiece& piece : pieces) {
        const Mesh& mesh = *piece.mesh;
        kinds.insert({piece.layers, piece.whole});
        EXPECT_EQ(mesh.uvs.size(), mesh.positions.size());
        EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
            split.insert(corners(mesh, first));
            // Across the triangle, its edges and corners included.
            for (int a = 0; a <= 8; ++a) {
                // The three shares add up to 8, which gives 45 points per triangle; a = 8 with b =
                // 0 is its second corner.
                for (int b = 0; a + b <= 8; ++b) {
                    const Vec2 uv = (mesh.uvs[mesh.indices[first]] * static_cast<float>(8 - a - b) +
                                     mesh.uvs[mesh.indices[first + 1]] * static_cast<float>(a) +
                                     mesh.uvs[mesh.indices[first + 2]] * static_cast<float>(b)) /
                                    8.0f;
                    bool partial = false;
                    const Vec4 read = FilteredWeights(weights, uv, partial);
                    for (unsigned layer = 0; layer < 4; ++layer) {
                        // Bit n of the mask stands for layer n, so 6 means layers 1 and 2. A layer
                        // that is read but not in the mask would be missing from the picture.
                        EXPECT_TRUE(read[layer] == 0 || (piece.layers >> layer & 1)) << mesh.name << " at " << uv.x;
                    }
                    if (piece.whole) {
                        EXPECT_FALSE(partial) << mesh.name << " at " << uv.x;
                    }
                }
            }
        }
    }
    EXPECT_EQ(split, kept) << "every triangle in one piece, with its own corners";
    // The left and right ends read one layer each without the weights, the band's borders two with them.
    for (const std::pair<unsigned, bool>& kind :
         {std::pair(1u, true), {3u, false}, {2u, true}, {6u, false}, {4u, true}})
        EXPECT_TRUE(kinds.contains(kind)) << kind.first;
    // Bit 8 is the fourth layer, which has no weight anywhere on this terrain, so no piece may ask
    // for it.
    EXPECT_FALSE(std::ranges::any_of(kinds, [](const auto& kind) { return kind.first & 8; }));
}

}  // namespace
}  // namespace ember
