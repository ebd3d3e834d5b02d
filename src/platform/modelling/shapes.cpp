/*
 * Builds low-sided shapes as lists of points and outward-wound faces. Loft and Lathe pick a pair
 * of axes for each section and hand over to Tube, which lays one ring of points per section; Ball
 * and Horn compute sections and go through those two. Box, Extrude and Sheet lay their own rows.
 * Stitch joins the rows and counts from point 0, so they must be the first points in the shape, in
 * order and of equal length. Subdivide works on a finished shape.
 */
#include "platform/modelling/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace ember {
namespace {

struct RingAxes {
    Vec3 across{1, 0, 0};
    Vec3 through{0, 0, 1};
};

// Joins `rows` runs of `columns` points with quads; `colors` has one entry per band.
void Stitch(Shape& shape, int columns, bool wraps, std::span<const std::string> colors) {
    // There is one row more than there are bands. With four columns that wrap, i = 3 joins back to
    // column 0.
    for (int band = 0; band < std::ssize(colors); ++band) {
        const int row = band * columns;
        for (int i = 0; i < (wraps ? columns : columns - 1); ++i) {
            const int j = (i + 1) % columns;
            shape.faces.push_back({{row + i, row + j, row + columns + j, row + columns + i}, colors[band]});
        }
    }
}

void Cap(Shape& shape, int firstPoint, int count, bool facesBack, const std::string& color) {
    Shape::Face cap{std::vector<int>(count), color};
    std::iota(cap.corners.begin(), cap.corners.end(), firstPoint);
    // Rings run the same way at both ends, so the first one must be reversed to face away from the
    // shape.
    if (facesBack) std::ranges::reverse(cap.corners);
    shape.faces.push_back(std::move(cap));
}

// Lets an author list sections in either direction.
void TurnOutward(Shape& shape) {
    float volume = 0;
    for (const Shape::Face& face : shape.faces) {
        // Twice a face's area times its height above the origin is six times the volume of a
        // pyramid, so the sum tells the sign of the volume. That holds for a closed surface, and
        // Tube returns an open arc before this step.
        volume += glm::dot(shape.Normal(face), shape.points[face.corners[0]].position);
    }
    if (volume < 0) shape.Flip();
}

Shape Tube(std::span<const Section> sections, std::span<const RingAxes> axes, const Sweep& sweep) {
    // An open arc needs a column at both ends: 4 sides give 5 columns, but 4 in a closed ring.
    const int columns = sweep.arc ? sweep.sides + 1 : sweep.sides;
    const float step = (sweep.arc ? glm::radians(sweep.arc->y - sweep.arc->x) : 2 * kPi) / sweep.sides;
    const float start = sweep.arc ? glm::radians(sweep.arc->x) : step / 2;
    // Radii reach to the flats while the points sit on the corners. With 4 sides the half step is
    // 45 degrees and the factor 1.414, which puts the corners for a radius of 1 at (1, 1).
    const float flatToCorner = 1 / std::cos(step / 2);

    Shape shape;
    std::vector<std::string> colors;
    std::string bone;
    for (size_t s = 0; s < sections.size(); ++s) {
        const Section& section = sections[s];
        if (!section.bone.empty()) bone = section.bone;
        colors.push_back(section.color.empty() && s > 0 ? colors.back() : section.color);
        const Vec2 radii = section.radii * flatToCorner;
        for (int i = 0; i < columns; ++i) {
            const float angle = start + step * i;
            shape.points.push_back({section.centre + axes[s].across * (radii.x * std::sin(angle)) +
                                        axes[s].through * (radii.y * std::cos(angle)),
                                    bone, section.atJoint});
        }
    }
    // The last colour has no band above it, but still paints the end cap.
    Stitch(shape, columns, !sweep.arc, std::span(colors).first(colors.size() - 1));
    if (sweep.arc) {
        shape.AddBackFaces();
        return shape;
    }
    // A profile that ends where it began is a ring, and has no ends to close.
    if (sections.front().centre != sections.back().centre || sections.front().radii != sections.back().radii) {
        Cap(shape, 0, columns, true, colors.front());
        Cap(shape, std::ssize(shape.points) - columns, columns, false, colors.back());
    }
    TurnOutward(shape);
    return shape;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Ear clipping of an anticlockwise outline.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // An ear turns left and has no other remaining point inside it or on its edges.
    const auto isEar = [&](const std::array<int, 3>& corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = outline[other];
                   return std::ranges::count(corner, other) == 0 && Cross(b - a, p - a) >= 0 &&
                          Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
               });
    };
    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // The last candidate is taken untested, so each pass removes a corner and the loop ends
        // even when no ear is found. A pentagon gives 3 triangles.
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

