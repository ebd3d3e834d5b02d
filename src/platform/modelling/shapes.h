#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace ember {

// Bare geometry, before it is placed and painted. An empty bone or colour stands for that of the part.
struct Shape {
    struct Point {
        Vec3 position;
        std::string bone{};
        bool atJoint = false;  // moves half with its bone and half with that bone's parent
    };
    struct Face {
        std::vector<int> corners;  // convex; cross(b - a, c - a) points outward
        std::string color;
    };
    std::vector<Point> points;
    std::vector<Face> faces;

    Vec3 Normal(const Face& face) const;  // as long as twice the face's area
    void Flip();
    void AddBackFaces();
};

// One cross-section of a tube. Its colour holds until another section names one, and so does its bone.
struct Section {
    Vec3 centre{0};
    Vec2 radii{0};  // across (x) and through; measured to the flats, so four sides make a box of that half size
    std::string color;
    std::string bone;
    bool atJoint = false;
};

struct Sweep {
    int sides = 8;
    std::optional<Vec2> arc;  // degrees from the front; leaves a shell that shows from both sides
};

struct SheetRow {
    std::vector<Shape::Point> points;
    std::string color;
};

// Sections square to the path through their centres.
Shape Loft(std::span<const Section> sections, const Sweep& sweep);
// Level sections, which may double back to make a rim or a hollow.
Shape Lathe(std::span<const Section> sections, const Sweep& sweep);
Shape Ball(Vec3 radii, const Sweep& sweep);
// A cone that rises along +Y and curls toward +Z.
Shape Horn(float length, float radius, float bendDegrees, const std::string& tipColor, int sides);
// `taper` scales the top in x and z.
Shape Box(Vec3 size, float bevel, Vec2 taper);
// A plate in the XY plane. With a bevel its rim is a cutting edge.
Shape Extrude(std::vector<Vec2> outline, float depth, float bevel, const std::string& rimColor);
// Cloth or membrane through rows of equally many points, seen from both sides.
Shape Sheet(std::span<const SheetRow> rows);

// Merges corners wherever that moves the surface by no more than `stray`, keeping every open rim and every edge
// between two colours. The faces left are triangles.
void Simplify(Shape& shape, float stray);

// Splits faces until no edge is longer than `maxEdge`, for light that is computed per vertex.
void Subdivide(Shape& shape, float maxEdge);

}  // namespace ember
