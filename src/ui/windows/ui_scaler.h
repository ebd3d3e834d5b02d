#pragma once

#include "platform/scene/component.h"

// On a canvas that is fitted to the screen's height, these make room on screens narrower than 16:9. The window may
// change its shape after they are created, so each follows the factor of the shape it now has.
namespace ember {

class UI_Scaler : public Component {
public:
    void OnCreate() override;

protected:
    void OnEnable() override { Follow(); }
    void OnLateUpdate() override { Follow(); }

private:
    void Follow();

    float applied = 0;  // The factor in the local scale; none before creation.
};

// Shrinks the cells of the grid on the same entity.
class UI_GridScaler : public Component {
public:
    void OnCreate() override;

protected:
    void OnEnable() override { Follow(); }
    void OnLateUpdate() override { Follow(); }

private:
    void Follow();

    float applied = 0;
};

}  // namespace ember
