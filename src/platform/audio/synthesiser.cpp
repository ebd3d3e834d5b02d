/*
 * Renders a recipe into samples by arithmetic alone. A note runs through an oscillator, up to
 * three filters, an envelope and tremolo, and is scaled to its own peak before it is added to the
 * sum. The sum then passes through echoes, a low cut and a closing fade, and last through the
 * optional loop wrap and the loudness step. Filters and oscillators carry state between samples,
 * so they must be fed in time order, one signal each. The notes share one random source in turn,
 * so a change in the draws of one alters those after it.
 */
#include <array>
#include <span>

#include "platform/audio/recipe.h"
#include "platform/core/random.h"

namespace ember {
namespace {

using Wave = SoundLayer::Wave;

constexpr float kTurn = 2 * kPi;
// The recipe's level is added to this, so a change here moves the target of all sounds alike.
constexpr float kEffectLoudness = -14;
constexpr float kLoudnessWindow = 0.1f;

size_t Frames(float seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Outputs {
        float low, band, high;
    };

    Outputs Run(float input, float hz, float q) {
        // The tangent runs to infinity at half the sample rate, so the ratio is held at 0.47.
        const float g = std::tan(kPi * std::min(hz / kSampleRate, 0.47f)), damping = 1 / q;
        // Solved directly, since high depends on the low and band of this same sample.
        const float high = (input - (damping + g) * first - second) / (1 + g * (damping + g));
        const float band = g * high + first, low = g * band + second;
        first = g * high + band;
        second = g * band + low;
        // Damping the band output keeps its peak gain at 1, however sharp `q` makes it.
        return {low, band * damping, high};
    }

private:
    float first = 0, second = 0;
};

class Oscillator {
public:
    Oscillator(const SoundLayer& layer, RandomSource& random) : layer(layer), random(random) {}

    // `share` is how far the layer has come, from 0 to 1.
    float Next(float hz, float share) {
        const float step = hz / kSampleRate;
        turns += step;
        const float phase = static_cast<float>(turns - std::floor(turns));
        switch (layer.wave) {
            case Wave::Sine: return std::sin(kTurn * phase);
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Wave::Saw: return Saw(phase, step);
            // Two saws half a turn apart cancel to flat levels: phase 0.25 gives -0.5 - 0.5 = -1,
            // and 0.75 gives 0.5 + 0.5 = 1.
            case Wave::Square: return Saw(phase, step) - Saw(Repeat(phase + 0.5f, 1), step);
            case Wave::Noise: return Noise();
            case Wave::Crackle: return Crackle(step);
            case Wave::Metal:
                return Partials(std::array{1.0f, 1.47f, 2.09f, 2.56f, 3.43f, 4.18f, 5.4f}, step, share, 0.8f);
            case Wave::Glass: return Partials(std::array{1.0f, 2.0f, 3.01f, 4.17f}, step, share, 0.45f);
            case Wave::String:
                return Partials(std::array{1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f}, step, share, 0.75f);
            case Wave::Voice: return Voice(phase, step, share);
        }
        return 0;
    }

private:
    float Noise() { return random.Range(-1.0f, 1.0f); }

    // Its jump is rounded over one sample each side, or it would alias.
    static float Saw(float phase, float step) {
        // At phase 0 `after` is 1, which gives -1 + 1 = 0; just below phase 1 `before` nears 1,
        // which gives 1 - 1 = 0. So both sides of the jump meet.
        const float after = std::max(1 - phase / step, 0.0f), before = std::max(1 - (1 - phase) / step, 0.0f);
        return 2 * phase - 1 + after * after - before * before;
    }

    float Crackle(float step) {
        // `step` serves as a chance per sample, so hz is the mean number of clicks a second.
        // Between clicks the strength falls by 1.5% a sample.
        strength = random.Value() < step ? random.Value() : strength * 0.985f;
        return Noise() * strength * strength;
    }

    // Higher partials are weaker and die sooner, as in anything struck.
    float Partials(std::span<const float> ratios, float step, float share, float falloff) const {
        float sum = 0, weight = 1;
        for (const float ratio : ratios) {
            // Partials close to half the sample rate are left out, as beyond it they would fold
            // back to false pitches.
            if (ratio * step < 0.45f) sum += weight * static_cast<float>(std::sin(kTurn * ratio * turns));
            // With a falloff of 0.8 the second partial weighs 0.8 at the start and nears 0.32 at
            // the end.
            weight *= falloff * (1 - 0.6f * share);
        }
        return sum;
    }

    // Uneven pulses and breath, through the three resonances of a vowel.
    float Voice(float phase, float step, float share) {
        // A phase below one step marks a new cycle, whose pulse keeps this strength until the
        // next.
        if (phase < step) strength = 1 - layer.rough * random.Value() * 1.3f;
        // Takes effect from the next sample, as `phase` is already worked out.
        turns += step * layer.rough * Noise() * 2;
        const float source = Saw(phase, step) * strength + Noise() * layer.rough * 0.7f * (1 - phase);
        // Spreads the vowels evenly over the note: with three, a share of 0.75 gives 1.5, halfway
        // from the second to the third.
        const float place = share * static_cast<float>(layer.vowels.size() - 1);
        const auto index = static_cast<size_t>(place);
        const char next = layer.vowels[std::min(index + 1, layer.vowels.size() - 1)];
        const Vec3 hz =
            Lerp(Formants(layer.vowels[index]), Formants(next), place - static_cast<float>(index)) * layer.throat;
        return mouth[0].Run(source, hz.x, 5).band + 0.7f * mouth[1].Run(source, hz.y, 7).band +
               0.4f * mouth[2].Run(source, hz.z, 8).band;
    }

