#pragma once

#include "content/world/level_look.h"
#include "platform/dungeon/theme.h"
#include "platform/render/mesh.h"

// A prop is a row of assets/dungeons/props.json. It faces +Z and stands on its origin.
//
//   "template"  the path of a registered template; no other key applies
//   "model"     under assets/models/props/; the row's own name unless given, null for none
//   "tile"      in place of a model, a flat square of this side
//   "surface"   the role of the level's surface that is projected onto it; "cloth": true dyes it instead
//   "distant"   lamps are not baked into it
//   "drift"     metres a second that its surface flows; it then glows by itself
//   "solid"     [width, depth] of a box that stops walkers, around "solidAt" [x, z]; it stops shots too unless the
//               model is lower than the shots fly
//   "walk"      [width, depth] of the ground that it gives; with "climb", a ramp that rises so far toward -Z
//   "lamp"      baked light: {"at", "range", "intensity", "color", "flicker"}
//   "flame"     {"at", "size"}: the level's flame
//   "halo"      {"at", "size", "color"}: a soft glow in the air
namespace ember {

ThemeProp LoadProp(const Json& name, const LevelLookPtr& look);

// A level square with a vertex every `spacing` metres, to take baked light.
MeshPtr FloorTileMesh(float side, float spacing);
// Shows a mesh that the level's lamps are baked into.
void AddLitMesh(Entity& object, const MeshPtr& mesh, const TextureSlot& surface = {});
// The lowest that any shot's underside flies above the ground it leaves from.
inline constexpr float kShotsPassBelow = 0.8f;
// A box far taller than anyone, which stops walkers and thrown loot, and also shots and blows when the solid's `top`
// stands as high as they fly.
void AddSolid(Entity& prop, Vec2 size, Vec2 at, float top);
// A solid box whose top is the object's XZ plane.
void AddGround(Entity& object, Vec2 size);

}  // namespace ember
