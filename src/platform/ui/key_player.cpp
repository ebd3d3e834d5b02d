/*
 * Plays a clip from the JSON file of its set by posing objects from its tracks. Play reads the
 * clip and applies its first frame at once; OnUpdate then moves the clock on, and Pose writes each
 * track's value at that time. The clip is kept after it ends, so that Play with an empty name can
 * still pose it.
 */
#include "platform/ui/key_player.h"

#include <algorithm>

#include "platform/core/assets.h"
#include "platform/scene/time.h"

namespace ember::ui {

struct KeyClip {
    enum class Property { X, Y, Scale, Turn, Alpha };
    struct Track {
        std::string path;
        Property property;
        // Time in x, value in y, in ascending time; at least one, since ValueAt may read the first
        // without a check.
        std::vector<Vec2> keys;
    };

    float seconds = 0;
    bool loop = false;
    bool linear = false;
    std::vector<Track> tracks;
};

namespace {

// In the order of KeyClip::Property, because ReadClip casts the index found here to it.
constexpr std::string_view kPropertyNames[] = {"x", "y", "scale", "turn", "alpha"};

KeyClip ReadClip(const Json& json) {
    json.AllowKeys({"seconds", "loop", "linear", "tracks"});
    KeyClip clip{json["seconds"].AsFloat(), json.Get("loop", false), json.Get("linear", false), {}};
    for (const auto& [path, properties] : json["tracks"].Members()) {
        for (const auto& [name, keys] : properties.Members()) {
            const auto* known = std::ranges::find(kPropertyNames, name);
            if (known == std::end(kPropertyNames) || keys.Size() == 0) keys.Fail("is not a property with keys");
            KeyClip::Track track{path, static_cast<KeyClip::Property>(known - kPropertyNames), {}};
            for (const Json& key : keys.Items()) track.keys.push_back(key.AsVec2());
            clip.tracks.push_back(std::move(track));
        }
    }
    return clip;
}

// Before the first key its value holds, and after the last key that one's. Halfway in time between
// 0 and 10, a linear clip gives 5.
float ValueAt(const std::vector<Vec2>& keys, float time, bool linear) {
    // Strictly later, so that of two keys at one time the second counts from then on, and the keys
    // blended below never share a time.
    const auto next = std::ranges::find_if(keys, [&](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return next->y;
    const Vec2 last = *(next - 1);
    if (next == keys.end()) return last.y;
    const float fraction = InverseLerp(last.x, next->x, time);
    return Lerp(last.y, next->y, linear ? fraction : SmoothStep(fraction));
}

}  // namespace

void KeyPlayer::Play(const std::string& clipName) {
    playing = !clipName.empty();
    if (playing) clip = std::make_shared<KeyClip>(ReadClip(LoadAsset("ui/animations/" + set + ".json")[clipName]));
    time = 0;
    if (clip) Pose();
}

void KeyPlayer::OnEnable() {
    if (!playsOnEnable.empty()) Play(playsOnEnable);
}

void KeyPlayer::OnUpdate() {
    if (!playing) return;
    time += Time::RealDelta();
    if (clip->loop) time = Repeat(time, clip->seconds);
    playing = time < clip->seconds;
    // Also posed in the frame that ends the clip, so that a frame that oversteps the last key
    // still lands on its value.
    Pose();
}

void KeyPlayer::Pose() {
    for (const KeyClip::Track& track : clip->tracks) {
        Entity& target = track.path == "." ? GetEntity() : *GetEntity().Find(track.path);
        const float value = ValueAt(track.keys, time, clip->linear);
        switch (track.property) {
            // X and Y each keep the other axis, so that tracks for both can move one object.
            case KeyClip::Property::X: target.SetLocalPosition({value, target.LocalPosition().y, 0}); break;
            case KeyClip::Property::Y: target.SetLocalPosition({target.LocalPosition().x, value, 0}); break;
            case KeyClip::Property::Scale: target.SetLocalScale({value, value, 1}); break;
            case KeyClip::Property::Turn: target.SetLocalRotation(AngleAxis(value, kForward)); break;
            case KeyClip::Property::Alpha: Rect::Of(target).alpha = value; break;
        }
    }
}

}  // namespace ember::ui
