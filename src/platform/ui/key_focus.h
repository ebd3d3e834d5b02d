#pragma once

#include <functional>
#include <vector>

#include "platform/input/input_frame.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace ember::ui {

class Control;
class LayoutTree;
struct LayoutNode;

// The controls of a page or a window that the arrows choose between, for play by keys. Each member is a control or
// holds controls: every shown control inside it counts (scroll views themselves do not), in the order listed. The
// first that can be reached is chosen when the group comes up.
class FocusGroup : public Component {
public:
    FocusGroup& Add(Entity& member) { return members.emplace_back(member), *this; }
    // Tabs, and what lies beside them: the group comes up on the open tab, and an arrow from outside leads back to it
    // rather than to whatever lies nearest there.
    FocusGroup& AddTabs(Entity& row) { return tabs.emplace_back(row), Add(row); }
    // A grid read in rows, like a page of text: Right at a row's end goes on to the next row's first cell, Left at a
    // row's start back to the row before's last.
    FocusGroup& AddRows(Entity& grid) { return grids.emplace_back(grid), Add(grid); }
    // A page that a list beside it opens, as a skill's page beside the list of skills: Esc with the mark on the page
    // takes it back to the list's open entry, and only the next Esc closes the window.
    FocusGroup& AddPage(Entity& page, Entity& list) { return pages.push_back({page, list}), Add(page); }

    struct Page {
        Ref<Entity> page;
        Ref<Entity> list;
    };
    std::vector<Ref<Entity>> members;
    std::vector<Ref<Entity>> tabs;
    std::vector<Ref<Entity>> grids;
    std::vector<Page> pages;
    Ref<Control> chosen;
    // Where the group comes up, when it names a control that can be reached (the bag's first new item); else on the
    // first member, or the open tab.
    std::function<Control*()> start;
    // For a window that comes up of itself, as the one after a fall: it shows no mark, even where the window before
    // showed one, until a key that shows the mark is pressed on it. Enter there keeps the meaning its cap gives.
    bool comesUpUnmarked = false;
    // Set on each coming up of such a group, cleared by the first arrow or Enter that shows its mark.
    bool unmarked = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Which control of the foremost group that the player can reach the keys are on. The mark shows from the first key
// that it takes until a finger comes down, so that fingers and the mouse see nothing of it, or until a key leads
// away from the group.
class KeyFocus {
public:
    // An arrow moves the mark to the nearest control that way, or steps the marked control (a slider); the first
    // key only shows the mark. Up or Down with no control that way moves the group's lists of mere lines. False when
    // no group is up.
    bool Move(const LayoutTree& tree, Key arrow);
    // The control that Enter presses, once the mark shows.
    const LayoutNode* Confirmed(const LayoutTree& tree);
    // A key is pressing the control. One beside the group (a tab, the menu's own button) leads elsewhere, so the
    // mark goes until the next arrow; one in a dialog over the group leaves it for when the dialog has gone.
    void Pressing(const LayoutTree& tree, const LayoutNode& control);
    // Shows the mark, where Enter found nothing else to press. False when no group is up.
    bool Show(const LayoutTree& tree);
    // Esc: the mark, where it shows on a page that a list opens, goes back to that list's open entry. False where it
    // does not, and Esc is for the controls that answer it.
    bool Back(const LayoutTree& tree);
    // The list's entry that Esc would take the mark back to, if any.
    const LayoutNode* BackTarget(const LayoutTree& tree);
    void Hide() { shown = false; }
    // Whether the mark may show: it is on, and some group is up, so that play, where none is, never lays out for it.
    bool MayShow() const;

    // The control that the mark is on now, if it shows.
    const LayoutNode* Marked(const LayoutTree& tree);
    // The controls of the foremost group that can be reached.
    std::vector<const LayoutNode*> Reachable(const LayoutTree& tree);

private:
    struct Candidate {
        const LayoutNode* node;
        bool reachable;
    };

    FocusGroup* Foremost(const LayoutTree& tree);
    std::vector<Candidate> Candidates(const LayoutTree& tree, const FocusGroup& group) const;
    const LayoutNode* Chosen(const LayoutTree& tree, FocusGroup& group);
    // The open tab of the row of tabs that holds `node`, if one does.
    const LayoutNode* OpenTab(const std::vector<Candidate>& candidates, const FocusGroup& group,
                              const LayoutNode& node) const;
    // The cell before or after `from` in its grid's reading order, for Left and Right in a grid read in rows.
    const LayoutNode* Along(const LayoutTree& tree, const FocusGroup& group, const LayoutNode& from, Key arrow) const;
    // The group's control nearest to `from` that way, if any lies that way.
    const LayoutNode* Nearest(const LayoutTree& tree, const FocusGroup& group, const LayoutNode& from, Key arrow) const;

    bool shown = false;
};

}  // namespace ember::ui
