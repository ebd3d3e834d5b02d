#include "platform/modelling/mesh_generator.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <tuple>

#include "platform/modelling/armature.h"
#include "platform/modelling/model_source.h"
#include "platform/modelling/palette.h"
#include "platform/modelling/shape_reader.h"
#include "platform/render/mesh.h"

namespace ember {
namespace {

constexpr float kUsualShade = 0.25f;
constexpr float kPartShade = 0.8f;  // each part darkens downward too, by this share of the model's shade
constexpr float kSmallestArea = 1e-9f;
constexpr int kDeepestNesting = 24;
// How much further than a round's sides a coarse mesh's merged corners may stray. Faceted and small on the screen, a
// character shows it only in a slightly chunkier outline.
constexpr float kMergeReach = 1.5f;
// A part counts as thin below this many strays across.
constexpr float kThinStrays = 2;

// A vertex as a part's faces would make it: a point, the normal and the paint that it takes there.
struct Corner {
    const Shape::Point* point;
    Vec3 normal;
    Color paint;

    // By exact values, so that only vertices that would be drawn the same are one.
    bool operator<(const Corner& other) const {
        const auto key = [](const Corner& c) {
            const Vec3& at = c.point->position;
            return std::tie(at.x, at.y, at.z, c.normal.x, c.normal.y, c.normal.z, c.paint.r, c.paint.g, c.paint.b,
                            c.paint.a, c.point->bone, c.point->atJoint);
        };
        return key(*this) < key(other);
    }
};

const Mat4 kMirror = glm::mat4(glm::mat3(-1, 0, 0, 0, 1, 0, 0, 0, 1));

// From -1 to 1 per axis. It depends on the place alone, so points that coincide stay together.
Vec3 Scatter(Vec3 place) {
    const glm::uvec3 cell(IVec3(glm::round(place * 997.0f)));
    uint32_t state = cell.x * 73856093u ^ cell.y * 19349663u ^ cell.z * 83492791u;
    const auto next = [&] {
        state = (state ^ state >> 15) * 2246822519u + 374761393u;
        return static_cast<float>(state >> 8) / (1 << 23) - 1;
    };
    next();
    return {next(), next(), next()};
}

Mat4 Placement(const Json& holder, std::string_view shiftKey) {
    return ComposeMatrix(holder.Get(shiftKey, kZero), Euler(holder.Get("turn", kZero)), holder.Get("size", kOne));
}

// What a part inherits from the groups around it.
struct Context {
    Mat4 transform{1};
    std::string bone = "root";
    std::optional<bool> left;  // unset until a "*" or a mirror has chosen a side
    Palette palette;
    std::string color = "#ffffff";
    float rough = 0;
    float mottle = 0;
    bool smooth = false;
    int depth = 0;
};

class MeshGenerator {
public:
    MeshGenerator(const ModelSource& source, const Armature& armature, float stray, float thinStray)
        : source(source),
          armature(armature),
          stray(stray),
          thinStray(thinStray < 0 ? stray : std::min(stray, thinStray)),
          flat(stray > 0 || source.settings.Get("flat", false)),
          shade(source.settings.Get("shade", kUsualShade)) {}

    Mesh Generate() {
        Context context;
        context.palette.FillGaps(source.palette);
        for (const Entry& entry : source.parts.entries) AddPart(entry.Newest(), context);
        Darken(0, shade);
        for (Vec3& position : mesh.positions) position *= source.scale;
        mesh.flat = flat;
        return std::move(mesh);
    }

private:
    void AddPart(const Json& part, Context context) {
        if (++context.depth > kDeepestNesting) part.Fail("a part cannot use itself");
        if (part.IsArray()) {
            for (const Json& item : part.Items()) AddPart(item, context);
            return;
        }
        part.AllowKeys({"box",       "ball",   "lathe",  "loft",   "limb",   "horn",   "outline", "sheet",
                        "parts",     "use",    "bevel",  "taper",  "sides",  "arc",    "to",      "tip",
                        "depth",     "edge",   "size",   "turn",   "at",     "color",  "bone",    "rough",
                        "symmetric", "mirror", "repeat", "mottle", "smooth", "palette"});
        context.palette.Override(part["palette"]);
        context.color = part.Get("color", context.color);
        context.rough = part.Get("rough", context.rough);
        context.mottle = part.Get("mottle", context.mottle);
        context.smooth = part.Get("smooth", context.smooth);
        if (!part.Has("bone")) return AddCopies(part, context);

        const std::string& bone = part["bone"].AsString();
        if (IsSided(bone) && !context.left) {
            AddOnBone(part, context, false);
            AddOnBone(part, context, true);
        } else {
            AddOnBone(part, context, context.left);
        }
    }

    void AddOnBone(const Json& part, Context context, std::optional<bool> left) {
        context.left = left;
        context.bone = OnSide(part["bone"].AsString(), left == true);
        const Vec3 pivot = armature.skeleton.bones[armature.Require(context.bone, part["bone"])].pivot;
        context.transform = ComposeMatrix(pivot, kNoRotation, {left == true ? -1 : 1, 1, 1});
        AddCopies(part, context);
    }

