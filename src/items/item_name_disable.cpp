#include "items/item_name_disable.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <vector>

#include "game/exit_portal.h"
#include "game/text/localized_label.h"
#include "items/drop_item_disable.h"
#include "platform/render/camera.h"
#include "platform/render/kept_in_sight.h"
#include "platform/render/render_scene.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_tree.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "ui/windows/see_through_plates.h"

namespace ember {
namespace {

// Five names a column, with the gaps between them: taller, and the eye no longer takes the column in at once, and a
// heap lifted over the hero reaches up under the bars along the top of the screen, where its names are not drawn.
constexpr float kTallestColumnInHeights = 6;
// A name and its gap, by which all columns grow once every one of them is full.
constexpr float kLongerInHeights = 1.25f;
constexpr int kMostLongerColumns = 4;
constexpr int kMostRises = 40;
constexpr float kRiseInHeights = 0.25f;
// Where a column is full, the next stands beside it; at most this many on either side of the heap's first.
constexpr int kMostColumnsASide = 3;
// How far beside the heap's column the next one stands, in the plate's widths.
constexpr float kAsideInWidths = 1.05f;
// How quickly a plate makes way for the hero and comes back, as a share of the way per second.
constexpr float kMakesWayPerSecond = 12;
constexpr float kClearAboveHead = 0.2f;  // metres up the screen
// Plates above one another within this many metres are taken for one heap's.
constexpr float kColumnReach = 3;
// An item lying within this many metres of another of a heap on the ground is of that heap: a kill throws its loot
// up to a metre and a half or so round where it fell, on every side.
constexpr float kHeapReach = 3.5f;
// Plates side by side this near, in their widths, are columns of one heap: half the two widths would be touching.
constexpr float kBesideInWidths = 0.75f;

// The camera looks in perspective, so what stands nearer the eye is seen larger: brought along its line of sight to the
// depth of `plate`, a point is seen where it was, and offsets in the plate's plane there are offsets on the screen.
struct SeenAt {
    Vec3 at;
    float scale = 1;  // of a size at the point's own depth, at the plate's
};

SeenAt SeenAtDepthOf(Vec3 point, Vec3 plate) {
    const Camera* camera = Camera::Main();
    if (!camera) return {point};
    const Vec3 eye = camera->GetEntity().Position(), ahead = camera->GetEntity().Forward();
    const float depth = glm::dot(point - eye, ahead), plateDepth = glm::dot(plate - eye, ahead);
    if (depth <= camera->nearClip || plateDepth <= camera->nearClip) return {point};
    const float scale = plateDepth / depth;
    return {eye + (point - eye) * scale, scale};
}

// Where a plate turned by `turn`, `half` its size, stands on the screen with its middle at `middle`, in pixels; none
// where a corner lies behind the eye.
std::optional<ui::Box> PlateOnScreen(const SeeThroughPlates::Lens& lens, glm::quat turn, Vec2 half, Vec3 middle) {
    const Vec3 across = turn * kRight * half.x, up = turn * kUp * half.y;
    return lens.Round(std::array{middle - across - up, middle + across + up});
}

// The controls and readouts that a name gives way to, in pixels, but for a banner across play, wider than half the
// screen as the interface is drawn, and what lies on it: it comes and goes, and a heap's names laid out clear of it
// stood in a column of seven beside columns begun at the screen's edge.
std::vector<ui::Box> ControlsThatStay() {
    std::vector<ui::Box> controls = ui::Interface::Get().Layout().KeptClear();
    const Vec2 screen = Camera::Main() ? Camera::Main()->PixelSize() : ui::Canvas::kDesignSize;
    const Vec2 fitted = screen / ui::Canvas::kDesignSize;
    float drawnAt = std::min(fitted.x, fitted.y);
    for (const Ref<ui::Canvas>& canvas : ui::Interface::Get().canvases) {
        if (canvas && canvas->keepsWorldClear) drawnAt = std::max(drawnAt, canvas->Scale(screen));
    }
    const float banner = ui::Canvas::kDesignSize.x / 2 * drawnAt;
    std::vector<ui::Box> banners;
    std::ranges::copy_if(controls, std::back_inserter(banners),
                         [&](const ui::Box& control) { return control.Size().x > banner; });
    // What a banner shows, its words and picture, goes with it.
    std::erase_if(controls, [&](const ui::Box& control) {
        return std::ranges::any_of(
            banners, [&](const ui::Box& across) { return across.Intersection(control).Size() == control.Size(); });
    });
    return controls;
}

// For each plate, the one that stands for its heap: plates that `joined` pairs, directly or through others, share it.
template <typename Joined>
std::vector<size_t> HeapsOf(const std::vector<Ref<ItemNameDisable>>& plates, Joined joined) {
    const size_t count = plates.size();
    std::vector<size_t> heapOf(count);
    std::iota(heapOf.begin(), heapOf.end(), size_t{0});
    const auto root = [&](size_t plate) {
        while (heapOf[plate] != plate) plate = heapOf[plate] = heapOf[heapOf[plate]];
        return plate;
    };
    for (size_t a = 0; a < count; ++a)
        for (size_t b = a + 1; b < count; ++b)
            if (joined(*plates[a], *plates[b])) heapOf[root(a)] = root(b);
    for (size_t plate = 0; plate < count; ++plate) heapOf[plate] = root(plate);
    return heapOf;
}

// A column's number, counted from the heap's first to the right, and its middle in metres across the screen from the
// first's.
using Column = std::pair<int, float>;

// Begun columns are filled first, nearest the heap's first, and then one is begun beside the outermost, on the side of
// the plate's own item (`side`, -1 or 1) first, so that the heap has no more columns than it needs and a name stays
// near its item. Columns stand `pitch` metres apart.
std::vector<Column> ColumnsToTry(const std::map<int, float>& begun, int side, float pitch) {
    std::vector<Column> choices(begun.begin(), begun.end());
    std::ranges::stable_sort(choices, {},
                             [&](const Column& c) { return std::abs(c.first) * 2 + (c.first * side < 0); });
    // A new column goes on the side that has fewer, so that the heap's names stay centred over it.
    const int fewer = begun.rbegin()->first + begun.begin()->first;
    const int first = fewer > 0 ? -1 : fewer < 0 ? 1 : side;
    for (const int way : {first, -first}) {
        const auto outermost = way < 0 ? begun.begin() : std::prev(begun.end());
        if (std::abs(outermost->first) < kMostColumnsASide)
            choices.emplace_back(outermost->first + way, outermost->second + pitch * static_cast<float>(way));
    }
    return choices;
}

}  // namespace

void ItemNameDisable::OnEnable() {
    place.reset();
    ownItem.reset();
    column = 0;
    heap.reset();
    lift = 0;
    inFromTheEdge = downFromTheTop = 0;
    if (face) ui::Rect::Of(*face).alpha = 1;
    Billboard();
}

void ItemNameDisable::Billboard() {
    if (const Camera* camera = Camera::Main()) GetEntity().SetRotation(camera->GetEntity().Rotation());
}

void ItemNameDisable::Show(std::function<std::string()> name, std::string_view picture, Color color) {
    LocalizedLabel::Follow(*text, std::move(name));
    icon->sprite = picture;
    text->color = icon->color = color;
}

void ItemNameDisable::SetVisible(bool visible) {
    face->SetActive(visible);
}

void ItemNameDisable::StandClear() {
    size = ui::Rect::Of(*face).Size() * Vec2(face->WorldScale());
    measuredAtZoom = std::max(Zoom(), 0.01f);
    place = ownItem = Position();
    const auto plates = GetEntity().Parent()->GetAllInChildren<ItemNameDisable>(false);
    // A heap's columns are laid out from its first plate and stand side by side: laid out from each name's own item,
    // a plate's width beside it, they stood ragged and far apart, and which name was whose could not be told.
    const ItemNameDisable* mate = HeapMate(plates);
    const Vec3 start = mate ? *mate->heap : AtHeapsDepth(Position(), plates);
    heap = start;
    const glm::quat turn = GetEntity().Rotation(), toPlate = glm::inverse(turn);
    // The middles of the columns that the heap has begun, in metres across the screen from its first plate's.
    std::map<int, float> columns{{0, 0.0f}};
    float widest = size.x, heapsLift = 0;
    for (const Ref<ItemNameDisable>& other : plates) {
        if (other.Get() == this || !other->place || !SameHeap(*other)) continue;
        const SeenAt there = SeenAtDepthOf(*other->place, start);
        columns.try_emplace(other->column, (toPlate * (there.at - start)).x);
        widest = std::max(widest, other->SizeAt(Zoom()).x * there.scale);
        heapsLift = std::max(heapsLift, other->wanted);
    }
    const auto covered = [&](const Ref<ItemNameDisable>& other) { return other.Get() != this && Covers(*other); };
    const Vec3 rise = turn * kUp * size.y * kRiseInHeights;
    const std::vector<ui::Box> controls = ControlsThatStay();
    const auto standsIn = [&](int at, float across, float tallest) {
        bool gaveWay = false;
        for (int i = 0; i <= kMostRises; ++i) {
            *place = start + turn * kRight * across + rise * static_cast<float>(i);
            if (at != 0 && !WithinTheScreensWidth()) return false;
            if (ColumnHeight(plates) > tallest) return false;
            // Only the name that would lie under a control gives way, rising on up its column: a column refused for a
            // name at its foot that touched a button by a pixel or two spread a heap over more columns than it needs,
            // off to one side. It stays within a column's height of the heap's foot, where the other columns stand.
            if (at != 0 && OverAControl(controls, heapsLift)) {
                gaveWay = true;
                continue;
            }
            if (gaveWay && size.y * (kRiseInHeights * static_cast<float>(i) + 1) > tallest) return false;
            if (std::ranges::none_of(plates, covered)) {
                column = at;
                return true;
            }
        }
        return false;
    };
    // A place beside the heap's first column that lies past the screen's edge is left out, since the plates there
    // would be pushed in onto the others, and so is one under a control, where a name is not drawn. Should every
    // column be full, they may all grow by a name, and then by another.
    const int side = (toPlate * (SeenAtDepthOf(*ownItem, start).at - start)).x < 0 ? -1 : 1;
    const std::vector<Column> choices = ColumnsToTry(columns, side, widest * kAsideInWidths);
    for (int longer = 0; longer <= kMostLongerColumns; ++longer) {
        const float tallest = size.y * (kTallestColumnInHeights + kLongerInHeights * static_cast<float>(longer));
        for (const auto& [at, across] : choices)
            if (standsIn(at, across, tallest)) return JoinHeapsLift(plates);
    }
    column = 0;
    for (int i = 0; i <= kMostRises; ++i) {
        *place = start + rise * static_cast<float>(i);
        if (std::ranges::none_of(plates, covered)) return JoinHeapsLift(plates);
    }
    *place = start + rise * static_cast<float>(kMostRises);
    JoinHeapsLift(plates);
}

const ItemNameDisable* ItemNameDisable::HeapMate(const std::vector<Ref<ItemNameDisable>>& plates) const {
    const ItemNameDisable* nearest = nullptr;
    float nearestDistance = kHeapReach * kHeapReach;
    for (const Ref<ItemNameDisable>& other : plates) {
        if (other.Get() == this || !other->heap || !other->ownItem) continue;
        const float distance = SqrDistance(Flat(*other->ownItem), Flat(*ownItem));
        if (distance >= nearestDistance) continue;
        nearestDistance = distance;
        nearest = other.Get();
    }
    return nearest;
}

// A plate laid out among others that stand lifted over the hero is lifted with them at once: rising from its place
// on its own, it slid up through the names above it.
void ItemNameDisable::JoinHeapsLift(const std::vector<Ref<ItemNameDisable>>& plates) {
    lift = 0;
    for (const Ref<ItemNameDisable>& other : plates)
        if (other.Get() != this && (SameHeap(*other) || SharesColumn(*other))) lift = std::max(lift, other->lift);
    wanted = lift;
    GetEntity().SetPosition(*place + GetEntity().Rotation() * kUp * lift);
}

// The plates are laid out on the screen, but they stand in the world, and the camera looks in perspective: of two
// plates laid clear of each other a metre nearer and farther, one drifted onto the other as they rose and as the camera
// followed the hero. So a plate takes the depth of the heap that it joins, sliding along the line of sight, where it
// is seen just where it was.
Vec3 ItemNameDisable::AtHeapsDepth(Vec3 at, const std::vector<Ref<ItemNameDisable>>& plates) const {
    const Camera* camera = Camera::Main();
    if (!camera) return at;
    const Vec3 eye = camera->GetEntity().Position(), ahead = camera->GetEntity().Forward();
    const float depth = glm::dot(at - eye, ahead);
    if (depth <= camera->nearClip) return at;
    std::optional<float> heapDepth;
    float nearest = 0;
    for (const Ref<ItemNameDisable>& other : plates) {
        if (other.Get() == this || !other->place || !SharesColumn(*other)) continue;
        const Vec3 there = *other->place;
        if (heapDepth && SqrDistance(there, at) >= nearest) continue;
        nearest = SqrDistance(there, at);
        heapDepth = glm::dot(there - eye, ahead);
    }
    return heapDepth ? eye + (at - eye) * (*heapDepth / depth) : at;
}

// The plates of one heap rise together, by as much as the one of them most in the hero's way needs, so that they stay
// as they were laid out and every name can still be read above the hero's head. A heap is every plate laid out with
// it, and every plate that shares a column with one of it: a plate lifted alone, or with only the plates just above
// and below it, landed on the names beside them.
void ItemNameDisable::OnLateUpdate() {
    if (!place) return;
    if (wantedAt != Time::Frame()) LiftHeaps(GetEntity().Parent()->GetAllInChildren<ItemNameDisable>(false));
    lift += (wanted - lift) * std::min(1.0f, kMakesWayPerSecond * Time::RealDelta());
    GetEntity().SetPosition(*place + GetEntity().Rotation() * (kUp * (lift - downFromTheTop) + kRight * inFromTheEdge));
    const float step = Time::RealDelta() * (1 - SeeThroughPlates::kSeeThrough) / SeeThroughPlates::kFadeSeconds;
    float& alpha = ui::Rect::Of(*face).alpha;
    // The focused name grows over the names beside it, drawn on top of them: see-through over the portal, it and the
    // name under it ran into each other, and neither could be read. It stays solid, as the one the attack button takes.
    const bool focused = Zoom() > DropItemDisable::fTooltipMinSize;
    alpha =
        OverASight() && !focused ? std::max(alpha - step, SeeThroughPlates::kSeeThrough) : std::min(alpha + step, 1.0f);
}

// Once a frame, for every plate at once.
void ItemNameDisable::LiftHeaps(const std::vector<Ref<ItemNameDisable>>& plates) {
    const size_t count = plates.size();
    const std::vector<size_t> heapOf = HeapsOf(
        plates, [](const ItemNameDisable& a, const ItemNameDisable& b) { return a.SameHeap(b) || a.SharesColumn(b); });
    // The least lift at which no plate of the heap lies before the hero: one that stands below him on the screen,
    // lifted with the rest, would otherwise come up across him.
    std::vector<std::vector<ItemNameDisable::Span>> heapsWays(count);
    for (size_t plate = 0; plate < count; ++plate)
        if (const auto way = plates[plate]->HerosWay()) heapsWays[heapOf[plate]].push_back(*way);
    std::vector<float> heapLift(count, 0);
    for (size_t heap = 0; heap < count; ++heap) {
        float& least = heapLift[heap];
        for (bool moved = true; moved;) {
            moved = false;
            for (const Span& way : heapsWays[heap]) {
                if (least <= way.from || least >= way.to) continue;
                least = way.to;
                moved = true;
            }
        }
    }
    for (size_t plate = 0; plate < count; ++plate) {
        plates[plate]->wanted = heapLift[heapOf[plate]];
        plates[plate]->wantedAt = Time::Frame();
    }
    KeepHeapsOnScreen(plates);
}

// A heap at the screen's edge comes in as a whole: each name pushed in on its own, as the interface keeps a label on
// the screen, landed on the names of the column beside it. So here a heap is every plate laid out with it, and every
// plate within a column's reach of one of it.
void ItemNameDisable::KeepHeapsOnScreen(const std::vector<Ref<ItemNameDisable>>& plates) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const SeeThroughPlates::Lens lens(*camera);
    const size_t count = plates.size();
    const std::vector<size_t> heapOf = HeapsOf(
        plates, [](const ItemNameDisable& a, const ItemNameDisable& b) { return a.SameHeap(b) || a.StandsBeside(b); });
    // In pixels, standing at its place lifted as its heap wants; none where it does not show.
    const auto onScreen = [&](const ItemNameDisable& name) -> std::optional<ui::Box> {
        if (!name.place || !name.face->IsActive()) return std::nullopt;
        const glm::quat turn = name.GetEntity().Rotation();
        return PlateOnScreen(lens, turn, name.Size() / 2.0f, *name.place + turn * kUp * name.wanted);
    };
    std::vector<std::optional<ui::Box>> heapBox(count);
    std::vector<std::optional<ui::Box>> seen(count);
    for (size_t plate = 0; plate < count; ++plate) {
        seen[plate] = onScreen(*plates[plate]);
        if (!seen[plate]) continue;
        std::optional<ui::Box>& box = heapBox[heapOf[plate]];
        box = box ? ui::Box{glm::min(box->min, seen[plate]->min), glm::max(box->max, seen[plate]->max)} : *seen[plate];
    }
    for (size_t plate = 0; plate < count; ++plate) {
        ItemNameDisable& name = *plates[plate];
        name.inFromTheEdge = name.downFromTheTop = 0;
        const std::optional<ui::Box>& box = heapBox[heapOf[plate]];
        if (!box || !seen[plate]) continue;
        // Metres across and down the screen at the plate's depth, from the pixels of its own size there.
        const Vec2 metresAPixel = name.Size() / glm::max(seen[plate]->Size(), Vec2(1));
        if (box->Size().x <= lens.pixels.x) {
            const float pixels = box->min.x < 0 ? -box->min.x : std::min(lens.pixels.x - box->max.x, 0.0f);
            name.inFromTheEdge = pixels * metresAPixel.x;
        }
        // At the top and foot as at the sides: each name pushed in on its own stood on the others along the edge.
        if (box->Size().y <= lens.pixels.y) {
            const float pixels = box->min.y < 0 ? -box->min.y : std::min(lens.pixels.y - box->max.y, 0.0f);
            name.downFromTheTop = pixels * metresAPixel.y;
        }
    }
}