    static Vec3 Formants(char vowel) {
        switch (vowel) {
            case 'e': return {530, 1840, 2480};
            case 'i': return {290, 2290, 3010};
            case 'o': return {500, 840, 2410};
            case 'u': return {310, 870, 2240};
            default: return {730, 1090, 2440};
        }
    }

    // Both are references, so the layer and the source must outlive the oscillator.
    const SoundLayer& layer;
    RandomSource& random;
    // A double that is not wrapped, because Partials multiplies the whole count: at ratio 1.47 a
    // wrapped phase would jump at each turn.
    double turns = 0;
    float strength = 1;
    std::array<Filter, 3> mouth;
};

Samples PlayNote(const SoundLayer& layer, float semitones, RandomSource& random) {
    // 12 semitones double the pitch. The filters shift by the same factor, so the tone colour
    // follows the note.
    const float transpose = std::exp2(semitones / 12);
    Samples note{.values = std::vector<float>(Frames(layer.seconds))};
    Oscillator oscillator(layer, random);
    Filter low, high, band;
    for (size_t i = 0; i < note.values.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate, share = time / layer.seconds;
        const float wobble = 1 + layer.vibratoDepth * std::sin(kTurn * layer.vibratoHz * time);
        // Without a pitch the oscillator gets 1 hz, which plain noise ignores; the vibrato then
        // moves the band filter instead.
        float value = oscillator.Next(layer.hz ? layer.hz.At(share) * transpose * wobble : 1, share);
        if (layer.low) value = low.Run(value, layer.low.At(share) * transpose, layer.q).low;
        if (layer.high) value = high.Run(value, layer.high.At(share) * transpose, layer.q).high;
        if (layer.band)
            value = band.Run(value, layer.band.At(share) * transpose * (layer.hz ? 1 : wobble), layer.q).band;
        // Rises over the attack, then falls towards 0 at the end. An attack of 0 never takes the
        // first branch, so it is never a divisor.
        value *= time < layer.attack ? SmoothStep(time / layer.attack)
                                     : std::pow(1 - InverseLerp(layer.attack, layer.seconds, time), layer.decay);
        note.values[i] = value * (1 - layer.tremoloDepth * (0.5f - 0.5f * std::cos(kTurn * layer.tremoloHz * time)));
    }
    // The floor keeps a silent note from dividing by zero. A peak of 1 before `drive` makes it
    // bend loud and quiet waves alike, and leaves `gain` as the upper bound.
    const float scale = 1 / std::max(note.Peak(), 1e-9f);
    for (float& value : note.values)
        value = layer.gain * (layer.drive > 0 ? std::tanh(value * scale * layer.drive) : value * scale);
    return note;
}

// Damped echoes of unrelated lengths: a small stone room.
void AddRoom(std::vector<float>& values, float amount) {
    // Each delay line feeds on this copy; reading `values` would chain the lines, since they add
    // to it as they go.
    const std::vector<float> dry = values;
    // An amount of 0.25 goes 0.4 of the way, to 0.704. Below 1 the echoes die out.
    const float feedback = Lerp(0.6f, 0.86f, amount * 1.6f);
    for (const size_t delay : {811, 947, 1087, 1213, 1361, 1499}) {
        std::vector<float> line(delay);
        float dulled = 0;
        for (size_t i = 0; i < values.size(); ++i) {
            // Until it is overwritten below, the slot holds what went in `delay` frames ago, or 0
            // on the first round.
            float& slot = line[i % delay];
            dulled += (slot - dulled) * 0.45f;
            values[i] += dulled * amount * 0.4f;
            slot = dry[i] + dulled * feedback;
        }
    }
}

}  // namespace

Samples Synthesise(const Recipe& recipe) {
    // Takes its start from the recipe, not from a clock.
    RandomSource random(Frames(recipe.Seconds()));
    Samples sound{.values = std::vector<float>(Frames(recipe.Seconds()) + 2)};
    for (const SoundLayer& layer : recipe.layers) {
        for (size_t n = 0; n < layer.notes.size(); ++n) {
            const size_t start = Frames(layer.at + layer.gap * static_cast<float>(n));
            const Samples note = PlayNote(layer, layer.notes[n], random);
            for (size_t i = 0; i < note.values.size() && start + i < sound.values.size(); ++i)
                sound.values[start + i] += note.values[i];
        }
    }
    AddRoom(sound.values, recipe.room);
    Filter rumble;
    // The room amount doubles as the fade's length in seconds. The minimum keeps a dry sound from
    // dividing by zero.
    const float fadeFrames = std::max(static_cast<float>(Frames(recipe.room)), 160.0f);
    for (size_t i = 0; i < sound.values.size(); ++i) {
        const float fade = SmoothStep(static_cast<float>(sound.values.size() - 1 - i) / fadeFrames);
        sound.values[i] = rumble.Run(sound.values[i], 30, 0.7f).high * fade;
    }
    if (recipe.loopSeconds > 0) sound.WrapAround(Frames(recipe.loopSeconds));
    sound.Normalise(kEffectLoudness + recipe.level, kLoudnessWindow);
    return sound;
}

}  // namespace ember
