/*
 * Sets up the shadow planes and shows them in rotation, one per update. nIndex starts at -1, so
 * the first update shows plane 0, and the remainder wraps it after the last.
 */
#include "game/shadow_manager.h"

#include "platform/scene/scenes.h"

namespace ember {

void ShadowPlane::OnCreate() {
    bShow = false;
    _normal = kUp;
    GetEntity().SetLocalScale({fSize, 1, fSize}).SetLocalPosition({0, fOffset, 0});
}

Ref<ShadowManager> ShadowManager::Instance() {
    return FindSingleton<ShadowManager>();
}

void ShadowManager::OnUpdate() {
    if (shadowList.empty()) return;
    nIndex = (nIndex + 1) % static_cast<int>(shadowList.size());
    // Off before on: with a single plane both are the same entity, which must end up active.
    if (preShadow) preShadow->GetEntity().SetActive(false);
    preShadow = shadowList[nIndex];
    if (preShadow) preShadow->GetEntity().SetActive(true);
}

}  // namespace ember
