/*
 * Gives a shot the effect and sound of its impact. AddTo fits the component and, for a non-empty
 * clip, a child with a sound source. Show plays the effect through the pool and sounds the clip,
 * unless a table shared by all shots says that the same clip was heard a moment ago.
 */
#include "combat/wall_hit.h"

#include <cmath>
#include <functional>
#include <map>

#include "combat/hit_effect_pool.h"
#include "game/sound/sound_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

struct LastHeard {
    std::map<std::string, float, std::less<>> at;  // real seconds, by clip
};

bool HeardJustNow(const std::string& clip) {
    const float now = Time::RealNow();
    const auto [last, first] = Global<LastHeard>().at.try_emplace(clip, now);
    if (first) return false;
    // A volley that meets a wall at once is heard once, as the monsters' hits are.
    if (now - last->second < SoundManager::kRepeatGuardSeconds) return true;
    // A silenced hit leaves the time alone: with a guard of 0.1 s, hits at 0, 0.06 and 0.12 s give
    // sound, silence, sound.
    last->second = now;
    return false;
}

}  // namespace

WallHit& WallHit::AddTo(Entity& shot, HitEffectType effect, std::string clip) {
    auto& hit = shot.Add<WallHit>();
    hit.effect = effect;
    if (clip.empty()) return hit;
    auto& sound = shot.AddChild("WallHit").Add<SoundSource>(std::move(clip));
    sound.positional = true;
    sound.playOnEnable = false;
    sound.ringsOut = true;
    hit.sound = sound;
    return hit;
}

void WallHit::Show() {
    if (const Ref<HitEffectPool> effects = HitEffectPool::Instance())
        effects->Play_HitEffect(effect, GetEntity(), false);
    if (sound && !HeardJustNow(sound->clip)) sound->Play();
}

}  // namespace ember
