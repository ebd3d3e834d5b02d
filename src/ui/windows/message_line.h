#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// The scrolling message log; each child object is one line. It runs on real time, so it also works under menus.
class MessageLine : public Component {
public:
    struct textElement {
        bool bActive = false;
        Ref<ui::Text> message;
        Ref<ui::Image> plate;  // optional; shown only while a page covers the play screen
        RoutineHandle fadeRoutine;
        std::string said;                    // the message as given, before any count of repeats
        std::function<std::string()> words;  // writes `said` in the language of the moment
        int repeats = 0;
        bool saidOverPage = false;  // said while a page covered the play screen
    };

    static Ref<MessageLine> Instance();

    void OnCreate() override;
    void OnUpdate() override;

    // `strMessage` is finished text. Colour set 1 is green, any other a warm white.
    void AddMessage(const std::string& strMessage, int nColorSet);
    // A message that a change of language rewrites while it shows: `words` puts it together from the text table.
    void AddMessage(std::function<std::string()> words, int nColorSet);
    textElement* GetEmptySlot();
    void upShiftActiveElem();

    std::vector<textElement> textElem;
    std::vector<textElement*> activeElem;  // oldest first

    // A page that hides the play screen, such as the menu or the loading screen. While one shows, the log stands on
    // plates at `coveredAnchor` + `coveredOffset`, over the page, so that a reward won there is seen there. A line
    // belongs to the screen it was said on: when a page opens or closes, the lines said before give way.
    struct CoveringPage {
        Ref<Entity> page;
        // What of the page the plates keep off, if anything: they stand in the room below it, as many as fit there
        // (one at least, on the screen's lower edge where none does), and the older lines give way.
        Ref<Entity> keptClear;
        // A window over play: the plates keep off whatever of it stops a finger, short of its screen-wide shade.
        bool belowItsPanels = false;
    };
    std::vector<CoveringPage> coveringPages;
    // What of the play screen stays in sight on its lower edge under a window, as the greyed experience bar does
    // under the defeat: while it shows, the plates kept below a page stand on it, not on the screen's edge.
    Ref<Entity> footing;
    Vec2 coveredAnchor{0.5f, 0};
    Vec3 coveredOffset{0, 336, 0};

private:
    void ListWhatLinesMayShow();
    // Whether a covering page shows now.
    bool PageShows() const;
    const CoveringPage* ShownPage() const;
    // The log's parent's units from the screen's lower edge up to the lowest of what the shown pages keep clear, as
    // last laid out; nothing when no shown page keeps anything clear. `pending` tells of a panel to keep clear of
    // that has yet to come up.
    std::optional<float> RoomBelow(bool& pending) const;
    // The log's parent's units from the screen's lower edge up to the top of the footing while it shows, else 0.
    float FootingHeight() const;
    void PlaceLog();
    void PlaceLines();
    // Between one line and the next, and how many show at once: plates over a page, bare text over play.
    float Pitch() const;
    int Rows() const;
    void PlaceLine(textElement& line) const;
    bool Repeat(const std::string& strMessage, Color color);
    void Write(textElement& line);
    void RewriteLines();
    Routine StartFade(textElement* line);
    void Recycle(textElement* line);
    void Rest(textElement* line);

    // The lines stand as over a page, on plates in the middle; the next update follows PageShows() here.
    bool placedOverPage = false;
    int coveredRows = 0;        // the plates that may show at once over the page
    bool panelPending = false;  // the page's panel has yet to come up
    Vec2 playAnchor{0}, playPivot{0};
    Vec3 playOffset{0};
};

}  // namespace ember
