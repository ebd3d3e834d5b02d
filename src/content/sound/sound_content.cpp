#include "content/sound/sound_content.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "game/sound/sound_manager.h"
#include "platform/audio/recipe.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"

namespace ember {
namespace {

// BGM_1 to BGM_7, each the score of the dungeon that plays that number (Gamemanager::nBGMNumber): 1 the Frozen
// Halls, 2 the Bone Crypt, 3 the Abyss Temple, 4 the Drowned Vaults, 5 the Moss Ruins, 6 the Ember Forge, and 7 the
// Old Cellars, whose number the Sunken Tomb and the Crystal Mine share. The vaults, with no score of their own, have
// the tomb's, which the table leaves to no dungeon.
constexpr const char* kDungeonTracks[] = {"frozen", "crypt", "abyss", "tomb", "ruins", "forge", "cellars"};

// The shots of the hero's guns and of the sentry turrets, played without the repeat guard as fast as they fire: the
// hero's and two turrets' together start one every 0.05 s.
constexpr std::string_view kUnguarded[] = {"Gun_Revolver01", "Gun_Heavy", "Gun_Mucine"};
constexpr int kMostCopies = 6;

// Enough copies for a sound to start as often as the repeat guard allows, or as the guns fire, up to a crowd that
// stays clear.
int CopiesOf(const std::string& name, const Recipe& recipe) {
    if (std::ranges::find(kUnguarded, name) != std::end(kUnguarded)) return kMostCopies;
    return std::clamp(ToInt(recipe.Seconds() / 0.1f), 2, kMostCopies);
}

void AddSoundPool(Entity& parent, const std::string& name, const Recipe& recipe) {
    const Channel channel = recipe.onInterface ? Channel::Interface : Channel::Effect;
    const Template sound(
        name, [name, channel](Entity& entity) { entity.Add<SoundSource>(name, channel).deactivateWhenDone = true; });
    parent.AddChild(name).Add<Pool>(sound, CopiesOf(name, recipe), false);
}

}  // namespace

void AddSoundManager(Entity& sceneRoot) {
    Entity& manager = sceneRoot.AddChild("SoundManager");
    manager.Add<SoundManager>();
    Entity& pools = manager.AddChild("Sounds");
    for (const auto& [name, recipe] : Recipes())
        if (recipe.loopSeconds == 0) AddSoundPool(pools, name, recipe);
    Entity& music = manager.AddChild("BGM");
    for (int number = 1; const char* track : kDungeonTracks)
        AddMusic(music, "BGM_" + std::to_string(number++), track).SetActive(false);
}

void AddInterfaceSounds(Entity& managers) {
    Entity& sounds = managers.AddChild("UISound");
    for (const char* name : {"Boss_Apear", "Boss_Die", "BuyItem", "LearnSkill", "Select_Sword", "Select_Pistol",
                             "Select_Staff", "Charging", "ChargingExplo", "Sliding"})
        sounds.AddChild(name).Add<SoundSource>(name, Channel::Interface).playOnEnable = false;
}

}  // namespace ember
