#include "platform/audio/audio_output.h"
#include "platform/audio/limiter.h"
#include "platform/audio/recipe.h"
#include "platform/audio/sound_source.h"
#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/render/first_use.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "support/world_test.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace ember {
namespace {

using AudioTest = WorldTest;

Samples Baked(const std::string& name) {
    const std::string file = ReadFile(BakedPath(name + ".wav")).value();
    const WavView wav = ViewWav(file).value();
    std::vector<int16_t> pcm(wav.pcm.size() / 2);
    std::memcpy(pcm.data(), wav.pcm.data(), wav.pcm.size());
    Samples samples{.channels = wav.channels};
    for (const int16_t value : pcm) samples.values.push_back(value / 32767.0f);
    return samples;
}

// The jump from the end back to the start, against the largest just before and after it.
void ExpectSeamless(const Samples& loop) {
    const std::vector<float>& values = loop.values;
    const auto jumpAt = [&](size_t at) {
        return std::abs(values[at % values.size()] - values[(at - loop.channels) % values.size()]);
    };
    float usual = 0;
    for (size_t i = 2; i < 2000; ++i) usual = std::max({usual, jumpAt(values.size() - i), jumpAt(values.size() + i)});
    EXPECT_LE(jumpAt(values.size()), usual);
}

TEST_F(AudioTest, TheMixHoldsASoundAtItsChannelsVolume) {
    AudioOutput output(AudioOutput::Kind::Loopback);
    SoundSource& source = Entity::Create("Sound").SetActive(false).Add<SoundSource>("LevelUp");
    const auto loudnessAt = [&](const char* channel, float decibels) {
        Mixer::SetVolume(channel, decibels);
        source.GetEntity().SetActive(true);
        const float loudness = output.Render(1).Loudness(0.1f);
        source.GetEntity().SetActive(false);
        output.Render(0.2f);
        return loudness;
    };
    const float full = loudnessAt("EffectVolume", 0);
    EXPECT_GT(full, -22);
    EXPECT_NEAR(loudnessAt("MusicVolume", -30), full, 0.1f);
    EXPECT_NEAR(loudnessAt("EffectVolume", -12), full - 12, 0.1f);
    EXPECT_LT(loudnessAt("EffectVolume", -80), -100);
}

TEST_F(AudioTest, HoweverManySoundsMeetTheMixStaysBelowFullScale) {
    AudioOutput output(AudioOutput::Kind::Loopback);
    for (int i = 0; i < 40; ++i)
        Entity::Create("Sound").SetActive(false).Add<SoundSource>("LevelUp").GetEntity().SetActive(true);
    const Samples mix = output.Render(1);
    EXPECT_LE(mix.Peak(), Limiter::kCeiling + 1e-6f);
    EXPECT_GT(mix.Loudness(0.1f), -12);
}

// The largest step from one sample to the next in a channel.
float LargestStep(const Samples& mix) {
    float largest = 0;
    for (size_t i = static_cast<size_t>(mix.channels); i < mix.values.size(); ++i)
        largest = std::max(largest, std::abs(mix.values[i] - mix.values[i - static_cast<size_t>(mix.channels)]));
    return largest;
}

// In stretches of a frame, as the dev tool hears the game.
Samples Hear(AudioOutput& output, float seconds) {
    Samples heard{.channels = 2};
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
        const Samples stretch = output.Render(1.0f / 60);
        heard.values.insert(heard.values.end(), stretch.values.begin(), stretch.values.end());
    }
    return heard;
}

// What was heard last before a change, and after it, glides to silence within a tenth of a second, with no step larger
// than `usual`.
void ExpectGlideToSilence(const Samples& before, const Samples& after, float usual) {
    Samples heard{.channels = 2, .values = {before.values.end() - 64, before.values.end()}};
    heard.values.insert(heard.values.end(), after.values.begin(), after.values.end());
    EXPECT_LE(LargestStep(heard), usual);
    heard.values.erase(heard.values.begin(), heard.values.end() - heard.channels * kSampleRate / 50);
    EXPECT_LT(heard.Peak(), 1e-4f);
}

// Music begun or cut off where its wave stands high clicks: the step between silence and the sample beside it is larger
// than any step within the music. A loop seldom begins at silence, since its end rings on over its start, and a floor's
// track is cut off at the keeper's call.
TEST_F(AudioTest, MusicStartsStopsAndMutesWithoutAClick) {
    AudioOutput output(AudioOutput::Kind::Loopback);
    for (const std::string& track : ListAssets("music")) {
        SCOPED_TRACE(track);
        Entity& music = AddMusic(Entity::Create("Owner"), "Music", track);
        Samples start = Hear(output, 0.05f);
        Samples playing = Hear(output, 0.5f);
        const float usual = LargestStep(playing);
        EXPECT_GT(usual, 0.002f);
        start.values.insert(start.values.begin(), {0, 0});
        EXPECT_LE(LargestStep(start), usual) << "as it starts";

        Mixer::SetVolume("MusicVolume", -80);
        ExpectGlideToSilence(playing, Hear(output, 0.1f), usual);
        Mixer::SetVolume("MusicVolume", 0);
        playing = Hear(output, 0.3f);
        music.SetActive(false);
        ExpectGlideToSilence(playing, Hear(output, 0.1f), usual);
    }
}

