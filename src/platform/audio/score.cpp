/*
 * Turns a score's JSON into timed notes with MIDI keys. ReadSteps parses a part's text once; the
 * Arranger then repeats those steps over each span of bars, and finds each key from the scale and,
 * for a figure, from the chord of the bar. The Arranger refers to the JSON without owning it and
 * treats the last instrument as the current part, so parts are added one after another and the
 * score is moved out at the end.
 */
#include "platform/audio/score.h"

#include <fmt/format.h>

#include <sstream>

#include "platform/core/json.h"
#include "platform/core/number_format.h"
#include "platform/core/random.h"

namespace ember {
namespace {

// In beats. Written lengths need not add up exactly: three of 0.333 make 0.999, which still counts
// as a whole beat.
constexpr float kBeatSlack = 0.02f;
constexpr size_t kMostParts = 16;

struct Pitch {
    int degree;
    int alteration;
};

struct Step {
    std::vector<Pitch> pitches;  // None for a rest.
    float beats;
};

// The length carries over from step to step: "1:2 3 5:0.5" gives lengths of 2, 2 and 0.5. It
// starts at 1.
std::vector<Step> ReadSteps(const Json& json, int beatsPerBar) {
    std::vector<Step> steps;
    std::istringstream words(json.AsString());
    float beats = 1, position = 0;
    for (std::string word; words >> word;) {
        if (word == "|") {
            // The remainder is the signed distance to the nearest bar line, so 3.99 and 4.01 are
            // both 0.01 away in a bar of four.
            if (std::abs(std::remainder(position, beatsPerBar)) > kBeatSlack)
                json.Fail(fmt::format("the bar line at beat {} is misplaced", position));
            continue;
        }
        if (const size_t colon = word.find(':'); colon != word.npos) {
            // An unreadable length becomes 0 and fails with those that are not above 0.
            beats = ParseFloat(word.substr(colon + 1)).value_or(0);
            if (beats <= 0) json.Fail("no length in " + word);
            word.resize(colon);
        }
        Step& step = steps.emplace_back(Step{{}, beats});
        // A rest yields no names, so its step has no pitches but still takes up its beats.
        std::istringstream chord(word == "r" ? "" : word);
        for (std::string name; std::getline(chord, name, '+');) {
            // The difference of two booleans: 1 for "#", -1 for "b", 0 for neither. "4#" becomes
            // degree 4 with alteration 1.
            const int alteration = name.ends_with('#') - name.ends_with('b');
            const auto degree = ParseInt(alteration ? name.substr(0, name.size() - 1) : name);
            if (!degree) json.Fail("no note in " + word);
            step.pitches.push_back({*degree, alteration});
        }
        position += beats;
    }
    if (steps.empty()) json.Fail("no notes");
    return steps;
}

class Arranger {
public:
    explicit Arranger(const Json& json)
        : json(json),
          beatSeconds(60 / json["tempo"].AsFloat()),
          beatsPerBar(json.Get("beats", 4)),
          barCount(static_cast<int>(json["chords"].Size())) {
        score.seconds = static_cast<float>(barCount * beatsPerBar) * beatSeconds;
    }

    void AddPart(const Json& part) {
        part.AllowKeys({"program", "drums", "volume", "pan", "octave", "bars", "tune", "figure"});
        if (score.instruments.size() == kMostParts) part.Fail("too many parts");
        // Comes before Fill, which numbers its notes by the last instrument, and KeyOf, which asks
        // it about drums.
        score.instruments.push_back(
            {part.Get("program", 0), part.Get("drums", false), part["volume"].AsInt(), part.Get("pan", 0.0f)});
        const auto steps = ReadSteps(part[part.Has("tune") ? "tune" : "figure"], beatsPerBar);
        if (!part.Has("bars")) Fill(part, steps, 1, barCount);
        for (const Json& span : part["bars"].Items()) Fill(part, steps, span[0].AsInt(), span[1].AsInt());
    }

    Score score;

private:
    // Repeats the steps from the first one in each span. In four-beat bars, 2 to 3 covers beats 4
    // to 12; a step that would run past the end is shortened to fit.
    void Fill(const Json& part, const std::vector<Step>& steps, int firstBar, int lastBar) {
        if (firstBar < 1 || lastBar > barCount) part["bars"].Fail("outside the piece");
        const auto end = static_cast<float>(lastBar * beatsPerBar);
        auto beat = static_cast<float>((firstBar - 1) * beatsPerBar);
        for (size_t i = 0; beat < end - kBeatSlack; beat += steps[i++ % steps.size()].beats) {
            const Step& step = steps[i % steps.size()];
            // Downbeats lean a little, and no two notes are struck quite alike.
            const bool downbeat = std::abs(std::remainder(beat, beatsPerBar)) < kBeatSlack;
            for (const Pitch& pitch : step.pitches) {
                // The slack puts a beat of 3.99 into the second bar, so that it takes the right
                // chord. The factor 0.97 lets a key go shortly before the next step may strike it
                // again.
                score.notes.push_back({static_cast<int>(score.instruments.size()) - 1,
                                       KeyOf(part, pitch, ToInt(beat + kBeatSlack) / beatsPerBar),
                                       (downbeat ? 92 : 78) + random.Range(-6, 7), beat * beatSeconds,
                                       std::min(step.beats, end - beat) * beatSeconds * 0.97f});
            }
        }
    }

    // With tonic 60 and a major scale, the third degree of a figure over chord 5 has root 4, taken
    // as -3, so step is 2 - 3 = -1. That is octave -1 and scale index 6, or 11 semitones: 60 - 12
    // + 11 = 59. Dividing by 7.0 and rounding down matters here, as integer division would give
    // octave 0 and a negative index.
    int KeyOf(const Json& part, Pitch pitch, int bar) const {
        if (score.instruments.back().drums) return pitch.degree;
        // Chords on the upper degrees are taken below the tonic, so that the accompaniment does not leap.
        const int root = part.Has("figure") ? json["chords"][bar].AsInt() - 1 : 0;
        const int step = pitch.degree - 1 + (root > 3 ? root - 7 : root);
        const int octave = ToInt(std::floor(step / 7.0));
        return json["tonic"].AsInt() + 12 * (octave + part.Get("octave", 0)) +
               json["scale"][step - 7 * octave].AsInt() + pitch.alteration;
    }

    const Json& json;
    float beatSeconds;
    int beatsPerBar;
    int barCount;
    RandomSource random;
};

}  // namespace

Score Score::Read(const Json& json) {
    json.AllowKeys({"tempo", "beats", "tonic", "scale", "chords", "parts"});
    Arranger arranger(json);
    for (const Json& part : json["parts"].Items()) arranger.AddPart(part);
    return std::move(arranger.score);
}

}  // namespace ember