    void AddCopies(const Json& part, const Context& context) {
        const Json repeat = part["repeat"];
        if (repeat.Exists()) repeat.AllowKeys({"count", "move", "turn", "size"});
        const Mat4 step = Placement(repeat, "move");
        Mat4 placement = Placement(part, "at");
        for (int i = repeat.Get("count", 1); i > 0; --i, placement = step * placement) {
            Context copy = context;
            copy.transform = context.transform * placement;
            if (part.Get("mirror", false)) {
                copy.left = context.left.value_or(false);
                AddContent(part, copy);
                copy.left = context.left.value_or(true);
                copy.transform = context.transform * kMirror * placement;
            }
            AddContent(part, copy);
        }
    }

    void AddContent(const Json& part, const Context& context) {
        if (part.Has("parts"))
            AddPart(part["parts"], context);
        else if (part.Has("use"))
            AddUsed(part["use"], context);
        else
            AddShape(part, context);
    }

    void AddUsed(const Json& use, Context context) {
        const std::string& path = use.AsString();
        const size_t colon = path.find(':');
        const std::string file = path.substr(0, colon);
        if (!library.contains(file)) library.emplace(file, ModelSource::Load(file));
        const ModelSource& used = library.at(file);

        context.palette.FillGaps(used.palette);
        context.transform *= ComposeMatrix(kZero, kNoRotation, Vec3(used.scale));
        if (colon == path.npos) {
            for (const Entry& entry : used.parts.entries) AddPart(entry.Newest(), context);
        } else if (const Entry* entry = used.parts.Find(path.substr(colon + 1))) {
            AddPart(entry->Newest(), context);
        } else {
            use.Fail("that model has no such part");
        }
    }

    void AddShape(const Json& part, const Context& context) {
        // In the part's own units, as far as its most stretched axis goes.
        const glm::mat3 axes(context.transform);
        const float stretch = std::max({Length(axes[0]), Length(axes[1]), Length(axes[2])}) * source.scale;
        float partStray = stretch > 0 ? thinStray / stretch : 0;
        Shape shape = ReadShape(part, armature, partStray);
        if (thinStray < stray && Thickness(shape, context) >= kThinStrays * stray) {
            partStray = stretch > 0 ? stray / stretch : 0;
            shape = ReadShape(part, armature, partStray);
        }
        Simplify(shape, partStray * kMergeReach);
        for (Shape::Point& point : shape.points) {
            point.position = context.transform * Vec4(point.position, 1);
            point.position += Scatter(point.position) * context.rough;
        }
        if (glm::determinant(context.transform) < 0) shape.Flip();
        if (const float maxEdge = source.settings.Get("subdivide", 0.0f); maxEdge > 0) {
            Subdivide(shape, maxEdge / source.scale);
        }

        const size_t firstVertex = mesh.positions.size();
        flat ? AddFlatFaces(shape, part, context) : AddFaces(shape, part, context);
        Darken(firstVertex, shade * kPartShade);
    }

    // In metres, across the shape's narrowest side where it is placed.
    float Thickness(const Shape& shape, const Context& context) const {
        Bounds bounds;
        for (const Shape::Point& point : shape.points)
            bounds.Include(Vec3(context.transform * Vec4(point.position, 1)));
        const Vec3 size = bounds.Size() * source.scale;
        return std::min({size.x, size.y, size.z});
    }

    Color PaintOf(const Shape& shape, const Shape::Face& face, const Json& part, const Context& context) const {
        const Vec3 place = shape.points[face.corners[0]].position + shape.points[face.corners[2]].position;
        return context.palette.Resolve(face.color.empty() ? context.color : face.color, part)
            .Shaded(1 + Scatter(place).x * context.mottle);
    }

    uint32_t AddVertex(const Shape::Point& point, Vec3 normal, Color paint, const Json& part, const Context& context) {
        mesh.positions.push_back(point.position);
        mesh.normals.push_back(normal);
        mesh.paint.push_back(paint);
        if (armature.joints.size() > 1) mesh.weights.push_back(Binding(point, part, context));
        return static_cast<uint32_t>(mesh.positions.size() - 1);
    }

    // The normal of each corner of a part that is rounded, or of none.
    static std::vector<Vec3> SmoothNormals(const Shape& shape, const Context& context) {
        std::vector<Vec3> normals(context.smooth ? shape.points.size() : 0, kZero);
        for (const Shape::Face& face : shape.faces) {
            for (const int corner : face.corners) {
                if (context.smooth) normals[corner] += shape.Normal(face);
            }
        }
        return normals;
    }

    static Vec3 NormalAt(const std::vector<Vec3>& smoothNormals, int corner, Vec3 faceNormal) {
        const bool rounded = !smoothNormals.empty() && Length(smoothNormals[corner]) > kSmallestArea;
        return glm::normalize(rounded ? smoothNormals[corner] : faceNormal);
    }

    // Calls `add` with each face that has an area, and its normal and paint.
    void ForEachFace(const Shape& shape, const Json& part, const Context& context, const auto& add) {
        for (const Shape::Face& face : shape.faces) {
            const Vec3 normal = shape.Normal(face);
            if (Length(normal) >= kSmallestArea) add(face, normal, PaintOf(shape, face, part, context));
        }
    }

