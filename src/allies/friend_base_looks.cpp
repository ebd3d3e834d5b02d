#include "allies/friend_base.h"
#include "platform/render/renderer.h"
#include "platform/scene/entity.h"

// The hit flash and the berserk swap shaders and the frost swaps the texture, so they can overlap freely.
namespace ember {
namespace {

constexpr float kFlashSeconds = 0.12f;
constexpr float kFrostSeconds = 3;

}  // namespace

void FriendBase::RememberLooks() {
    flashShader = FindShader("Corvane/heroFlashShader");
    rimShader = FindShader("Corvane/RimLight");
    renderers = GetEntity().Find("Model")->GetAllInChildren<Renderer>();
    for (const Ref<Renderer>& renderer : renderers) {
        orgShaders.emplace(renderer->material.name, renderer->material.shader);
        orgTextures.emplace(renderer->material.name, renderer->material.main.texture);
    }
}

void FriendBase::RestoreShaders() {
    for (const Ref<Renderer>& renderer : renderers)
        renderer->material.shader = bBersekShader ? rimShader : orgShaders.at(renderer->material.name);
}

Routine FriendBase::ApplyFlash() {
    for (const Ref<Renderer>& renderer : renderers) renderer->material.shader = flashShader;
    co_await Seconds(kFlashSeconds);
    RestoreShaders();
}

Routine FriendBase::Frost() {
    Pause();
    for (const Ref<Renderer>& renderer : renderers) renderer->material.main.texture = FrozenTexture;
    co_await Seconds(kFrostSeconds);
    Thaw();
}

void FriendBase::Thaw() {
    for (const Ref<Renderer>& renderer : renderers)
        renderer->material.main.texture = orgTextures.at(renderer->material.name);
    UnPause();
}

void FriendBase::StartBersekShader(float speedFactor) {
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->material.SetFloat("_RimPower", 1);
        renderer->material.SetColor("_RimColor", flashColor);
    }
    // A second berserk within the first must not make the raised speed the one to return to.
    if (!std::exchange(bBersekShader, true)) fbAS = fAttackSpeed;
    fAttackSpeed = fbAS * speedFactor;
    SetAtackSpeed();
    RestoreShaders();
}

void FriendBase::EndBersekShader() {
    if (!std::exchange(bBersekShader, false)) return;
    fAttackSpeed = fbAS;
    SetAtackSpeed();
    RestoreShaders();
}

}  // namespace ember
