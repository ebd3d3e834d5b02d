/*
 * Does the frame-by-frame upkeep of effects: copying the main camera's rotation, sliding a texture
 * by the clock, and restarting a sound with an animation.
 */
#include "combat/effect_helpers.h"

#include <utility>

#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/render/ribbon.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {

void BillBoard::OnUpdate() {
    if (const Camera* camera = Camera::Main()) GetEntity().SetRotation(camera->GetEntity().Rotation());
}

void scrollingTrail::OnUpdate() {
    tail->material.SetTextureOffset("_MainTex", {Time::Now() * scrollSpeed, 0});
}

void PlaySoundScript::OnCreate() {
    source = AddOneShotSound(GetEntity(), soundClip, soundClip).Get<SoundSource>();
}

void PlaySoundScript::OnLateUpdate() {
    const bool inState = Sibling<Animator>()->State().name == state;
    // The exchange stores this frame's answer and returns the last one, so the toggle happens on
    // entering the state and not while it lasts.
    if (!std::exchange(wasInState, inState) && inState) source->GetEntity().SetActive(false).SetActive(true);
}

}  // namespace ember