bool ItemNameDisable::StandsBeside(const ItemNameDisable& other) const {
    return WithinColumnsReach(other, kBesideInWidths);
}

// Half the two widths apart, the plates touch across the screen.
bool ItemNameDisable::SharesColumn(const ItemNameDisable& other) const {
    return WithinColumnsReach(other, 0.5f);
}

bool ItemNameDisable::WithinColumnsReach(const ItemNameDisable& other, float acrossInWidths) const {
    if (!place || !other.place) return false;
    const SeenAt there = SeenAtDepthOf(*other.place, *place);
    const Vec2 apart = glm::abs(Vec2(glm::inverse(GetEntity().Rotation()) * (there.at - *place)));
    return apart.x < (Size().x + other.Size().x * there.scale) * acrossInWidths && apart.y < kColumnReach;
}

std::optional<ItemNameDisable::Span> ItemNameDisable::HerosWay() const {
    const Ref<KeptInSight>& hero = Global<RenderScene>().sight;
    if (!place || !face->IsActive() || !hero) return std::nullopt;
    const glm::quat toPlate = glm::inverse(GetEntity().Rotation());
    const SeenAt seenFeet = SeenAtDepthOf(hero->Position(), *place);
    const SeenAt seenHead = SeenAtDepthOf(hero->Position() + kUp * hero->height, *place);
    // Where the plate stands across the screen now: a heap brought in from the edge can come before the hero.
    const Vec3 from = *place + GetEntity().Rotation() * kRight * inFromTheEdge;
    const Vec3 feet = toPlate * (seenFeet.at - from), head = toPlate * (seenHead.at - from);
    const float radius = hero->radius * std::max(seenFeet.scale, seenHead.scale);
    const Vec2 half = Size() / 2.0f;
    const float left = std::min(feet.x, head.x) - radius, right = std::max(feet.x, head.x) + radius;
    const float bottom = std::min(feet.y, head.y), top = std::max(feet.y, head.y) + kClearAboveHead;
    if (right < -half.x || left > half.x) return std::nullopt;
    return Span{bottom - half.y, top + half.y};
}

