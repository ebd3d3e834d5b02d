#pragma once

#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace ember {

class DrawList;

// Anything that is drawn. It shows while it is enabled and its entity is active, to cameras that see its layer.
class Renderer : public Component {
public:
    virtual Bounds WorldBounds() const = 0;
    // True where WorldBounds changes only with the entity's pose, its layer and the shape of a mesh, so that the box
    // of one that stands still is kept rather than worked out for every picture.
    virtual bool BoundsFollowPose() const { return false; }
    // True for particles, trails, lines and sprites, which take only the tint and the main texture of their material.
    virtual bool IsEffect() const { return false; }

    // From now on the components of this entity get OnBecameVisible and OnBecameInvisible as the renderer enters and
    // leaves the main camera's view, with or without a display.
    void ReportVisibility();
    // Whether the main camera sees it now.
    bool IsVisible() const;

    // Adds what it shows to a picture. Drawing code only.
    virtual void Submit(DrawList& list) = 0;

    Material material;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;
    void OnMoved() override;

private:
    friend class RenderScene;
    int slot = -1;
    bool reportsVisibility = false;
    bool wasVisible = false;
};

}  // namespace ember
