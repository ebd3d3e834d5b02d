// The hit flash, the berserk rim light and the frost. The first two swap shaders and the frost swaps the texture, so
// they can overlap freely.
#include "combat/hit_flash.h"
#include "hero/hero.h"
#include "platform/render/renderer.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kFlashSeconds = 0.08f;

}  // namespace

void Hero::PlayEffect(Entity& effect) {
    effect.SetActive(false).SetActive(true);
}

// A change of dress or weapon destroys renderers that are still listed.
void Hero::EachMaterial(const std::function<void(Material&)>& change) {
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer) change(renderer->material);
}

void Hero::RestoreShaders() {
    EachMaterial([this](Material& material) { material.shader = orgShaders.at(material.name); });
}

void Hero::InitHitRimShader() {
    RestoreShaders();
    orgShaders.clear();
    renderers = GetEntity().GetAllInChildren<Renderer>(true);
    std::erase_if(renderers, [](const Ref<Renderer>& renderer) {
        const std::string& name = renderer->GetEntity().Name();
        return renderer->IsEffect() || name == "shadow" || name == "Plane01" || name == "Plane02";
    });
    EachMaterial([this](Material& material) {
        orgShaders.emplace(material.name, material.shader);
        orgTextures.emplace(material.name, material.main.texture);
        material.SetFloat("_RimPower", 1);
        material.SetColor("_RimColor", flashColor);
    });
    if (bBersekShader) StartBersekShader();
}

void Hero::ApplyFlash() {
    Start(AnimFlash());
}

Routine Hero::AnimFlash() {
    const float now = Time::Now();
    const float share = FlashShareAfter(now - flashBegan);
    flashBegan = now;
    EachMaterial([&](Material& material) {
        material.shader = flashShader;
        material.hitStrength = share;
    });
    co_await Seconds(kFlashSeconds);
    if (bBersekShader)
        StartBersekShader();
    else
        RestoreShaders();
}

void Hero::StartBersekShader() {
    EachMaterial([this](Material& material) { material.shader = rimShader; });
    bBersekShader = true;
}

void Hero::EndBersekShader() {
    if (std::exchange(bBersekShader, false)) RestoreShaders();
}

void Hero::Freeze(float seconds) {
    frostRoutine.Stop();
    fFrostTime = seconds;
    frostRoutine = Start(Frost());
}

Routine Hero::Frost() {
    PauseHero();
    bFrost = true;
    EachMaterial([this](Material& material) { material.main.texture = FrozenTexture; });
    co_await Seconds(fFrostTime);
    Thaw();
    // A skill button held through the freeze, or pressed during it, starts its skill now; the held attack starts in
    // the idle state's next update.
    PressHeldSkill();
}

void Hero::unFrost() {
    frostRoutine.Stop();
    Thaw();
}

void Hero::Thaw() {
    EachMaterial([this](Material& material) { material.main.texture = orgTextures.at(material.name); });
    bFrost = false;
    UnPauseHero();
}

}  // namespace ember
