/*
 * Reads every music score, then checks that the clip named by each sound component exists, in the
 * entered level and in every template. A missing clip is logged and the search goes on, so one run
 * can report many.
 */
#include "dev/pilot/enter.h"
#include "dev/registry.h"
#include "game/sound/sound_on_enable.h"
#include "platform/audio/score.h"
#include "platform/audio/sound_source.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"

namespace ember {
namespace {

void CheckName(const Component& player, const std::string& clip) {
    if (!SoundExists(clip)) Log::Error("{} plays \"{}\", which does not exist", player.GetEntity().Path(), clip);
}

void CheckSounds(Driver& driver) {
    for (const std::string& name : ListAssets("music")) Score::Read(LoadAsset("music/" + name + ".json"));
    EnterLevel(driver);
    // The copies stay inactive, which is why the searches below pass true.
    for (const std::string& path : TemplatePaths()) InstantiateInactive(LoadTemplate(path));
    for (const auto& source : FindComponents<SoundSource>(true)) CheckName(*source, source->clip);
    for (const auto& sound : FindComponents<SoundOnEnable>(true)) CheckName(*sound, sound->soundName);
}

const Listed<Check> kSoundCheck{{"sounds", CheckSounds}};

}  // namespace
}  // namespace ember
