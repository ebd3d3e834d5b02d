#include "platform/modelling/mesh_generator.h"

#include <map>
#include <optional>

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
    MeshGenerator(const ModelSource& source, const Armature& armature)
        : source(source), armature(armature), shade(source.settings.Get("shade", kUsualShade)) {}

    Mesh Generate() {
        Context context;
        context.palette.FillGaps(source.palette);
        for (const Entry& entry : source.parts.entries) AddPart(entry.Newest(), context);
        Darken(0, shade);
        for (Vec3& position : mesh.positions) position *= source.scale;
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
        Shape shape = ReadShape(part, armature);
        for (Shape::Point& point : shape.points) {
            point.position = context.transform * Vec4(point.position, 1);
            point.position += Scatter(point.position) * context.rough;
        }
        if (glm::determinant(context.transform) < 0) shape.Flip();
        if (const float maxEdge = source.settings.Get("subdivide", 0.0f); maxEdge > 0) {
            Subdivide(shape, maxEdge / source.scale);
        }

        std::vector<Vec3> smoothNormals(shape.points.size(), kZero);
        for (const Shape::Face& face : shape.faces) {
            for (const int corner : face.corners) smoothNormals[corner] += shape.Normal(face);
        }

        const size_t firstVertex = mesh.positions.size();
        for (const Shape::Face& face : shape.faces) {
            const Vec3 normal = shape.Normal(face);
            if (Length(normal) < kSmallestArea) continue;
            const Vec3 place = shape.points[face.corners[0]].position + shape.points[face.corners[2]].position;
            const Color paint = context.palette.Resolve(face.color.empty() ? context.color : face.color, part)
                                    .Shaded(1 + Scatter(place).x * context.mottle);
            const auto first = static_cast<uint32_t>(mesh.positions.size());
            for (const int corner : face.corners) {
                const bool rounded = context.smooth && Length(smoothNormals[corner]) > kSmallestArea;
                mesh.positions.push_back(shape.points[corner].position);
                mesh.normals.push_back(glm::normalize(rounded ? smoothNormals[corner] : normal));
                mesh.paint.push_back(paint);
                if (armature.joints.size() > 1) mesh.weights.push_back(Binding(shape.points[corner], part, context));
            }
            AddFan(first);
        }
        Darken(firstVertex, shade * kPartShade);
    }

    BoneWeight Binding(const Shape::Point& point, const Json& part, const Context& context) const {
        const int bone =
            armature.Require(point.bone.empty() ? context.bone : OnSide(point.bone, context.left == true), part);
        const int other = point.atJoint ? armature.skeleton.bones[bone].parent : bone;
        return {{static_cast<uint8_t>(bone), static_cast<uint8_t>(other)}, point.atJoint ? 0.5f : 1};
    }

    // Fills the polygon of the vertices from `first` on, leaving out the slivers where a tube closes to a point.
    void AddFan(uint32_t first) {
        const std::vector<Vec3>& at = mesh.positions;
        for (uint32_t i = first + 2; i < at.size(); ++i) {
            if (Length(glm::cross(at[i - 1] - at[first], at[i] - at[first])) < kSmallestArea) continue;
            mesh.indices.insert(mesh.indices.end(), {first, i - 1, i});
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
    const float shade;
    std::map<std::string, ModelSource> library;
    Mesh mesh;
};

}  // namespace

Mesh GenerateMesh(const ModelSource& source, const Armature& armature) {
    return MeshGenerator(source, armature).Generate();
}

}  // namespace ember
