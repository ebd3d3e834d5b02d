#include "platform/audio/audio_output.h"
#include "platform/audio/recipe.h"
#include "platform/audio/sound_source.h"
#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/render/first_use.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "support/world_test.h"

#include <cstring>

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
    EXPECT_GT(output.Render(1).Loudness(0.5f), -40);
    LogFirstUses(false);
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
