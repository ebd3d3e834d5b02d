/*
 * Moves a mark between controls with the arrow keys. Enabled groups register themselves in one
 * shared list; given a layout tree, the code finds the foremost group with something reachable,
 * gathers its candidates and resolves the group's remembered control to a node. The memory is a
 * control and not a node, since nodes last only as long as their layout. Move() first lets the
 * marked control use the arrow, then tries grid order, then the nearest candidate, then scrolling.
 * The mark shows only while `shown` is set and the group is not unmarked.
 */
#include "platform/ui/key_focus.h"

#include <algorithm>

#include "platform/ui/control.h"
#include "platform/ui/layout_tree.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"

namespace ember::ui {
namespace {

// How much more a step sideways counts than a step the way the arrow points: enough that the control beside wins
// over a nearer one on the next row.
constexpr float kAsideWeight = 2;

std::vector<Ref<FocusGroup>>& EnabledGroups() {
    static std::vector<Ref<FocusGroup>> groups;
    return groups;
}

// Screen boxes grow downwards, so Up is negative y.
Vec2 Heading(Key arrow) {
    switch (arrow) {
        case Key::Up: return {0, -1};
        case Key::Down: return {0, 1};
        case Key::Left: return {-1, 0};
        case Key::Right: return {1, 0};
        default: return Vec2(0);
    }
}

// How far apart two ranges are, 0 where they overlap.
float Gap(float minA, float maxA, float minB, float maxB) {
    return std::max({0.0f, minB - maxA, minA - maxB});
}

// Lower is nearer; none unless the middle of `to` lies beyond the edge of `from` that way, and, where `straight`, no
// further aside than ahead: the mark moves the way the arrow points, not across to another column or panel.
std::optional<float> Distance(const Box& from, const Box& to, Vec2 heading, bool straight) {
    const Vec2 offset = to.Center() - from.Center();
    const float along = glm::dot(offset, heading);
    const bool across = heading.x != 0;
    // Half of `from` is the way from its middle to its edge: from a box 100 wide, the other middle
    // must be more than 50 away.
    if (along <= (across ? from.Size().x : from.Size().y) / 2) return std::nullopt;
    const float aside =
        across ? Gap(from.min.y, from.max.y, to.min.y, to.max.y) : Gap(from.min.x, from.max.x, to.min.x, to.max.x);
    if (straight && aside > along) return std::nullopt;
    const float centres = std::abs(across ? offset.y : offset.x);
    // A control 120 ahead in the same row, 10 off centre, scores 120 + 0 + 1 = 121. One 60 ahead
    // with a gap of 40 aside and centres 60 apart scores 60 + 80 + 6 = 146, so the first wins
    // although it is further.
    return along + kAsideWeight * aside + 0.1f * centres;
}

void Collect(const LayoutNode& node, std::vector<const LayoutNode*>& found) {
    // Scroll views themselves are passed over, but their contents are still searched. Nodes are
    // listed parent first and in child order, which Along() takes as reading order; whether they
    // can be reached is left to the callers.
    if (node.control && !node.scroller && node.control->interactable) found.push_back(&node);
    for (const LayoutNode* child : node.children) Collect(*child, found);
}

// Of the listed objects (a group's rows of tabs, its grids), the one that holds `node`, if one does.
const Entity* Enclosing(const LayoutNode& node, const std::vector<Ref<Entity>>& listed) {
    // Starts at the node itself, so a listed object encloses itself, and the innermost listed one
    // wins.
    for (const LayoutNode* above = &node; above; above = above->parent) {
        if (std::ranges::any_of(listed, [&](const Ref<Entity>& entity) { return entity.Get() == above->entity; }))
            return above->entity;
    }
    return nullptr;
}

bool IsOpenTab(const LayoutNode& node) {
    const auto* tab = dynamic_cast<const Toggle*>(node.control);
    return tab && tab->IsOn();
}

bool IsWithin(const LayoutNode& node, const Entity& ancestor) {
    for (const LayoutNode* above = &node; above; above = above->parent) {
        if (above->entity == &ancestor) return true;
    }
    return false;
}

// Up and Down move a list that holds only lines, which no mark can step through, by this much: a keyboard has no
// wheel to read its lines out of sight with.
constexpr float kLinesStep = 80;

void ScrollLineLists(const LayoutNode& node, float by, std::vector<ScrollView*>& moved) {
    if (node.scroller && !node.scroller->horizontal) {
        std::vector<const LayoutNode*> controls;
        for (const LayoutNode* child : node.children) Collect(*child, controls);
        // A list with an interactable control inside is left alone, since the mark can step
        // through it. `moved` keeps a list from scrolling twice when group members overlap.
        if (controls.empty() && std::ranges::count(moved, node.scroller) == 0) {
            node.scroller->ScrollBy(by);
            moved.push_back(node.scroller);
        }
        // Nothing inside a vertical list is searched, so lists nested in it stay put.
        return;
    }
    for (const LayoutNode* child : node.children) ScrollLineLists(*child, by, moved);
}

void ScrollLineLists(const LayoutTree& tree, const FocusGroup& group, float by) {
    std::vector<ScrollView*> moved;
    for (const Ref<Entity>& member : group.members) {
        if (const LayoutNode* node = member ? tree.Find(*member) : nullptr) ScrollLineLists(*node, by, moved);
    }
}

ScrollView* ScrollerAround(const LayoutNode& node) {
    for (const LayoutNode* above = node.parent; above; above = above->parent) {
        if (above->scroller) return above->scroller;
    }
    return nullptr;
}

}  // namespace

void FocusGroup::OnEnable() {
    // Each opening forgets the last choice, so Chosen() picks a start again.
    chosen = nullptr;
    unmarked = comesUpUnmarked;
    EnabledGroups().emplace_back(*this);
}

void FocusGroup::OnDisable() {
    std::erase_if(EnabledGroups(), [this](const Ref<FocusGroup>& group) { return !group || group.Get() == this; });
}

bool KeyFocus::MayShow() const {
    return shown && !EnabledGroups().empty();
}

bool KeyFocus::Move(const LayoutTree& tree, Key arrow) {
    FocusGroup* group = Foremost(tree);
    if (!group) return false;
    const LayoutNode* from = Chosen(tree, *group);
    const bool wasUnmarked = std::exchange(group->unmarked, false);
    // The first arrow only brings up the mark and still counts as used. `shown` is exchanged first
    // so that it is set whatever the other tests say; with `unmarked` cleared above, the second
    // arrow is free to move.
    if (!std::exchange(shown, true) || wasUnmarked || !from) return true;
    if (from->control->Step(arrow)) return true;

    const LayoutNode* to = Along(tree, *group, *from, arrow);
    if (!to) to = Nearest(tree, *group, *from, arrow);
    if (!to) {
        if (arrow == Key::Up || arrow == Key::Down)
            ScrollLineLists(tree, *group, arrow == Key::Down ? kLinesStep : -kLinesStep);
        return true;
    }
    const Entity* tabs = Enclosing(*to, group->tabs);
    // Coming into a row of tabs lands on its open one, whichever was nearest; within the row the
    // arrows go from tab to tab.
    if (tabs && tabs != Enclosing(*from, group->tabs)) {
        if (const LayoutNode* open = OpenTab(Candidates(tree, *group), *group, *to)) to = open;
    }
    group->chosen = *to->control;
    // The target may be scrolled out of sight, as Candidates() lists such controls too.
    if (ScrollView* scroller = ScrollerAround(*to)) scroller->KeepInView(*to->entity);
    return true;
}

const LayoutNode* KeyFocus::Confirmed(const LayoutTree& tree) {
    const LayoutNode* marked = Marked(tree);
    return marked && marked->control->TakesConfirm() ? marked : nullptr;
}

void KeyFocus::Pressing(const LayoutTree& tree, const LayoutNode& control) {
    const FocusGroup* group = shown ? Foremost(tree) : nullptr;
    if (!group) return;
    const std::vector<Candidate> candidates = Candidates(tree, *group);
    // Pressing a control outside the group hides the mark, one inside leaves it. Nodes are
    // compared by address, so `control` must come from this same tree.
    if (std::ranges::find(candidates, &control, &Candidate::node) == candidates.end()) shown = false;
}

bool KeyFocus::Show(const LayoutTree& tree) {
    FocusGroup* group = Foremost(tree);
    if (!group) return false;
    shown = true;
    group->unmarked = false;
    // Called for its effect: it stores a choice for the group when the remembered one no longer
    // holds.
    Chosen(tree, *group);
    return true;
}

bool KeyFocus::Back(const LayoutTree& tree) {
    FocusGroup* group = shown ? Foremost(tree) : nullptr;
    const LayoutNode* entry = group ? BackTarget(tree) : nullptr;
    if (!entry) return false;
    group->chosen = *entry->control;
    if (ScrollView* scroller = ScrollerAround(*entry)) scroller->KeepInView(*entry->entity);
    return true;
}

const LayoutNode* KeyFocus::BackTarget(const LayoutTree& tree) {
    FocusGroup* group = shown ? Foremost(tree) : nullptr;
    const LayoutNode* from = group ? Marked(tree) : nullptr;
    if (!from) return nullptr;
    for (const FocusGroup::Page& page : group->pages) {
        const LayoutNode* list = page.list ? tree.Find(*page.list) : nullptr;
        // The mark must be in the page but not in its list, so a list that sits inside its own
        // page does not lead back to itself.
        if (!list || !page.page || !IsWithin(*from, *page.page) || IsWithin(*from, *page.list)) continue;
        std::vector<const LayoutNode*> entries;
        Collect(*list, entries);
        std::erase_if(entries, [&](const LayoutNode* entry) { return !tree.CanReach(*entry); });
        if (entries.empty()) continue;
        const auto open = std::ranges::find_if(entries, [](const LayoutNode* entry) { return IsOpenTab(*entry); });
        return open == entries.end() ? entries.front() : *open;
    }
    return nullptr;
}

const LayoutNode* KeyFocus::Marked(const LayoutTree& tree) {
    FocusGroup* group = shown ? Foremost(tree) : nullptr;
    const LayoutNode* node = group && !group->unmarked ? Chosen(tree, *group) : nullptr;
    // Chosen() may keep a control that has scrolled out of sight. It gives no mark then, but the
    // choice stays for the next arrow to start from.
    return node && tree.CanReach(*node) ? node : nullptr;
}

std::vector<const LayoutNode*> KeyFocus::Reachable(const LayoutTree& tree) {
    std::vector<const LayoutNode*> reachable;
    if (const FocusGroup* group = Foremost(tree)) {
        for (const Candidate& candidate : Candidates(tree, *group)) {
            if (candidate.reachable) reachable.push_back(candidate.node);
        }
    }
    return reachable;
}

FocusGroup* KeyFocus::Foremost(const LayoutTree& tree) {
    const auto& nodes = tree.Nodes();
    FocusGroup* foremost = nullptr;
    std::ptrdiff_t foremostAt = -1;
    for (const Ref<FocusGroup>& group : EnabledGroups()) {
        if (!group) continue;
        const auto at = std::ranges::find(nodes, &group->GetEntity(), &LayoutNode::entity);
        // Later nodes lie in front, so a group at index 12 beats one at 5. This test comes before
        // Candidates(), which does far more work.
        if (at == nodes.end() || at - nodes.begin() <= foremostAt) continue;
        const std::vector<Candidate> candidates = Candidates(tree, *group);
        // A group with nothing reachable yields to one behind it.
        if (std::ranges::none_of(candidates, &Candidate::reachable)) continue;
        foremost = group.Get();
        foremostAt = at - nodes.begin();
    }
    return foremost;
}

// The members' controls that can be reached, and those that their scroll view has moved out of sight.
std::vector<KeyFocus::Candidate> KeyFocus::Candidates(const LayoutTree& tree, const FocusGroup& group) const {
    std::vector<const LayoutNode*> found;
    for (const Ref<Entity>& member : group.members) {
        if (const LayoutNode* node = member ? tree.Find(*member) : nullptr) Collect(*node, found);
    }
    std::vector<Candidate> candidates;
    for (const LayoutNode* node : found) {
        // Members may lie one inside another and would then list a control twice.
        if (std::ranges::find(candidates, node, &Candidate::node) != candidates.end()) continue;
        const bool reachable = tree.CanReach(*node);
        // Tells scrolled away from covered: a covered control still has its centre inside its
        // clip, so it is left out.
        const bool outOfSight = !node->clip.Contains(node->ScreenBox().Center()) && ScrollerAround(*node);
        if (reachable || outOfSight) candidates.push_back({node, reachable});
    }
    return candidates;
}

const LayoutNode* KeyFocus::Chosen(const LayoutTree& tree, FocusGroup& group) {
    const std::vector<Candidate> candidates = Candidates(tree, group);
    const auto kept = std::ranges::find_if(
        candidates, [&](const Candidate& candidate) { return candidate.node->control == group.chosen.Get(); });
    // A remembered control is kept even when scrolled out of sight, so the mark does not jump back
    // to the start.
    if (group.chosen && kept != candidates.end()) return kept->node;
    // With no usable memory the group's own start comes next, but only if it can be reached now;
    // failing that, the first reachable candidate, or the open tab of its row. Whichever is picked
    // is stored.
    if (Control* wanted = group.start ? group.start() : nullptr) {
        const auto found = std::ranges::find_if(candidates, [&](const Candidate& candidate) {
            return candidate.reachable && candidate.node->control == wanted;
        });
        if (found != candidates.end()) {
            group.chosen = *wanted;
            return found->node;
        }
    }
    const auto first = std::ranges::find_if(candidates, &Candidate::reachable);
    if (first == candidates.end()) return nullptr;
    const LayoutNode* open = OpenTab(candidates, group, *first->node);
    const LayoutNode* start = open && tree.CanReach(*open) ? open : first->node;
    group.chosen = *start->control;
    return start;
}

const LayoutNode* KeyFocus::Along(const LayoutTree& tree, const FocusGroup& group, const LayoutNode& from,
                                  Key arrow) const {
    if (arrow != Key::Left && arrow != Key::Right) return nullptr;
    for (const Ref<Entity>& grid : group.grids) {
        const LayoutNode* node = grid ? tree.Find(*grid) : nullptr;
        if (!node) continue;
        std::vector<const LayoutNode*> cells;
        Collect(*node, cells);
        const auto at = std::ranges::find(cells, &from);
        if (at == cells.end()) continue;
        // Runs on across rows: in a grid three wide, Right from the third cell gives the fourth,
        // at the start of the next row. The ends give null, and Move() then turns to Nearest().
        if (arrow == Key::Right) return at + 1 == cells.end() ? nullptr : *(at + 1);
        return at == cells.begin() ? nullptr : *(at - 1);
    }
    return nullptr;
}

const LayoutNode* KeyFocus::Nearest(const LayoutTree& tree, const FocusGroup& group, const LayoutNode& from,
                                    Key arrow) const {
    // At the first or last cell of a grid read in rows, Left or Right leaves the grid: its other rows are not that way.
    const Entity* grid = arrow == Key::Left || arrow == Key::Right ? Enclosing(from, group.grids) : nullptr;
    const Box start = from.ScreenBox();
    const LayoutNode* nearest = nullptr;
    float nearestDistance = 0;
    for (const Candidate& candidate : Candidates(tree, group)) {
        if (grid && IsWithin(*candidate.node, *grid)) continue;
        // What a list has scrolled out of sight is reached by stepping through the list: from beside it, a hidden
        // cell only seems to lie level with the controls below the list.
        if (!candidate.reachable && ScrollerAround(*candidate.node) != ScrollerAround(from)) continue;
        // Tabs answer an arrow from anywhere below or beside them, as their row leads back to the open one.
        const bool straight = !Enclosing(*candidate.node, group.tabs);
        const std::optional<float> distance = Distance(start, candidate.node->ScreenBox(), Heading(arrow), straight);
        // A tie keeps the earlier candidate.
        if (candidate.node == &from || !distance || (nearest && *distance >= nearestDistance)) continue;
        nearest = candidate.node;
        nearestDistance = *distance;
    }
    return nearest;
}

const LayoutNode* KeyFocus::OpenTab(const std::vector<Candidate>& candidates, const FocusGroup& group,
                                    const LayoutNode& node) const {
    const Entity* tabs = Enclosing(node, group.tabs);
    // There is no result for a node outside the rows of tabs, or when its row has no open tab that
    // can be reached; the callers then keep their own pick.
    if (!tabs) return nullptr;
    const auto open = std::ranges::find_if(candidates, [&](const Candidate& candidate) {
        return candidate.reachable && IsOpenTab(*candidate.node) && Enclosing(*candidate.node, group.tabs) == tabs;
    });
    return open == candidates.end() ? nullptr : open->node;
}

}  // namespace ember::ui
