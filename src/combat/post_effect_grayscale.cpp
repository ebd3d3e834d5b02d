/*
 * Copies its settings to the camera beside it at each late update, so changes to the fields show
 * without a further call. Disabling it puts the grey back to 0.
 */
#include "combat/post_effect_grayscale.h"

#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/entity.h"

namespace ember {

PostEffect_Grayscale::PostEffect_Grayscale() : textureRamp(Texture::Load("grey_ramp")) {}

void PostEffect_Grayscale::OnLateUpdate() {
    Camera& camera = *Sibling<Camera>();
    camera.grey = effectAmount;
    camera.greyRamp = textureRamp;
    camera.greyRampOffset = rampOffset;
}

void PostEffect_Grayscale::OnDisable() {
    if (const Ref<Camera> camera = Sibling<Camera>()) camera->grey = 0;
}

}  // namespace ember