// Shifts both edges at a corner by `distance`, to the left, so the outline must run anticlockwise.
// On a straight run the dot product is 1 and the shift is (n + n) / 2; at a square corner it is 0
// and the corner moves by `distance` along both normals.
std::vector<Vec2> Inset(std::span<const Vec2> outline, float distance) {
    // At a hairpin the divisor nears 0 and the corner would shoot far off; this floor limits that.
    constexpr float kSharpestMitre = 0.25f;
    const auto inward = [](Vec2 edge) { return Vec2(-edge.y, edge.x) / std::max(glm::length(edge), 1e-6f); };
    std::vector<Vec2> inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = inward(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 after = inward(outline[(i + 1) % outline.size()] - outline[i]);
        inset.push_back(outline[i] +
                        (before + after) * (distance / std::max(1 + glm::dot(before, after), kSharpestMitre)));
    }
    return inset;
}

}  // namespace

// Sums a fan of triangles from the first corner. The result is not a unit vector, and TurnOutward
// needs the area in its length.
Vec3 Shape::Normal(const Face& face) const {
    const Vec3 origin = points[face.corners[0]].position;
    Vec3 normal(0);
    for (size_t i = 2; i < face.corners.size(); ++i) {
        normal += glm::cross(points[face.corners[i - 1]].position - origin, points[face.corners[i]].position - origin);
    }
    return normal;
}

void Shape::Flip() {
    for (Face& face : faces) std::reverse(face.corners.begin() + 1, face.corners.end());
}

void Shape::AddBackFaces() {
    Shape back = *this;
    back.Flip();
    for (Face& face : back.faces) {
        // The back has its own points, added behind the front's: with 10 points, corner 3 becomes
        // 13.
        for (int& corner : face.corners) corner += std::ssize(back.points);
        faces.push_back(std::move(face));
    }
    points.insert(points.end(), back.points.begin(), back.points.end());
}

// Carries `across` along the path and removes only what points along the new tangent, so the rings
// follow a bend without twisting. Needs at least one section.
Shape Loft(std::span<const Section> sections, const Sweep& sweep) {
    std::vector<RingAxes> axes;
    Vec3 across(1, 0, 0);
    Vec3 tangent = sections.back().centre - sections.front().centre;
    for (size_t i = 0; i < sections.size(); ++i) {
        const Vec3 chord = sections[std::min(i + 1, sections.size() - 1)].centre - sections[i > 0 ? i - 1 : 0].centre;
        // Neighbours in the same place give no direction, so the last tangent holds, or at the
        // start the line from the first centre to the last.
        tangent = glm::normalize(glm::length(chord) > 1e-5f ? chord : tangent);
        // Within about 18 degrees of the tangent, too little of `across` would be left to
        // normalise, as on a path that starts along X.
        if (std::abs(glm::dot(across, tangent)) > 0.95f) across = Vec3(0, 0, 1);
        across = glm::normalize(across - tangent * glm::dot(across, tangent));
        axes.push_back({across, glm::cross(across, tangent)});
    }
    return Tube(sections, axes, sweep);
}

