#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/geometry.h"

namespace ember {

class Camera;
class EnemyBase;

// The buttons down the right of the play screen and the map above them, drawn see-through while a monster or the
// level's exit portal lies under one of them, so that the foe and the way out stay in view where the layout puts them.
class SeeThroughPlates : public Component {
public:
    static constexpr float kSeeThrough = 0.3f;  // the plates' opacity over a foe or the portal
    static constexpr float kFadeSeconds = 0.2f;

    void Add(Entity& plate);

    // Turns places in the world into pixels from the screen's top left.
    struct Lens {
        explicit Lens(const Camera& camera);
        Mat4 toClip;
        Vec2 pixels;
        std::optional<Vec2> ToScreen(Vec3 point) const;  // none behind the eye
        // The box round these places on screen; none where one lies behind the eye.
        std::optional<ui::Box> Round(std::span<const Vec3> places) const;
    };
    // The portal's ring on the ground and the gate over it, as the box round them on screen.
    static std::optional<ui::Box> PortalOnScreen(const Lens& lens, Vec3 place);

    Ref<Entity> enemies;  // the monsters of a floor or an arena are its children

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Plate {
        Ref<Entity> entity;
        ui::Box box;              // on screen, in pixels from the top left
        bool overASight = false;  // a foe or the portal
    };

    // Where the plates lie changes only with the screen's size and with which of them show, so it is asked for then.
    struct Layout {
        Vec2 screen{0};
        std::uint64_t shown = 0;  // a bit for each plate
        bool operator==(const Layout&) const = default;
    };
    void LookUnderPlates();
    Layout CurrentLayout() const;
    void MeasurePlates(const Layout& layout);
    const std::vector<Ref<EnemyBase>>& LevelFoes();
    std::vector<ui::Box> SightsOnScreen();
    static void AddBody(std::vector<ui::Box>& boxes, const Lens& lens, const EnemyBase& foe);

    std::vector<Plate> plates;
    std::vector<Ref<EnemyBase>> levelFoes;
    std::optional<Layout> measuredFor;
    unsigned frame = 0;
};

}  // namespace ember
