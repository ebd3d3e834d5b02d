/*
 * Turns a written clip into sampled bone poses. The entry is first merged with the clips it is
 * like; then its keys, waves and gait are read, and for each sample the keys are blended, the
 * waves and steps are added on top, and the result is solved into bone poses. Up to the solving,
 * poses are in the author's channels and unscaled; the model's scale is applied to the moves
 * afterwards. Mistakes in the source fail at the place where they are written.
 */
#include "platform/modelling/clip_generator.h"

#include <map>

#include "platform/animation/clip.h"
#include "platform/modelling/armature.h"
#include "platform/modelling/floor_contact.h"
#include "platform/modelling/model_source.h"
#include "platform/modelling/posing.h"

namespace ember {
namespace {

constexpr float kSamplesPerSecond = 60;
constexpr int kDeepestLikeness = 8;

using Easing = float (*)(float);

// Null means that the word is no easing, which ReadKeys takes as a sign that it names a pose.
Easing FindEasing(std::string_view name) {
    if (name == "smooth") return SmoothStep;
    if (name == "in") return [](float t) { return t * t; };
    if (name == "out") return [](float t) { return t * (2 - t); };
    if (name == "linear") return [](float t) { return t; };
    return nullptr;
}

// The easing shapes the way to this key from the one before, not the way out of it.
struct Key {
    float time;
    AuthoredPose pose;
    Easing easing = SmoothStep;
};

struct Wave {
    ChannelAddress address;
    std::vector<float> amplitudes;
    float cycles;
    float phase;

    // Phase is a share of a cycle: at the start of the clip, a phase of 0.25 gives the full
    // amplitude. The amplitudes go to neighbouring slots, beginning at the address's own.
    void AddTo(AuthoredPose& pose, float progress) const {
        const float swing = std::sin(2 * kPi * (cycles * progress + phase));
        for (const int bone : address.bones) {
            for (size_t i = 0; i < amplitudes.size(); ++i) pose[bone].values[address.slot + i] += amplitudes[i] * swing;
        }
    }
};

struct Step {
    int foot;
    float landing;  // share of the clip
    float contact;  // share of the clip spent on the ground
    float stride;
    float lift;

