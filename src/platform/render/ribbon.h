#pragma once

#include <deque>
#include <vector>

#include "platform/render/renderer.h"

namespace ember {

// A band that faces the camera. The material's shader is Additive (the default) or Tint; u runs along the band.
class RibbonRenderer : public Renderer {
public:
    RibbonRenderer();
    bool IsEffect() const override { return true; }

    float startWidth = 0.2f;
    float endWidth = 0.2f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
};

// Through fixed points in its entity's space.
class LineRenderer : public RibbonRenderer {
public:
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    std::vector<Vec3> points;
};

// Along the way that its entity came, newest end first. Activation clears it.
class TrailRenderer : public RibbonRenderer {
public:
    TrailRenderer() = default;
    // Tapers and fades towards its tail.
    TrailRenderer(Color color, float width, float seconds);

    void Clear() { samples.clear(); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    float seconds = 0.25f;
    bool emitting = true;
    // Set for a blade: the band then spans from the entity's origin to this local point instead of facing the camera.
    Vec3 bladeTip{0};

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    struct Sample {
        Vec3 position;
        Vec3 tip;
        float time;
    };
    std::deque<Sample> samples;
    float clock = 0;
};

}  // namespace ember
