#pragma once

#include "platform/scene/component.h"

// On a canvas that is fitted to the screen's height, these make room on screens narrower than 16:9.
namespace ember {

class UI_Scaler : public Component {
public:
    void OnCreate() override;
};

// Shrinks the cells of the grid on the same entity.
class UI_GridScaler : public Component {
public:
    void OnCreate() override;
};

}  // namespace ember