Shape Lathe(std::span<const Section> sections, const Sweep& sweep) {
    return Tube(sections, std::vector<RingAxes>(sections.size()), sweep);
}

Shape Ball(Vec3 radii, const Sweep& sweep) {
    const int bands = std::max(2, sweep.sides * 5 / 8);
    std::vector<Section> sections(bands + 1);
    for (int i = 0; i <= bands; ++i) {
        const float angle = kPi * i / bands;
        sections[i].centre.y = -radii.y * std::cos(angle);
        // The poles keep an exact 0, since the sine of a rounded pi is not quite 0.
        if (i > 0 && i < bands) sections[i].radii = Vec2(radii.x, radii.z) * std::sin(angle);
    }
    return Lathe(sections, sweep);
}

Shape Horn(float length, float radius, float bendDegrees, const std::string& tipColor, int sides) {
    constexpr float kDegreesPerSegment = 35;
    // A bend of 90 degrees gives 1 + 3 = 4 segments. A tip colour needs two, or no band would keep
    // the part's colour.
    const int segments =
        std::max(tipColor.empty() ? 1 : 2, 1 + static_cast<int>(std::ceil(std::abs(bendDegrees) / kDegreesPerSegment)));
    std::vector<Section> sections(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        const float along = static_cast<float>(i) / segments;
        sections[i].radii = Vec2(radius * (1 - along * std::sqrt(along)));
        if (i == 0) continue;
        // Each segment leans by the angle at its own middle: 90 degrees over 4 segments gives
        // 11.25, 33.75, 56.25 and 78.75.
        const float angle = glm::radians(bendDegrees) * (i - 0.5f) / segments;
        sections[i].centre = sections[i - 1].centre + Vec3(0, std::cos(angle), std::sin(angle)) * (length / segments);
    }
    // Colours about the last third, at least one band: the last of 4 segments, the last two of 6.
    sections[segments - std::max(1, segments / 3)].color = tipColor;
    return Loft(sections, {sides, {}});
}

// Lays rings from the bottom up in Tube's turning order, so the faces point outward without
// TurnOutward.
Shape Box(Vec3 size, float bevel, Vec2 taper) {
    const Vec3 half = size / 2.f;
    Shape shape;
    const auto addRing = [&](float y, float inset) {
        // The mix runs from 0 at the bottom to 1 at the top: a taper of 0.5 gives 0.75 at
        // mid-height. The height must not be 0.
        const Vec2 scale = glm::mix(Vec2(1), taper, y / size.y + 0.5f);
        const auto add = [&](float x, float z) { shape.points.push_back({{x * scale.x, y, z * scale.y}}); };
        for (const Vec2& sign : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
            // A bevelled corner is two points, each pulled in along one axis. On the end rings
            // `inset` equals `bevel` and the two coincide, but both stay because Stitch needs
            // equal rows.
            const Vec2 inner = (Vec2(half.x, half.z) - bevel) * sign;
            const Vec2 outer = (Vec2(half.x, half.z) - inset) * sign;
            const bool zFirst = sign.x == sign.y;
            add(zFirst ? inner.x : outer.x, zFirst ? outer.y : inner.y);
            if (bevel > 0) add(zFirst ? outer.x : inner.x, zFirst ? inner.y : outer.y);
        }
    };
    if (bevel > 0) addRing(-half.y, bevel);
    addRing(bevel - half.y, 0);
    addRing(half.y - bevel, 0);
    if (bevel > 0) addRing(half.y, bevel);

    const int columns = bevel > 0 ? 8 : 4;
    Stitch(shape, columns, true, std::vector<std::string>(bevel > 0 ? 3 : 1));
    Cap(shape, 0, columns, true, {});
    Cap(shape, std::ssize(shape.points) - columns, columns, false, {});
    return shape;
}

