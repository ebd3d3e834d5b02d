#pragma once

#include <vector>

#include "platform/dungeon/theme.h"
#include "platform/scene/component.h"
#include "platform/scene/entity.h"

namespace ember {

class Camera;
class Dungeon;

// Builds the floor a second time, from the same seed but with flat pieces, high above the level.
class MiniMapGenerator : public Component {
public:
    // What the two rules below give every piece: Global<PieceScales>().
    struct PieceScales {
        Vec3 minimapGroundScale{0};
        Vec3 minimapWallScale{0};
    };
    static constexpr float kHeight = 1001;
    static constexpr float kCoverHeight = 1009;

    void BuildMiniMap(const Dungeon& baseDungeon);
    void DestroyDungeon();
    // Fits the fog's cover and camera over the pieces.
    void CalculateLocalBounds();

    template <class T>
    static void DisableComponent(Entity& object) {
        if (const auto component = object.Get<T>()) component->SetEnabled(false);
    }

    std::vector<ThemePtr> miniMapThemes;

private:
    Routine Bulid();
    void SetHeight(float height);

    Ref<Entity> miniMapDungeonObject;
    Ref<Dungeon> minimapDungeon;
    Ref<Entity> miniMapRoot;
    Ref<Entity> FOWQuad;
    Ref<Camera> FOWCamera;
};

class MiniMapGroundTransformRule : public TransformRule {
public:
    void GetTransform(const Marker& socket, const DungeonModel* model, const Mat4& propTransform, RandomStream& random,
                      Vec3& outPosition, Quat& outRotation, Vec3& outScale) const override;
};

class MiniMapWallTransformRule : public TransformRule {
public:
    void GetTransform(const Marker& socket, const DungeonModel* model, const Mat4& propTransform, RandomStream& random,
                      Vec3& outPosition, Quat& outRotation, Vec3& outScale) const override;
};

}  // namespace ember