bool ItemNameDisable::OverASight() const {
    const Camera* camera = Camera::Main();
    if (!camera || !face->IsActive()) return false;
    const SeeThroughPlates::Lens lens(*camera);
    const glm::quat turn = GetEntity().Rotation();
    const std::optional<ui::Box> plate = PlateOnScreen(lens, turn, Size() / 2.0f, face->Position());
    if (!plate) return false;
    const auto under = [&](const std::optional<ui::Box>& sight) {
        return sight && !plate->Intersection(*sight).Empty();
    };
    if (const Ref<KeptInSight>& hero = Global<RenderScene>().sight) {
        const Vec3 feet = hero->Position(), head = feet + kUp * hero->height, side = turn * kRight * hero->radius;
        if (under(lens.Round(std::array{feet - side, feet + side, head - side, head + side}))) return true;
    }
    const Ref<ExitPortal> portal = ExitPortal::Opened();
    return portal && under(SeeThroughPlates::PortalOnScreen(lens, portal->GetEntity().Position()));
}

std::optional<ui::Box> ItemNameDisable::SeenAtItsPlace(float lifted) const {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const SeeThroughPlates::Lens lens(*camera);
    const glm::quat turn = GetEntity().Rotation();
    return PlateOnScreen(lens, turn, Size() / 2.0f, *place + turn * kUp * lifted);
}

