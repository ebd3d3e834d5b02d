#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ember {

class SpriteRenderer;
class Texture;

// Plays named sequences of frames on a sprite; meant for animation events. No scene places it.
class SpriteAni : public Component {
public:
    struct AniInfo {
        std::string name;
        std::string effect;
        std::vector<std::shared_ptr<Texture>> sprites;
        float perTime = 0.1f;
        bool onLoop = false;
    };

    SpriteAni();

    // An unknown key changes nothing.
    void SetAni(const std::string& key);
    void SetDestroy() { StopAllRoutines(); }

    std::vector<AniInfo> infoList;
    RoutineHandle enumerator;
    Ref<SpriteRenderer> spriteR;
    Vec3 defaultScale{1};

protected:
    void OnCreate() override;

private:
    Routine Play(AniInfo info);
};

}  // namespace ember
