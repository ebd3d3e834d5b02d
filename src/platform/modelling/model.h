#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace ember {

class Animator;
class Entity;
class Mesh;
class MeshRenderer;
struct Controller;
struct Skeleton;

struct AttachmentPoint {
    std::string name;
    int bone = -1;
    Vec3 offset{0};
    Quat turn{1, 0, 0, 0};
};

// What assets/models/<name>.json generates. README.md in this folder describes the format.
struct Model {
    std::shared_ptr<Mesh> mesh;                    // shared by all users: copy it before changing it
    std::shared_ptr<Mesh> coarse;                  // for a character seen small, with the same bones; for a prop
                                                   // only where its file asks for one
    std::shared_ptr<Mesh> crowd;                   // coarser still, for one of many seen small; none for a prop
    std::shared_ptr<const Skeleton> skeleton;      // none for a prop
    std::shared_ptr<const Controller> controller;  // none without clips
    std::vector<AttachmentPoint> points;
};

// Generated once per world. `name` is like "props/barrel". A missing or faulty file logs an error that names file and
// key, and gives a model with an empty mesh.
const Model& LoadModel(std::string_view name);

// Gives the entity the model's renderer, its rig if it has bones, and one child per attachment point.
MeshRenderer& AttachModel(Entity& entity, std::string_view name);

// Gives the entity an animator with the named model's clips. It moves the model on that entity or below it.
Animator& AddAnimator(Entity& entity, std::string_view name);

// Both of the above: the model on a new child "Model", the animator on the entity itself.
Animator& AttachCharacter(Entity& entity, std::string_view name);

// The box, in the world, around every mesh on the entity and below it as its rig now poses it.
Bounds PosedBounds(Entity& entity);

struct LowestPart {
    float y = INFINITY;  // in the world; infinite when nothing counts
    std::string bone;    // that carries the point; the entity's name for a mesh without bones
};
// The lowest point of the meshes on the entity and below it as their rigs now pose them. Where `among` names bones,
// only the parts that they carry count.
LowestPart FindLowestPart(Entity& entity, std::span<const std::string_view> among = {});

// Draws the characters on the entity and below it in full however small they look, and only among a crowd from
// their coarse meshes: for those the player watches, whose faces a coarser mesh would blur.
void KeepFullDetail(Entity& entity);
// Draws the characters on the entity and below it from their crowd meshes wherever they would be drawn coarse, crowd
// or not: for a corpse, which at play size looks the same from either and lies about by the dozen.
void DrawAsInCrowd(Entity& entity);

}  // namespace ember
