#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ember {

namespace ui {
class Text;
}

// The scrolling message log; each child object is one line. It runs on real time, so it also works under menus.
class MessageLine : public Component {
public:
    struct textElement {
        bool bActive = false;
        Ref<ui::Text> message;
        RoutineHandle fadeRoutine;
    };

    static Ref<MessageLine> Instance();

    void OnCreate() override;

    // `strMessage` is finished text. Colour set 1 is green, any other a warm white.
    void AddMessage(const std::string& strMessage, int nColorSet);
    textElement* GetEmptySlot();
    void upShiftActiveElem();

    std::vector<textElement> textElem;
    std::vector<textElement*> activeElem;  // oldest first

private:
    Routine StartFade(textElement* line);
    void Recycle(textElement* line);
    void Rest(textElement* line);
};

}  // namespace ember