Shape Extrude(std::vector<Vec2> outline, float depth, float bevel, const std::string& rimColor) {
    const int count = std::ssize(outline);
    float area = 0;
    for (int i = 0; i < count; ++i) area += Cross(outline[i], outline[(i + 1) % count]);
    // Inset, Triangulate and the winding of the rim need an anticlockwise outline.
    if (area < 0) std::ranges::reverse(outline);

    Shape shape;
    const auto addRing = [&](std::span<const Vec2> ring, float z) {
        for (const Vec2& point : ring) shape.points.push_back({Vec3(point, z)});
    };
    const std::vector<Vec2> plate = Inset(outline, bevel);
    addRing(plate, -depth / 2);
    if (bevel > 0) addRing(outline, 0);
    addRing(plate, depth / 2);
    Stitch(shape, count, true, std::vector(bevel > 0 ? 2 : 1, rimColor));

    const int front = std::ssize(shape.points) - count;
    // The outline may be concave, so it is cut into convex faces. Its indexes fit both plates
    // because Inset keeps the count and order of points; the back plate starts at point 0 and
    // swaps two corners to face the other way.
    for (const auto& [a, b, c] : Triangulate(outline)) {
        shape.faces.push_back({{front + a, front + b, front + c}, {}});
        shape.faces.push_back({{a, c, b}, {}});
    }
    return shape;
}

Shape Sheet(std::span<const SheetRow> rows) {
    Shape shape;
    std::vector<std::string> colors;
    for (const SheetRow& row : rows) {
        shape.points.insert(shape.points.end(), row.points.begin(), row.points.end());
        colors.push_back(row.color.empty() && !colors.empty() ? colors.back() : row.color);
    }
    // The last row starts no band.
    colors.pop_back();
    Stitch(shape, std::ssize(rows.front().points), false, colors);
    shape.AddBackFaces();
    return shape;
}

// Cuts faces from a stack until the longest edge fits, so `maxEdge` must be above 0. Each face
// adds midpoints of its own, even along an edge it shares.
void Subdivide(Shape& shape, float maxEdge) {
    const auto length = [&](int a, int b) { return glm::distance(shape.points[a].position, shape.points[b].position); };
    const auto middle = [&](int a, int b) {
        shape.points.push_back({(shape.points[a].position + shape.points[b].position) / 2.f, shape.points[a].bone});
        return static_cast<int>(shape.points.size() - 1);
    };

    std::vector<Shape::Face> pending = std::exchange(shape.faces, {});
    while (!pending.empty()) {
        Shape::Face face = std::move(pending.back());
        pending.pop_back();
        std::vector<int>& c = face.corners;
        size_t longest = 0;
        const auto edge = [&](size_t i) { return length(c[i], c[(i + 1) % c.size()]); };
        for (size_t i = 1; i < c.size(); ++i) {
            if (edge(i) > edge(longest)) longest = i;
        }
        if (edge(longest) <= maxEdge) {
            shape.faces.push_back(std::move(face));
            continue;
        }
        std::rotate(c.begin(), c.begin() + longest, c.end());
        if (c.size() > 4) {
            // Cuts off a quad and drops its inner corners from the rest: six corners give 0 1 2 3
            // and 0 3 4 5. Both go back on the stack, as the new edge may be too long.
            pending.push_back({{c[0], c[1], c[2], c[3]}, face.color});
            c.erase(c.begin() + 1, c.begin() + 3);
            pending.push_back(std::move(face));
        } else if (c.size() == 4) {
            // Quads stay quads: 4 by 1 with a limit of 1 becomes two of 2 by 1, then four of 1 by
            // 1.
            const int near = middle(c[0], c[1]), far = middle(c[2], c[3]);
            pending.push_back({{c[0], near, far, c[3]}, face.color});
            pending.push_back({{near, c[1], c[2], far}, face.color});
        } else {
            const int near = middle(c[0], c[1]);
            pending.push_back({{c[0], near, c[2]}, face.color});
            pending.push_back({{near, c[1], c[2]}, face.color});
        }
    }
}

}  // namespace ember
