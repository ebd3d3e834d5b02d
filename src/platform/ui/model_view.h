#pragma once

#include "platform/ui/widget.h"

namespace ember {
class Camera;
}

namespace ember::ui {

// Shows 3D models and effects inside a window: whatever is put under Stage(), standing on its
// origin and facing +Z, is seen from the front, and by no other camera. To run
// while the game is paused, the model's animation must be unscaled.
class ModelView : public Widget<ModelView> {
public:
    // A child with this name, made on first use.
    Entity& Stage(const std::string& name = "Stage");

    void Paint(Brush& brush, const Box& box) const override;
    bool Paints() const override { return true; }

    float unitsPerMetre = 1;  // The scale at which the models are put on the stage.
    float viewHeight = 2.6f;  // Metres seen from bottom to top.
    float lookHeight = 1.0f;  // Metres above the stage of the picture's middle.
    float yaw = 20;           // Degrees that the camera is walked round from the front.
    float pitch = 8;

protected:
    void OnLateUpdate() override;

private:
    void PlaceStage();

    Ref<Entity> stage;
    Ref<Camera> camera;
    Vec2 fittedScreen{0};  // The screen size that the camera's picture was made for.
    int bay = -1;
};

}  // namespace ember::ui
