#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ember {

// A blob shadow that lies just above its parent's feet.
class ShadowPlane : public Component {
public:
    void OnCreate() override;

    bool bShow = false;
    Vec3 _normal = kUp;
    float fSize = 0.2f;
    float fOffset = 0.15f;
};

// Gives its planes one frame each, in turn.
class ShadowManager : public Component {
public:
    static Ref<ShadowManager> Instance();

    std::vector<Ref<ShadowPlane>> shadowList;

private:
    void OnUpdate() override;

    Ref<ShadowPlane> preShadow;
    int nIndex = -1;
};

}  // namespace ember