bool ItemNameDisable::WithinTheScreensWidth() const {
    const std::optional<ui::Box> seen = SeenAtItsPlace();
    return !seen || (seen->min.x >= 0 && seen->max.x <= Camera::Main()->PixelSize().x);
}

bool ItemNameDisable::OverAControl(const std::vector<ui::Box>& controls, float lifted) const {
    return std::ranges::any_of(std::array{0.0f, lifted}, [&](float lift) {
        const std::optional<ui::Box> seen = SeenAtItsPlace(lift);
        return seen && std::ranges::any_of(
                           controls, [&](const ui::Box& control) { return !seen->Intersection(control).Empty(); });
    });
}

// From the foot of the lowest plate to the head of the highest of those that share its column, itself among them.
float ItemNameDisable::ColumnHeight(const std::vector<Ref<ItemNameDisable>>& plates) const {
    const glm::quat toPlate = glm::inverse(GetEntity().Rotation());
    float low = -Size().y / 2, high = Size().y / 2;
    for (const Ref<ItemNameDisable>& other : plates) {
        if (other.Get() == this || !other->place) continue;
        const SeenAt there = SeenAtDepthOf(*other->place, *place);
        const Vec2 apart = toPlate * (there.at - *place);
        // Far below, a plate belongs to another heap.
        if (std::abs(apart.x) >= (Size().x + other->Size().x * there.scale) / 2) continue;
        if (std::abs(apart.y) >= Size().y * kTallestColumnInHeights * 2) continue;
        const float middle = apart.y, half = other->Size().y * there.scale / 2;
        low = std::min(low, middle - half);
        high = std::max(high, middle + half);
    }
    return high - low;
}

// As the two are seen: two plates clear of each other in the world can lie on each other on the screen. The other is
// taken at this one's zoom, since the focused name grows over the others for as long as it has the focus.
bool ItemNameDisable::Covers(const ItemNameDisable& other) const {
    if (!face->IsActive() || !other.face->IsActive()) return false;
    const Vec3 here = place.value_or(Position());
    const SeenAt there = SeenAtDepthOf(other.place.value_or(other.Position()), here);
    const Vec2 apart = glm::abs(Vec2(glm::inverse(GetEntity().Rotation()) * (there.at - here)));
    return glm::all(glm::lessThan(apart, (Size() + other.SizeAt(Zoom()) * there.scale) / 2.0f));
}

float ItemNameDisable::Zoom() const {
    return GetEntity().LocalScale().x;
}

void ItemNameDisable::SetZoom(float zoom) {
    GetEntity().SetLocalScale({zoom, zoom, 1});
}

}  // namespace ember