    // Light varies over each face from its own corners. Faces that meet on a plane (a large side cut into pieces for
    // the lamps) or on a rounded part share the corners whose normal and paint agree, which lights and draws them the
    // same on fewer vertices.
    void AddFaces(const Shape& shape, const Json& part, const Context& context) {
        const std::vector<Vec3> smoothNormals = SmoothNormals(shape, context);
        std::map<Corner, uint32_t> shared;
        ForEachFace(shape, part, context, [&](const Shape::Face& face, Vec3 normal, Color paint) {
            std::vector<uint32_t> corners;
            corners.reserve(face.corners.size());
            for (const int corner : face.corners) {
                const Vec3 cornerNormal = NormalAt(smoothNormals, corner, normal);
                const auto [found, added] = shared.try_emplace({&shape.points[corner], cornerNormal, paint}, 0);
                if (added) found->second = AddVertex(shape.points[corner], cornerNormal, paint, part, context);
                corners.push_back(found->second);
            }
            AddFan(corners);
        });
    }

    // The faces share the points' vertices, and each face takes its light from one vertex that it alone ends its
    // triangles on: a third as many vertices to work out, for a mesh that is drawn flat.
    void AddFlatFaces(const Shape& shape, const Json& part, const Context& context) {
        constexpr uint32_t kNone = ~0u;
        const std::vector<Vec3> smoothNormals = SmoothNormals(shape, context);
        std::vector<uint32_t> vertexOf(shape.points.size(), kNone);
        std::vector<bool> lights;  // per vertex from the shape's first: whether a face takes its light from it
        const auto firstVertex = static_cast<uint32_t>(mesh.positions.size());
        const auto add = [&](int corner, Vec3 normal, Color paint) {
            lights.push_back(false);
            return AddVertex(shape.points[corner], NormalAt(smoothNormals, corner, normal), paint, part, context);
        };
        ForEachFace(shape, part, context, [&](const Shape::Face& face, Vec3 normal, Color paint) {
            std::vector<uint32_t> corners;
            for (const int corner : face.corners) {
                if (vertexOf[corner] == kNone) vertexOf[corner] = add(corner, normal, paint);
                corners.push_back(vertexOf[corner]);
            }
            size_t lit = std::ranges::find_if(corners, [&](uint32_t vertex) { return !lights[vertex - firstVertex]; }) -
                         corners.begin();
            if (lit == corners.size()) corners[lit = 0] = add(face.corners[0], normal, paint);
            lights[corners[lit] - firstVertex] = true;
            mesh.normals[corners[lit]] = NormalAt(smoothNormals, face.corners[lit], normal);
            mesh.paint[corners[lit]] = paint;
            std::ranges::rotate(corners, corners.begin() + static_cast<std::ptrdiff_t>(lit));
            AddFan(corners);
        });
    }

    BoneWeight Binding(const Shape::Point& point, const Json& part, const Context& context) const {
        const int bone =
            armature.Require(point.bone.empty() ? context.bone : OnSide(point.bone, context.left == true), part);
        const int other = point.atJoint ? armature.skeleton.bones[bone].parent : bone;
        return {{static_cast<uint8_t>(bone), static_cast<uint8_t>(other)}, point.atJoint ? 0.5f : 1};
    }

    // Fills the polygon, leaving out the slivers where a tube closes to a point. Every triangle ends on the first
    // corner, which a mesh drawn flat takes its light from.
    void AddFan(std::span<const uint32_t> corners) {
        const std::vector<Vec3>& at = mesh.positions;
        for (size_t i = 2; i < corners.size(); ++i) {
            const uint32_t first = corners[0], before = corners[i - 1], after = corners[i];
            if (Length(glm::cross(at[before] - at[first], at[after] - at[first])) < kSmallestArea) continue;
            mesh.indices.insert(mesh.indices.end(), {before, after, first});
        }
    }

    void Darken(size_t firstVertex, float amount) {
        Bounds bounds;
        for (size_t i = firstVertex; i < mesh.positions.size(); ++i) bounds.Include(mesh.positions[i]);
        if (bounds.Size().y <= 0) return;
        for (size_t i = firstVertex; i < mesh.positions.size(); ++i) {
            const float depth = (bounds.max.y - mesh.positions[i].y) / bounds.Size().y;
            mesh.paint[i] = mesh.paint[i].Shaded(1 - amount * depth * mesh.paint[i].a);
        }
    }

    const ModelSource& source;
    const Armature& armature;
    const float stray;
    const float thinStray;
    // Each face lit as a whole, as a coarse mesh is, or a small prop that is drawn by the dozen.
    const bool flat;
    const float shade;
    std::map<std::string, ModelSource> library;
    Mesh mesh;
};

}  // namespace

Mesh GenerateMesh(const ModelSource& source, const Armature& armature, float stray, float thinStray) {
    return MeshGenerator(source, armature, stray, thinStray).Generate();
}

}  // namespace ember
