/*
 * Reads one part of a model file and calls the builder for the shape that it names. ReadShape
 * picks a reader by key, and the readers use Row to split lists into numbers, a colour and a bone
 * before they fill sections or points. `stray` is the distance by which a simpler mesh may
 * deviate: it lowers the number of sides through Coarsened and leaves out narrow bevels, while at
 * 0 the sides stay as written. Faults are reported through Fail on the JSON value concerned.
 */
#include "platform/modelling/shape_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/json.h"
#include "platform/modelling/armature.h"

namespace ember {
namespace {

// Numbers, followed by an optional colour and an optional "@bone".
struct Row {
    explicit Row(const Json& row) {
        for (const Json& item : row.Items()) {
            // Nested lists are passed over for ReadSheet, whose rows hold their points as lists
            // and read each as a Row of its own.
            if (item.IsArray()) continue;
            if (!item.IsString())
                numbers.push_back(item.AsFloat());
            else if (item.AsString().starts_with('@'))
                bone = item.AsString().substr(1);
            else
                color = item.AsString();
        }
    }
    Row(const Json& row, size_t fewest, size_t most) : Row(row) {
        if (numbers.size() < fewest || numbers.size() > most) {
            row.Fail(fmt::format("expected {} to {} numbers", fewest, most));
        }
    }

