/*
 * Plays clips for entities and keeps its own countdown, so that a clip ends on time even without
 * an audio output. Play picks this play's pitch, sets the countdown and starts a voice;
 * OnLateUpdate then passes the source's current state to that voice and counts down. Stop cuts the
 * voice off, while a clip that runs out merely lets go of it by setting it to 0.
 */
#include "platform/audio/sound_source.h"

#include "platform/audio/audio_output.h"
#include "platform/audio/recipe.h"
#include "platform/audio/score.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

struct Hearing {
    Ref<SoundListener> listener;
    RandomSource pitches;
};

// Null for music and for unknown names. The pointer stays good because Recipes keeps its map in a
// static.
const Recipe* RecipeOf(const std::string& clip) {
    const auto found = Recipes().find(clip);
    return found == Recipes().end() ? nullptr : &found->second;
}

// The position is given in the listener's own space, so turning the listener moves the sound too.
// Without a listener it keeps its default.
AudioOutput::Playing Describe(const SoundSource& source, float variation) {
    AudioOutput::Playing how{source.channel, source.volume, source.pitch * variation};
    if (const auto& listener = Global<Hearing>().listener; listener && source.positional)
        how.position = listener->GetEntity().ToLocal(source.Position());
    return how;
}

}  // namespace

// Stopping first keeps a second Play from leaving the earlier voice behind, and applies even when
// nothing new can start.
void SoundSource::Play() {
    Stop();
    if (!IsActiveAndEnabled() || clip.empty()) return;
    if (!SoundExists(clip)) return Log::Warning("There is no sound \"{}\"", clip);
    const Recipe* recipe = RecipeOf(clip);
    // A vary of 0.06 gives a factor between 0.94 and 1.06. It is kept for the whole play, since
    // OnLateUpdate describes the sound afresh.
    variation = recipe ? 1 + Global<Hearing>().pitches.Range(-recipe->vary, recipe->vary) : 1;
    // Infinity stays infinite however much is subtracted, so a loop never runs out.
    secondsLeft = loop ? INFINITY : Length();
    playing = true;
    if (AudioOutput* output = AudioOutput::Current()) {
        const AudioOutput::Playing how = Describe(*this, variation);
        voice = loop ? output->Loop(clip, how) : output->Play(clip, how);
    }
}

void SoundSource::Prepare() const {
    if (AudioOutput* output = AudioOutput::Current(); output && SoundExists(clip)) output->Prepare(clip);
}

void SoundSource::Stop() {
    playing = false;
    if (AudioOutput* output = AudioOutput::Current()) output->Stop(voice);
    voice = 0;
}

// For music this loads and reads the whole score on each call. A clip that does not exist has
// length 0.
float SoundSource::Length() const {
    if (const Recipe* recipe = RecipeOf(clip)) return recipe->loopSeconds > 0 ? recipe->loopSeconds : recipe->Seconds();
    return SoundExists(clip) ? Score::Read(LoadAsset(clip + ".json")).seconds : 0;
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::OnDisable() {
    // A loop is stopped even if it should ring out, because it would not end by itself.
    if (!ringsOut || loop) return Stop();
    // Left to end by itself, like a clip that has run its length.
    playing = false;
    voice = 0;
}

void SoundSource::OnLateUpdate() {
    if (!playing) return;
    if (AudioOutput* output = AudioOutput::Current()) output->Adjust(voice, Describe(*this, variation));
    // A higher pitch plays faster: at pitch 2 a clip of one second is over after half a second.
    secondsLeft -= Time::RealDelta() * pitch * variation;
    if (secondsLeft > 0) return;
    // The voice is left to end by itself: the sound card runs a little behind the game.
    playing = false;
    // Cleared before the entity is switched off, so that a Stop from OnDisable no longer finds the
    // voice that is still sounding.
    voice = 0;
    if (deactivateWhenDone) GetEntity().SetActive(false);
}

void SoundListener::OnEnable() {
    Global<Hearing>().listener = this;
}

// Switched off before the source is added, so that playOnEnable waits for the first activation.
Entity& AddOneShotSound(Entity& parent, std::string name, std::string clip, Channel channel) {
    Entity& entity = parent.AddChild(std::move(name)).SetActive(false);
    entity.Add<SoundSource>(std::move(clip), channel).deactivateWhenDone = true;
    return entity;
}

// Activated last, because Play chooses between looping and playing once when it starts, and `loop`
// must be set by then.
Entity& AddMusic(Entity& parent, std::string name, std::string_view track) {
    Entity& entity = parent.AddChild(std::move(name)).SetActive(false);
    entity.Add<SoundSource>(fmt::format("music/{}", track), Channel::Music).loop = true;
    return entity.SetActive(true);
}

}  // namespace ember
