#pragma once

#include "platform/scene/component.h"

// On a canvas that is fitted to the screen's height, these make room on screens narrower than 16:9. The window may
// change its shape after they are created, so each follows the factor of the shape it now has.
namespace ember {

class NarrowScreenFollower : public Component {
public:
    void OnCreate() override;

protected:
    void OnEnable() override { Follow(); }
    void OnLateUpdate() override { Follow(); }
    // Multiplies what it shrinks by this much more.
    virtual void Scale(float by) = 0;

private:
    void Follow();

    float applied = 0;  // The factor in what it shrinks; none before creation.
};

// Shrinks the entity's local scale.
class UI_Scaler : public NarrowScreenFollower {
    void Scale(float by) override;
};

// Shrinks the cells of the grid on the same entity.
class UI_GridScaler : public NarrowScreenFollower {
    void Scale(float by) override;
};

}  // namespace ember