    std::vector<float> numbers;
    std::string color;
    std::string bone;
};

std::vector<Json> AtLeast(size_t count, const Json& list) {
    if (!list.IsArray() || list.Size() < count) list.Fail(fmt::format("expected a list of {} or more", count));
    return list.Items();
}

Sweep ReadSweep(const Json& part, int usualSides) {
    Sweep sweep{part.Get("sides", usualSides), {}};
    if (part.Has("arc")) sweep.arc = part["arc"].AsVec2();
    // An open arc can do with one side, while a closed round needs three to enclose anything.
    if (sweep.sides < (sweep.arc ? 1 : 3)) part["sides"].Fail("too few");
    return sweep;
}

// The sweep with as few of its sides as keep every corner within `stray` of a round of that radius, which the flats
// touch.
Sweep Coarsened(Sweep sweep, float radius, float stray) {
    if (stray <= 0 || radius <= 0) return sweep;
    // A polygon whose flats touch the round has its corners at radius / cos(step / 2); this is the
    // widest step that keeps them within the stray. For a radius of 0.1 and a stray of 0.05 it is
    // about 1.68, so a full turn takes 4 sides, with corners at 0.141, where 3 would put them at
    // 0.2.
    const float step = 2 * std::acos(radius / (radius + stray));
    const float turn = sweep.arc ? glm::radians(std::abs(sweep.arc->y - sweep.arc->x)) : 2 * kPi;
    // The part already has fewer sides than the stray calls for, and coarsening must not add any.
    if (step * static_cast<float>(sweep.sides) < turn) return sweep;
    // The small subtraction keeps a rounding error from adding a side where the turn divides
    // evenly.
    sweep.sides = std::max(sweep.arc ? 1 : 3, static_cast<int>(std::ceil(turn / step - 1e-3f)));
    return sweep;
}

// One sweep serves all sections of a part, so the widest decides: there the corners stray
// furthest.
float Widest(std::span<const Section> sections) {
    float widest = 0;
    for (const Section& section : sections) widest = std::max({widest, section.radii.x, section.radii.y});
    return widest;
}

// A bevel narrower than the stray is left out.
float Bevel(const Json& part, float stray) {
    const float bevel = part.Get("bevel", 0.0f);
    return bevel < stray ? 0 : bevel;
}

Shape ReadLathe(const Json& part, float stray) {
    std::vector<Section> sections;
    for (const Json& item : AtLeast(2, part["lathe"])) {
        Row row(item, 2, 4);
        std::vector<float>& n = row.numbers;
        // Two numbers are a radius and a height, three give both radii before the height, and a
        // fourth shifts the section in z: [0.2, 1] ends up as 0.2, 0.2, 1, 0.
        if (n.size() == 2) n = {n[0], n[0], n[1]};
        n.resize(4);
        sections.push_back({{0, n[2], n[3]}, {n[0], n[1]}, row.color, row.bone});
    }
    return Lathe(sections, Coarsened(ReadSweep(part, 8), Widest(sections), stray));
}

Shape ReadLoft(const Json& part, float stray) {
    std::vector<Section> sections;
    for (const Json& item : AtLeast(2, part["loft"])) {
        const Row row(item, 4, 5);
        const std::vector<float>& n = row.numbers;
        // With four numbers, back() is n[3] again, so the one radius serves both ways.
        sections.push_back({{n[0], n[1], n[2]}, {n[3], n.back()}, row.color, row.bone});
    }
    return Loft(sections, Coarsened(ReadSweep(part, 6), Widest(sections), stray));
}

// A sided limb is built on the right, and keeps its "*" for the mirror image.
Shape ReadLimb(const Json& part, const Armature& armature, float stray) {
    const std::vector<Bone>& bones = armature.skeleton.bones;
    const std::string& startName = part["bone"].AsString();
    const int start = armature.Require(OnSide(startName, false), part["bone"]);
    std::vector<int> chain{armature.Require(OnSide(part["to"].AsString(), false), part["to"])};
    // Climbs from the far bone to the near one. The step comes before the test, so a part that
    // names the same bone twice climbs on to the root and fails, where a chain of one bone would
    // have no link to build on.
    do {
        if (chain.front() == 0) part["to"].Fail("is not below the part's bone");
        chain.insert(chain.begin(), bones[chain.front()].parent);
    } while (chain.front() != start);

    std::vector<Section> sections;
    for (const Json& item : AtLeast(2, part["limb"])) {
        const Row row(item, 2, 3);
        const float t = row.numbers[0];
        // t counts links from the start. The last joint begins no link, so in a chain of three
        // bones t = 2 is taken as the far end of link 1.
        const int link = std::clamp(ToInt(t), 0, static_cast<int>(chain.size()) - 2);
        const Bone& bone = bones[chain[link]];
        std::string boneName = bone.name;
        if (IsSided(startName)) boneName.back() = '*';
        // Centres are measured from the start bone's pivot. The last value of the section marks
        // one that lies exactly on a joint inside the chain, not at either end.
        const Vec3 centre = bone.pivot + bones[chain[link + 1]].offset * (t - link) - bones[start].pivot;
        sections.push_back({centre,
                            {row.numbers[1], row.numbers.back()},
                            row.color,
                            row.bone.empty() ? boneName : row.bone,
                            link > 0 && t == link});
    }
    return Loft(sections, Coarsened(ReadSweep(part, 6), Widest(sections), stray));
}

Shape ReadOutline(const Json& part, float stray) {
    std::vector<Vec2> outline;
    for (const Json& item : AtLeast(3, part["outline"])) outline.push_back(item.AsVec2());
    if (part.Get("symmetric", false)) {
        // Goes backwards so that the mirror image carries on from the outline's last point. Points
        // on the axis are their own image and are not repeated: (0, 1), (2, 0), (0, -1) gains only
        // (-2, 0).
        for (size_t i = outline.size(); i-- > 0;) {
            if (const Vec2 point = outline[i]; point.x != 0) outline.emplace_back(-point.x, point.y);
        }
    }
    return Extrude(std::move(outline), part.Get("depth", 0.05f), Bevel(part, stray), part.Get("edge", ""));
}

Shape ReadSheet(const Json& part) {
    std::vector<SheetRow> rows;
    for (const Json& item : AtLeast(2, part["sheet"])) {
        // Numbers directly in a row are refused; beside its points it may hold only a colour and a
        // bone, which serves the points that name none.
        const Row whole(item, 0, 0);
        SheetRow& row = rows.emplace_back(SheetRow{{}, whole.color});
        for (const Json& place : item.Items()) {
            if (!place.IsArray()) continue;
            const Row point(place, 3, 3);
            const std::vector<float>& n = point.numbers;
            row.points.push_back({{n[0], n[1], n[2]}, point.bone.empty() ? whole.bone : point.bone});
        }
        // The first row is compared with itself, so it sets the count for those after it.
        if (row.points.size() < 2 || row.points.size() != rows.front().points.size()) {
            item.Fail("every row needs the same number of points, two or more");
        }
    }
    return Sheet(rows);
}

}  // namespace

// The first key found in this order wins if a part has several. A sheet takes no stray, so it
// keeps all its points in the simpler meshes too.
Shape ReadShape(const Json& part, const Armature& armature, float stray) {
    if (part.Has("box")) return Box(part["box"].AsVec3(), Bevel(part, stray), part.Get("taper", Vec2(1)));
    if (part.Has("ball")) {
        const Vec3 radii = part["ball"].AsVec3();
        return Ball(radii, Coarsened(ReadSweep(part, 8), std::max({radii.x, radii.y, radii.z}), stray));
    }
    if (part.Has("lathe")) return ReadLathe(part, stray);
    if (part.Has("loft")) return ReadLoft(part, stray);
    if (part.Has("limb")) return ReadLimb(part, armature, stray);
    if (part.Has("outline")) return ReadOutline(part, stray);
    if (part.Has("sheet")) return ReadSheet(part);
    if (!part.Has("horn")) part.Fail("a part needs a shape");
    const Vec3 horn = part["horn"].AsVec3();
    return Horn(horn.x, horn.y, horn.z, part.Get("tip", ""), Coarsened(ReadSweep(part, 4), horn.y, stray).sides);
}

}  // namespace ember
