#pragma once

#include "platform/dungeon/rules.h"

// The game's rules for where a theme's prop may stand. The camera looks along +X and +Z.
namespace ember {

// A checkerboard.
class AlternateSelectionRule : public SelectionRule {
public:
    bool CanSelect(const Marker& socket, const ThemeEntry& prop, const Mat4& propTransform, const DungeonModel* model,
                   RandomStream& random) const override;
};

class RoomSelectionRule : public SelectionRule {
public:
    bool CanSelect(const Marker& socket, const ThemeEntry& prop, const Mat4& propTransform, const DungeonModel* model,
                   RandomStream& random) const override;
};

class NonDoorTileSelectionRule : public SelectionRule {
public:
    bool CanSelect(const Marker& socket, const ThemeEntry& prop, const Mat4& propTransform, const DungeonModel* model,
                   RandomStream& random) const override;
};

// Keeps a flame off the wall that faces +X near the room's far corner, where the wall that faces +Z also burns one: the
// pair would frame the corner bay at the top of the picture as if it were a way on.
class FarCornerClearRule : public SelectionRule {
public:
    bool CanSelect(const Marker& socket, const ThemeEntry& prop, const Mat4& propTransform, const DungeonModel* model,
                   RandomStream& random) const override;
};

// Faces away from the camera, with no stair under the prop.
class NonStairTileSelectorRule : public FacingRule {
public:
    bool CanSelect(const Marker& socket, const ThemeEntry& prop, const Mat4& propTransform, const DungeonModel* model,
                   RandomStream& random) const override;
};

// Accepts a pair of directions. The affinity is rolled on the game's dice, so it differs between builds of one seed:
// keep such props out of the navigation mesh.
class DirectionPairRule : public SelectionRule {
public:
    bool CanSelect(const Marker& socket, const ThemeEntry& prop, const Mat4& propTransform, const DungeonModel* model,
                   RandomStream& random) const override;

protected:
    enum class Affinity { Ignored, Rolled };
    DirectionPairRule(Vec3 first, Vec3 second, Affinity affinity)
        : validDirections{first, second}, affinity(affinity) {}

private:
    FacingRule::Directions validDirections;
    Affinity affinity;
};

struct NonViewBlockingSelectionRule2 : DirectionPairRule {
    NonViewBlockingSelectionRule2() : DirectionPairRule(-kRight, kForward, Affinity::Ignored) {}
};

struct NonViewBlockingSelectionRule_ARPG : DirectionPairRule {
    NonViewBlockingSelectionRule_ARPG() : DirectionPairRule(kRight, kForward, Affinity::Rolled) {}
};

struct ReverceNonViewBlockingSelectionRule : DirectionPairRule {
    ReverceNonViewBlockingSelectionRule() : DirectionPairRule(-kRight, -kForward, Affinity::Ignored) {}
};

struct ReverseNonViewBlockingSelectionRule : DirectionPairRule {
    ReverseNonViewBlockingSelectionRule() : DirectionPairRule(kRight, -kForward, Affinity::Rolled) {}
};

}  // namespace ember
