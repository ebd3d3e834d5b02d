#pragma once

#include <memory>
#include <string>

#include "platform/ui/widget.h"

namespace ember::ui {

struct KeyClip;

// Plays keyed 2D animations on its object and those below it, in real time.
//
// assets/ui/animations/<set>.json maps clip names to
//   "seconds": the length;  "loop": whether it repeats (default false);
//   "tracks": {"<child path, or . for the object itself>": {"<property>": [[time, value], ...]}}
// The properties are "x", "y", "scale", "turn" (degrees) and "alpha". Keys are eased between,
// unless the clip says "linear": true.
class KeyPlayer : public Widget<KeyPlayer> {
public:
    // The empty name stops, and goes back to the first frame of the clip played last.
    void Play(const std::string& clipName);
    bool IsPlaying() const { return playing; }

    std::string set;
    std::string playsOnEnable;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Pose();

    std::shared_ptr<const KeyClip> clip;
    float time = 0;
    bool playing = false;
};

}  // namespace ember::ui