    // On the ground the foot slides evenly from half a stride ahead to half a stride behind, which
    // matches a body moving over it at constant speed. The swing starts and ends at those same two
    // places with no height, so the path has no jump.
    void AddTo(AuthoredPose& pose, float progress) const {
        constexpr float kFollowThrough = 0.22f;  // the foot trails after leaving the ground, and reaches before landing
        constexpr float kToeDropPerLift = 220;
        auto& slots = pose[foot].values;
        // Wraps round the clip's end: with a landing at 0.5, progress 0.1 is 0.6 after landing. If
        // contact is 0.5, the swing is then 0.2 done.
        const float sinceLanding = Repeat(progress - landing, 1);
        if (sinceLanding < contact) {
            slots[Channels::kMain + 2] += stride * (0.5f - sinceLanding / contact);
            return;
        }
        const float swing = (sinceLanding - contact) / (1 - contact);
        // The power moves the highest point forward, to about 0.42 of the swing.
        const float height = lift * std::sin(kPi * std::pow(swing, 0.8f));
        slots[Channels::kMain + 1] += height;
        slots[Channels::kMain + 2] += stride * (SmoothStep(swing) - 0.5f - kFollowThrough * std::sin(2 * kPi * swing));
        // The turn changes sign at 0.9 of the swing, shortly before the foot lands.
        slots[Channels::kAim] += kToeDropPerLift * height * (0.9f - swing);
    }
};

// The entry with the layers of the clips that it is like put under its own.
Entry WithLikenesses(const Entry& entry, const Table& clips, int depth = 0) {
    const Json like = entry["like"];
    if (!like.Exists()) return entry;
    const Entry* original = clips.Find(like.AsString());
    // The depth limit also stops clips that are like each other in a ring, which would otherwise
    // recurse without end.
    if (!original || depth > kDeepestLikeness) like.Fail("no other clip has that name");
    Entry whole = WithLikenesses(*original, clips, depth + 1);
    whole.name = entry.name;
    whole.layers.insert(whole.layers.end(), entry.layers.begin(), entry.layers.end());
    return whole;
}

std::vector<Key> ReadKeys(const Entry& entry, const ModelSource& source, const Armature& armature) {
    // The pose that the keys are laid on: the clip's own "pose" if it has one, otherwise the
    // source's "stance", otherwise the rest pose.
    AuthoredPose under = RestPose(armature);
    if (entry["pose"].Exists()) {
        LayPose(under, entry["pose"], armature, source.poses);
    } else if (const Entry* stance = source.poses.Find("stance")) {
        for (const Json& layer : stance->layers) LayPose(under, layer, armature, source.poses);
    }

    std::vector<Key> keys;
    for (const Json& written : entry["keys"].Items()) {
        // A key starts from the common pose, not from the key before it, so a change that should
        // last must be written again.
        Key key{written[0].AsFloat(), under};
        // PoseAt relies on this: a first key at 0 gives it a key to start from, and rising times
        // keep it from dividing by zero.
        if (keys.empty() ? key.time != 0 : key.time <= keys.back().time) written.Fail("times must rise from 0");
        for (size_t i = 1; i < written.Size(); ++i) {
            // Easing names are tried first, so a pose that shares one cannot be named here.
            if (const Easing easing = written[i].IsString() ? FindEasing(written[i].AsString()) : nullptr)
                key.easing = easing;
            else
                LayPose(key.pose, written[i], armature, source.poses);
        }
        // Laid last, so that it overrides what the keys themselves say.
        if (entry["over"].Exists()) LayPose(key.pose, entry["over"], armature, source.poses);
        keys.push_back(std::move(key));
    }
    if (keys.size() < 2) entry["keys"].Fail("a clip needs two keys or more");
    return keys;
}

AuthoredPose PoseAt(const std::vector<Key>& keys, float time) {
    // Finds the first key later than the time; at the last key there is none. With keys at 0, 0.4
    // and 1, a time of 0.7 lies halfway between the last two, and the easing "in" makes that 0.25.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.end()) return keys.back().pose;
    const Key& from = *std::prev(to);
    const float fraction = to->easing(InverseLerp(from.time, to->time, time));
    AuthoredPose pose = from.pose;
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        for (int i = 0; i < Channels::kCount; ++i) {
            pose[bone].values[i] = Lerp(pose[bone].values[i], to->pose[bone].values[i], fraction);
        }
    }
    return pose;
}

// A wave is written as its amplitudes, its cycles and its phase.
Wave ReadWave(const Entry& entry, const Armature& armature) {
    const Json& written = entry.Newest();
    Wave wave{{armature, entry.name, written[0]}, {}, written[1].AsFloat(), written[2].AsFloat()};
    for (const Json& amplitude : written[0].Items()) wave.amplitudes.push_back(amplitude.AsFloat());
    return wave;
}

std::vector<Wave> ReadWaves(const Entry& entry, float length, const ModelSource& source, const Armature& armature) {
    Table own;
    for (const Json& layer : entry.layers) own.AddMembers(layer["waves"]);
    std::vector<Wave> waves;
    waves.reserve(own.entries.size() + source.waves.entries.size());
    for (const Entry& wave : own.entries) waves.push_back(ReadWave(wave, armature));
    // A still clip keeps its own waves but goes without those that the model's clips share.
    if (entry.Get("still", false)) return waves;
    for (const Entry& wave : source.waves.entries) {
        // Whole cycles, so that a loop has no seam.
        Wave& added = waves.emplace_back(ReadWave(wave, armature));
        // Shared waves are written in cycles per second, a clip's own in cycles per clip. Over 2
        // seconds, 1.3 becomes 2.6 and is rounded to 3; 0.2 would round to 0 and vanish, so at
        // least one cycle is kept.
        added.cycles = std::max(1.0f, std::round(added.cycles * length));
    }
    return waves;
}

std::vector<Step> ReadGait(const Entry& entry, float length, float scale, const Armature& armature) {
    constexpr float kLongestContact = 0.6f;
    // The gait parts are stacked in the order of the clip's layers, so they can be looked up like
    // any entry.
    Entry gait;
    for (const Json& layer : entry.layers) {
        if (layer.Has("gait")) gait.layers.push_back(layer["gait"]);
    }
    if (gait.layers.empty()) return {};
    gait.AllowKeys({"speed", "stride", "lift", "feet"});

    // Distance covered per cycle, in hip heights. A speed of 3 over 0.8 seconds with hips at 1.2
    // gives 2, and a stride of 0.9 then means a contact of 0.45.
    const float unitsPerCycle = gait["speed"].AsFloat() * length / (armature.unit * scale);
    // A stride of 1.6 would need 0.8 of that cycle; the cap makes it 0.6, and the stride passed on
    // shrinks to 1.2, so that the foot still keeps pace with the ground. The cap also leaves time
    // for the swing, whose share is divided by.
    const float contact = std::min(kLongestContact, gait["stride"].AsFloat() / unitsPerCycle);
    std::vector<Step> steps;
    for (const auto& [foot, landing] : gait["feet"].Members()) {
        steps.push_back({armature.Require(foot, landing), landing.AsFloat(), contact, contact * unitsPerCycle,
                         gait["lift"].AsFloat()});
    }
    return steps;
}

}  // namespace

