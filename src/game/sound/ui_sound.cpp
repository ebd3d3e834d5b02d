/*
 * Looks up a child of "Managers/UISound" by name on each call and plays or stops its SoundSource,
 * so both entities must exist in the scene.
 */
#include "game/sound/ui_sound.h"

#include "platform/audio/sound_source.h"
#include "platform/scene/scenes.h"

namespace ember {
namespace {

Ref<SoundSource> UISound(std::string_view name) {
    return FindEntity("Managers/UISound")->Find(name)->Get<SoundSource>();
}

}  // namespace

void PlayUISound(std::string_view name) {
    UISound(name)->Play();
}

void StopUISound(std::string_view name) {
    UISound(name)->Stop();
}

}  // namespace ember
