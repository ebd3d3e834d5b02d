/*
 * Drives one alpha value up, holds it and brings it down again by frame time, writing it into the
 * tint of each renderer. Enabling resets the alpha, clock, size and colour, so Place and its
 * callers apply their own settings after the sign is taken.
 */
#include "combat/fade_disable.h"

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"

namespace ember {

Ref<FadeDisable> FadeDisable::Place(const Ref<Pool>& signs, Vec3 position, float holdSeconds, float size) {
    const Ref<Entity> taken = signs->Take(position);
    if (!taken) return nullptr;
    const Ref<FadeDisable> sign = taken->Get<FadeDisable>();
    sign->fFreezeTime = holdSeconds;
    sign->SetSize(size);
    return sign;
}

void FadeDisable::SetColor(SignColor color) {
    const Color tint = color == SignColor_RED ? Color{0.815f, 0.117f, 0} : Color{0.168f, 0, 0.917f};
    // Keeps the current alpha, so a change of colour midway does not make the sign jump in
    // brightness.
    for (const auto& renderer : Rend) renderer->material.tint = tint.WithAlpha(fAlpha);
}

void FadeDisable::SetSize(float fSize) {
    GetEntity().SetLocalScale({fSize, 1, fSize});
}

void FadeDisable::SetAlpha(float alpha) {
    fAlpha = alpha;
    for (const auto& renderer : Rend) renderer->material.tint.a = alpha;
}

void FadeDisable::OnEnable() {
    fAlpha = 0;
    fFreezeAccumTime = 0;
    bFadeIn = true;
    SetSize(1);
    SetColor(SignColor_RED);
}

void FadeDisable::OnUpdate() {
    if (bFadeIn) {
        SetAlpha(std::min(fAlpha + Time::Delta() * fFadeSpeed, fMaxAlpha));
        bFadeIn = fAlpha < fMaxAlpha;
        return;
    }
    fFreezeAccumTime += Time::Delta();
    if (fFreezeAccumTime <= fFreezeTime) return;
    // Falls by 1 a second whatever fFadeSpeed is: the defaults give 1 second in, 1.5 held and 1
    // out.
    SetAlpha(std::max(fAlpha - Time::Delta(), 0.0f));
    if (fAlpha == 0) GetEntity().SetActive(false);
}

}  // namespace ember