Clip GenerateClip(const Entry& written, const ModelSource& source, const Armature& armature, const Mesh& body) {
    const Entry entry = WithLikenesses(written, source.clips);
    entry.AllowKeys({"keys", "pose", "over", "length", "loop", "like", "events", "waves", "gait", "still", "lands"});
    const std::vector<Key> keys = ReadKeys(entry, source, armature);

    Clip clip;
    clip.name = entry.name;
    clip.length = entry.Get("length", keys.back().time);
    if (clip.length <= 0) entry["length"].Fail("must be above 0");
    clip.loops = entry.Get("loop", false);
    for (const Bone& bone : armature.skeleton.bones) clip.bones.push_back(bone.name);
    for (const Json& event : entry["events"].Items()) {
        // Events are timed by the clip's length, not by the times of its keys.
        if (event[0].AsFloat() < 0 || event[0].AsFloat() > clip.length) event.Fail("lies outside its clip");
        clip.AddEvent({event[0].AsFloat(), event[1].AsString(), event.Size() > 2 ? event[2].AsFloat() : 0});
    }

    const std::vector<Wave> waves = ReadWaves(entry, clip.length, source, armature);
    const std::vector<Step> steps = ReadGait(entry, clip.length, source.scale, armature);
    // A clip that lands keeps its whole body above the floor; one that stands keeps its hands and feet there.
    const bool lands = entry.Get("lands", false);
    const EndsAboveFloor standing(body, armature, source.scale);
    // Both ends are sampled: half a second gives 30 intervals and 31 frames. At least one interval
    // is kept, since progress is divided by their number.
    const int intervals = std::max(1, RoundToInt(clip.length * kSamplesPerSecond));
    for (int i = 0; i <= intervals; ++i) {
        const float progress = static_cast<float>(i) / intervals;
        // The keys are stretched to fill the length: if they end at 1 and the length is 0.5, they
        // play twice as fast.
        AuthoredPose pose = PoseAt(keys, progress * keys.back().time);
        for (const Wave& wave : waves) wave.AddTo(pose, progress);
        for (const Step& step : steps) step.AddTo(pose, progress);
        for (BonePose bone : lands ? SolvePose(pose, armature) : standing.Solve(std::move(pose))) {
            bone.move *= source.scale;
            clip.frames.push_back(bone);
        }
    }
    // Needs the finished frames, and a skeleton scaled as their moves already are.
    if (lands) KeepAboveFloor(clip, body, armature.Scaled(source.scale));
    return clip;
}

}  // namespace ember
