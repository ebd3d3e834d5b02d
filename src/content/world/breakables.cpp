/*
 * Assembles jars and crates that can be broken, each from separate pieces that stand together as
 * the whole. MakeBreakable gives the root its trigger and BreakableObject, and AddPiece then adds
 * each piece and lists it in `rg`.
 */
#include "content/world/props.h"
#include "content/world/world_parts.h"
#include "game/breakable_object.h"
#include "platform/modelling/model.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// The breaking force throws a piece of this mass at about 5 m/s.
constexpr float kPieceMass = 14;

// The box is 2 high and centred 1 up, so it stands on the ground.
BreakableObject& MakeBreakable(Entity& root) {
    // Tall, because shots fly at chest height.
    root.SetLayer("BreakableObj").Add<BoxCollider>(Vec3(1, 2, 1), kUp).SetTrigger();
    return root.Add<BreakableObject>();
}

void AddPiece(BreakableObject& whole, const char* model, Vec3 position, Quat rotation) {
    Entity& piece = whole.GetEntity().AddChild("Piece").SetLocalPosition(position).SetLocalRotation(rotation);
    AddLitMesh(piece, LoadModel(model).mesh);
    // Kinematic, so that the pieces hold their places instead of falling apart at once.
    piece.Add<Body>(Body::Setup{.mass = kPieceMass, .angularDrag = 0.8f, .bounce = 0.2f, .kinematic = true});
    whole.rg.emplace_back(piece);
}

void AddFourSides(BreakableObject& whole, const char* model, Vec3 front) {
    // Position and facing turn together: a front of {0, 0.5, 0.3} at 90 degrees lands at {0.3,
    // 0.5, 0}.
    for (float yaw : {0, 90, 180, 270}) AddPiece(whole, model, Euler(0, yaw, 0) * front, Euler(0, yaw, 0));
}

}  // namespace

void AssembleJar(Entity& jar) {
    BreakableObject& whole = MakeBreakable(jar);
    whole.bJar = true;
    AddFourSides(whole, "props/jar_shard", {0, 0.5f, 0.3f});
}

void AssembleCrate(Entity& crate) {
    BreakableObject& whole = MakeBreakable(crate);
    AddFourSides(whole, "props/crate_side", {0, 0.47f, 0.42f});
    // The lid is a side laid flat, at 0.47 + 0.42 = 0.89: the sides' middle height plus their
    // distance from the centre.
    AddPiece(whole, "props/crate_side", {0, 0.89f, 0}, Euler(-90, 0, 0));
}

}  // namespace ember
