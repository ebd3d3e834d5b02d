#include "combat/wall_burst_sound.h"

#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"

namespace ember {

void WallBurstSound::OnEnable() {
    struck = false;
    if (sound) sound->playOnEnable = false;
}

// Only the first contact bursts the bolt. The burst may already show, or show just after this.
void WallBurstSound::OnTriggerEnter(Collider& other) {
    if (struck || !sound) return;
    struck = true;
    if (!other.GetEntity().IsOnLayer("Cover")) return;
    sound->playOnEnable = true;
    sound->Play();
}

}  // namespace ember
