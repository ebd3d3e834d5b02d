#include <algorithm>
#include <utility>
#include <vector>

#include "combat/hit_effect_pool.h"
#include "combat/hit_flash.h"
#include "enemies/enemy_base.h"
#include "hero/hero_weapon_info.h"
#include "platform/physics/body.h"
#include "platform/render/renderer.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr Color kFlashRed{0.65f, 0, 0, 1};
constexpr Color kFlashGrey{0.67f, 0.67f, 0.67f, 1};
constexpr float kFlashRedSeconds = 0.033f;
constexpr float kFlashGreySeconds = 0.09f;
// A corpse darkens to this share of its colours, glowing eyes too, while it falls.
constexpr float kCorpseShade = 0.4f;
constexpr float kCorpseDarkensSeconds = 0.7f;

HitEffectType EffectShownFor(HitEffectType struckBy) {
    switch (struckBy) {
        case HitType_Normal: return HitType_Fire;
        case HitType_Cold:
        case HitType_Bullet:
        case HitType_Arrow:
        case HitType_ArmorPiercing: return struckBy;
        default: return HitType_None;
    }
}

}  // namespace

void EnemyBase::SetOrgShaers() {
    // Shadows, effects and loose debris keep their own look.
    std::erase_if(renderers, [](const Ref<Renderer>& renderer) {
        return !renderer || renderer->IsEffect() || renderer->Sibling<Body>();
    });
    orgShaders.clear();
    for (const auto& renderer : renderers) orgShaders.emplace(renderer->material.name, renderer->material.shader);
}

void EnemyBase::SetShader(Shader shader) {
    for (const auto& renderer : renderers) renderer->material.shader = shader;
}

void EnemyBase::RestoreShaders() {
    for (const auto& renderer : renderers) renderer->material.shader = orgShaders.at(renderer->material.name);
}

void EnemyBase::SetRimLight(Shader shader, Color color, float power) {
    SetShader(shader);
    for (const auto& renderer : renderers) {
        renderer->material.rimColor = color;
        renderer->material.rimPower = power;
    }
    // A body that bursts leaves no rim to fade.
    useRimShader = !GetEntity().Find("Fragments");
    SetOrgShaers();
}

void EnemyBase::ShowFlash(Color color, float strength) {
    flashStrength = strength;
    for (const auto& renderer : renderers) {
        renderer->material.hitColor = color;
        renderer->material.hitStrength = strength * flashShare;
    }
}

// The grey fades out over its time, and a blow that lands while a flash shows takes the look over from it.
Routine EnemyBase::ApplyFlash() {
    if (!heroWeaponInfo || IsImmune()) co_return;
    const float now = Time::Now();
    const float rested = FlashShareAfter(now - flashBegan);
    const float peak = std::max(isFlashing ? flashStrength : 0, rested);
    flashBegan = now;
    const int serial = ++flashSerial;
    isFlashing = true;
    HitEffectPool::Instance()->Play_HitEffect(EffectShownFor(heroWeaponInfo->hitEffectType), *HitPostion, true);

    SetShader(flashShader);
    ShowFlash(kFlashRed, peak);
    co_await Seconds(kFlashRedSeconds);
    for (float shown = 0; shown < kFlashGreySeconds; shown += Time::Delta()) {
        if (serial != flashSerial) co_return;
        ShowFlash(kFlashGrey, peak * (1 - shown / kFlashGreySeconds));
        co_await NextFrame();
    }
    if (serial != flashSerial) co_return;

    if (isDebuf_Slow && currentHP > 0)
        SetShader(ColdShader);
    else
        RestoreShaders();
    isFlashing = false;
}

// So that a body that lies still reads as dead from any side, even where its fall leaves it upright on the screen, as
// one that fell straight away from the eye does.
Routine EnemyBase::DarkenCorpse() {
    std::vector<std::pair<Ref<Renderer>, Color>> bodies;
    bodies.reserve(renderers.size());
    for (const auto& renderer : renderers) bodies.emplace_back(renderer, renderer->material.color);
    for (float share = 0; share < 1;) {
        share = std::min(1.0f, share + Time::Delta() / kCorpseDarkensSeconds);
        for (auto& [renderer, color] : bodies) {
            if (renderer) renderer->material.color = color.Shaded(1 - (1 - kCorpseShade) * share);
        }
        co_await NextFrame();
    }
}

Routine EnemyBase::RimSlowOff() {
    while (bRimSlowOff) {
        for (const auto& renderer : renderers) {
            if (isFlashing) break;
            const Color dimmed = renderer->material.rimColor * (1 - 0.5f * Time::Delta());
            if (std::max({dimmed.r, dimmed.g, dimmed.b}) < 0.01f)
                bRimSlowOff = false;
            else
                renderer->material.rimColor = dimmed;
        }
        co_await NextFrame();
    }
}

}  // namespace ember