// Speakers held while the window is out of sight fall silent and come back where the music stood, without a click.
TEST_F(AudioTest, HeldSpeakersFallSilentAndComeBackWithoutAClick) {
    AudioOutput output(AudioOutput::Kind::Loopback);
    AddMusic(Entity::Create("Owner"), "Music", ListAssets("music").front());
    const Samples playing = Hear(output, 0.5f);
    const float usual = LargestStep(playing);
    output.Hold(true);
    Samples held = Hear(output, 0.3f);
    ExpectGlideToSilence(playing, held, usual);
    held.values.erase(held.values.begin(), held.values.begin() + held.channels * kSampleRate / 30);
    EXPECT_LT(held.Peak(), 1e-4f) << "silent after its first stretch";

    output.Hold(false);
    const Samples back = Hear(output, 0.3f);
    const auto firstStretch = back.values.begin() + back.channels * kSampleRate / 60;
    Samples rising{.channels = 2, .values = {0, 0}};
    rising.values.insert(rising.values.end(), back.values.begin(), firstStretch);
    const float usualAfter = LargestStep(Samples{.channels = 2, .values = {firstStretch, back.values.end()}});
    EXPECT_LE(LargestStep(rising), std::max(usual, usualAfter));
    EXPECT_GT(back.Loudness(0.1f), -40);
}

// A quiet tone, a burst far above full scale, then the tone again.
TEST(LimiterTest, ItTurnsDownOnlyWhatWouldClipAndComesBackUp) {
    const auto tone = [](float amplitude, float seconds) {
        std::vector<float> values;
        for (int i = 0; i < seconds * kSampleRate; ++i) {
            const float value = amplitude * std::sin(2 * std::numbers::pi_v<float> * 440 * i / kSampleRate);
            values.insert(values.end(), {value, -value});
        }
        return values;
    };
    std::vector<float> sound = tone(0.5f, 0.5f);
    for (const float value : tone(6, 0.25f)) sound.push_back(value);
    const size_t burstEnd = sound.size();
    for (const float value : tone(0.5f, 1)) sound.push_back(value);

    Limiter limiter;
    // In stretches of uneven length, of whole frames.
    for (size_t at = 0, length = 100; at < sound.size(); at += length, length = (length * 7 % 1013 + 1) * 2)
        limiter.Process(std::span(sound).subspan(at, std::min(length, sound.size() - at)));

    const auto peakOf = [&](size_t from, size_t to) {
        return Samples{.channels = 2, .values = {sound.begin() + from, sound.begin() + to}}.Peak();
    };
    EXPECT_NEAR(peakOf(0, burstEnd / 3 * 2 - 1000), 0.5f, 1e-4f);
    EXPECT_LE(peakOf(0, sound.size()), Limiter::kCeiling + 1e-6f);
    EXPECT_GT(peakOf(burstEnd - 4000, burstEnd), 0.85f);
    EXPECT_NEAR(peakOf(sound.size() - 4000, sound.size()), 0.5f, 0.01f);
}

TEST_F(AudioTest, APreparedTrackStartsWithoutReadingItsFileAndIsHeard) {
    AudioOutput output(AudioOutput::Kind::Loopback);
    LogFirstUses(true);
    const std::string track = "music/" + ListAssets("music").front();
    SoundSource& music = Entity::Create("Music").SetActive(false).Add<SoundSource>(track, Channel::Music);
    music.loop = true;
    music.Prepare();
    const std::vector<FirstUse> read = TakeFirstUses();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].what, "sound " + track);

    music.GetEntity().SetActive(true);
    EXPECT_TRUE(TakeFirstUses().empty());
    EXPECT_GT(Hear(output, 1).Loudness(0.5f), -40);
    LogFirstUses(false);
}

// A burst's sound plays on after its sparks have gone; any other stops with its entity.
TEST_F(AudioTest, OnlyASoundThatRingsOutOutlivesItsEntity) {
    AudioOutput output(AudioOutput::Kind::Loopback);
    const auto tailAfter = [&](bool ringsOut) {
        SoundSource& source = Entity::Create("Burst").Add<SoundSource>("Hit_Fire");
        source.ringsOut = ringsOut;
        Hear(output, 0.1f);
        source.GetEntity().SetActive(false);
        Hear(output, 0.05f);
        return Hear(output, 0.2f).Loudness(0.2f);
    };
    EXPECT_LT(tailAfter(false), -100);
    EXPECT_GT(tailAfter(true), -40);
}

TEST_F(AudioTest, ASoundSwitchesOffWhenDoneWithoutASoundCardAndWhilePaused) {
    Time::SetScale(0);
    Entity& sound = AddOneShotSound(Entity::Create("Owner"), "Sound", "LevelUp").SetActive(true);
    world.Run(sound.Get<SoundSource>()->Length() - 0.1f);
    EXPECT_TRUE(sound.IsActive());
    world.Run(0.2f);
    EXPECT_FALSE(sound.IsActiveSelf());
}

TEST(BakedAudioTest, EffectsAreAudibleAndNeitherClipNorClick) {
    for (const auto& [name, recipe] : Recipes()) {
        SCOPED_TRACE(name);
        const Samples sound = Baked("sounds/" + name);
        EXPECT_LT(sound.Peak(), 0.9f);
        EXPECT_GT(sound.Loudness(0.1f), -30);
        if (recipe.loopSeconds > 0)
            ExpectSeamless(sound);
        else
            EXPECT_LT(std::abs(sound.values.front()) + std::abs(sound.values.back()), 0.005f);
    }
}

TEST(BakedAudioTest, MusicLoopsForAMinuteBelowTheEffects) {
    for (const std::string& name : ListAssets("music")) {
        SCOPED_TRACE(name);
        const Samples music = Baked("music/" + name);
        EXPECT_GE(music.values.size(), 59.9 * kSampleRate * music.channels);
        EXPECT_NEAR(music.Loudness(60), -25, 2);
        ExpectSeamless(music);
    }
}

}  // namespace
}  // namespace ember
