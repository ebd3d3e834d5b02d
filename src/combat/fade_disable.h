#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ember {

class Pool;
class Renderer;

// A pooled warning sign on the ground: it fades in, holds, fades out and switches itself off.
class FadeDisable : public Component {
public:
    enum class SignColor { SignColor_RED, SignColor_BLUE };
    using enum SignColor;

    // A red sign from the pool, or none.
    static Ref<FadeDisable> Place(const Ref<Pool>& signs, Vec3 position, float holdSeconds, float size = 1);

    void SetColor(SignColor color);
    void SetSize(float fSize);

    std::vector<Ref<Renderer>> Rend;
    float fFadeSpeed = 1;  // of the fade-in alone, in alpha per second
    float fFreezeTime = 1.5f;
    float fMaxAlpha = 1;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void SetAlpha(float alpha);

    float fAlpha = 0;
    float fFreezeAccumTime = 0;
    bool bFadeIn = true;
};

}  // namespace ember
