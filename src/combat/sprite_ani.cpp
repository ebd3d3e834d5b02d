/*
 * Steps a child sprite's texture through a named list of frames in a routine, started directly or
 * through the handler names set up in the constructor.
 */
#include "combat/sprite_ani.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/entity.h"

namespace ember {

SpriteAni::SpriteAni() {
    Handle("SetAni", &SpriteAni::SetAni);
    Handle("SetDestroy", &SpriteAni::SetDestroy);
}

void SpriteAni::OnCreate() {
    spriteR = GetEntity().GetInChildren<SpriteRenderer>(true);
    defaultScale = spriteR->GetEntity().LocalScale();
}

void SpriteAni::SetAni(const std::string& key) {
    const auto info = std::ranges::find(infoList, key, &AniInfo::name);
    if (info == infoList.end()) return;
    // Otherwise two routines would write the same texture in turn.
    enumerator.Stop();
    enumerator = Start(Play(*info));
}

Routine SpriteAni::Play(AniInfo info) {
    const int count = static_cast<int>(info.sprites.size());
    int frame = info.onLoop ? Random::Range(0, count) : 0;
    // Of four frames, a loop begun at 2 goes on with 3, 0, 1; a one-shot stops after 3 and leaves
    // it showing.
    while (frame < count) {
        spriteR->material.main.texture = info.sprites[frame];
        frame = info.onLoop ? (frame + 1) % count : frame + 1;
        co_await Seconds(info.perTime);
    }
}

}  // namespace ember
