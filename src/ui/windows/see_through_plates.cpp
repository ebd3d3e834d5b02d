/*
 * Fades the plates while a living foe or the opened portal lies behind them on screen. Every
 * fourth late update LookUnderPlates projects those sights to screen boxes and marks the plates
 * that overlap one; each update then moves the opacity a step towards what the mark asks for.
 * Plate boxes are measured again only when CurrentLayout differs from measuredFor, and the list of
 * foes is kept between looks too. A plate takes part once it is handed to Add.
 */
#include "ui/windows/see_through_plates.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "enemies/enemy_base.h"
#include "game/exit_portal.h"
#include "platform/render/camera.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_node.h"
#include "platform/ui/layout_tree.h"
#include "platform/ui/rect.h"

namespace ember {
namespace {

constexpr int kFramesPerLook = 4;            // the fade hides so short a wait
constexpr float kLowestBody = 1;             // metres, for a foe whose bar sits lower
constexpr float kHalfWidthPerHeight = 0.4f;  // of a body on screen
// Metres: the portal's ring and the top of its gate.
constexpr float kPortalRadius = 1.8f;
constexpr float kPortalHeight = 3;

}  // namespace

void SeeThroughPlates::Add(Entity& plate) {
    plates.push_back({plate, {}, false});
}

void SeeThroughPlates::OnDisable() {
    for (Plate& plate : plates) {
        plate.overASight = false;
        if (plate.entity) ui::Rect::Of(*plate.entity).alpha = 1;
    }
    // Makes the next look measure the plates afresh, even if the layout seems the same.
    measuredFor.reset();
}

void SeeThroughPlates::OnLateUpdate() {
    if (++frame % kFramesPerLook == 0) LookUnderPlates();
    // The span from 1 to 0.3 takes 0.2 seconds: 3.5 a second, or 0.056 in a frame of 16 ms.
    const float step = Time::RealDelta() * (1 - kSeeThrough) / kFadeSeconds;
    for (const Plate& plate : plates) {
        if (!plate.entity) continue;
        float& alpha = ui::Rect::Of(*plate.entity).alpha;
        alpha = plate.overASight ? std::max(alpha - step, kSeeThrough) : std::min(alpha + step, 1.0f);
    }
}

void SeeThroughPlates::LookUnderPlates() {
    const Layout now = CurrentLayout();
    // An empty measuredFor equals no layout, so the first look always measures.
    if (now != measuredFor) MeasurePlates(now);
    const std::vector<ui::Box> sights = SightsOnScreen();
    for (Plate& plate : plates) {
        plate.overASight =
            std::ranges::any_of(sights, [&](const ui::Box& sight) { return !plate.box.Intersection(sight).Empty(); });
    }
}

SeeThroughPlates::Layout SeeThroughPlates::CurrentLayout() const {
    Layout layout{Global<Screen>().Size(), 0};
    for (size_t i = 0; i < plates.size(); ++i) {
        // One bit a plate, by its place in the list: the first and third showing give 5. The 64
        // bits set the limit at 64 plates.
        if (plates[i].entity && plates[i].entity->IsActive()) layout.shown |= std::uint64_t{1} << i;
    }
    return layout;
}

void SeeThroughPlates::MeasurePlates(const Layout& layout) {
    measuredFor = layout;
    const ui::LayoutTree& tree = ui::Interface::Get().Layout();
    for (Plate& plate : plates) {
        const ui::LayoutNode* node = plate.entity ? tree.Find(*plate.entity) : nullptr;
        plate.box = node ? node->ScreenBox() : ui::Box{};
    }
}

// Each living monster of the level or of the arena as an upright box from its feet to the top of its bar.
// Read again when the level's monsters change: a floor places them all when it is built and drops them at its end.
const std::vector<Ref<EnemyBase>>& SeeThroughPlates::LevelFoes() {
    const int count = enemies ? enemies->ChildCount() : 0;
    // One foe gone and another come leaves the count the same, so an emptied reference also forces
    // a new reading.
    const bool lost = std::ranges::any_of(levelFoes, [](const Ref<EnemyBase>& foe) { return !foe; });
    if (count == std::ssize(levelFoes) && !lost) return levelFoes;
    levelFoes.clear();
    for (int child = 0; child < count; ++child) {
        if (const Ref<EnemyBase> foe = enemies->Child(child).Get<EnemyBase>()) levelFoes.push_back(foe);
    }
    return levelFoes;
}

std::vector<ui::Box> SeeThroughPlates::SightsOnScreen() {
    std::vector<ui::Box> boxes;
    const Camera* camera = Camera::Main();
    if (!camera) return boxes;
    const Lens lens(*camera);
    for (const Ref<EnemyBase>& foe : LevelFoes()) {
        if (foe && foe->GetEntity().IsActive()) AddBody(boxes, lens, *foe);
    }
    if (const Ref<ExitPortal> portal = ExitPortal::Opened()) {
        if (const std::optional<ui::Box> box = PortalOnScreen(lens, portal->GetEntity().Position()))
            boxes.push_back(*box);
    }
    return boxes;
}

SeeThroughPlates::Lens::Lens(const Camera& camera)
    : toClip(camera.Projection() * camera.View()), pixels(camera.PixelSize()) {}

std::optional<Vec2> SeeThroughPlates::Lens::ToScreen(Vec3 point) const {
    const Vec4 clip = toClip * Vec4(point, 1);
    // Dividing by a negative w would mirror a point behind the eye into view, and 0 cannot be
    // divided by.
    if (clip.w <= 0) return std::nullopt;
    const Vec2 picture = (Vec2(clip) / clip.w * 0.5f + 0.5f) * pixels;
    // Clip space has y upwards, the screen downwards: with 1080 rows, a y of 0.5 becomes 810, then
    // 270.
    return Vec2(picture.x, pixels.y - picture.y);
}

void SeeThroughPlates::AddBody(std::vector<ui::Box>& boxes, const Lens& lens, const EnemyBase& foe) {
    if (foe.IsDead()) return;
    const std::optional<Vec2> feet = lens.ToScreen(foe.Position());
    const std::optional<Vec2> head = lens.ToScreen(foe.Position() + kUp * std::max(foe.HealthBarOffset.y, kLowestBody));
    if (!feet || !head) return;
    // Feet at 600 and head at 500 give a box 80 wide and 100 tall, centred on the feet.
    const float halfWidth = std::abs(head->y - feet->y) * kHalfWidthPerHeight;
    boxes.push_back(
        {{feet->x - halfWidth, std::min(feet->y, head->y)}, {feet->x + halfWidth, std::max(feet->y, head->y)}});
}

std::optional<ui::Box> SeeThroughPlates::Lens::Round(std::span<const Vec3> places) const {
    // Starts inside out so that the first place sets both corners; lowest() is the most negative
    // float, where min() would be the smallest positive one.
    ui::Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& place : places) {
        const std::optional<Vec2> seen = ToScreen(place);
        if (!seen) return std::nullopt;
        box.min = glm::min(box.min, *seen);
        box.max = glm::max(box.max, *seen);
    }
    return box;
}

std::optional<ui::Box> SeeThroughPlates::PortalOnScreen(const Lens& lens, Vec3 place) {
    std::vector<Vec3> corners;
    // Eight places, four round the ring on the ground and four at the gate's top; a single one
    // behind the eye means no box at all.
    for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) {
        for (const float height : {0.0f, kPortalHeight}) corners.push_back(place + side * kPortalRadius + kUp * height);
    }
    return lens.Round(corners);
}

}  // namespace ember
