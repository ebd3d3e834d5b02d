#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/curve.h"
#include "platform/scene/component.h"
#include "platform/scene/pool.h"
#include "platform/ui/forward.h"

namespace ember {

// A short text whose letters rise one after another. Taken at an object, it follows that object.
class AnimTextDisable : public Component {
public:
    static constexpr int kMaxLetters = 9;

    void LevelUp();
    // Letters beyond the ninth are cut off.
    void SetString(std::string_view text);
    void SetColorGold() { SetColor(Gold); }
    void SetColorGem() { SetColor(Sp); }
    void SetColorRuby() { SetColor(Ruby); }

    std::vector<Ref<ui::Text>> animText;  // from right to left
    float fontTextHalfWidth = 8;
    Curve heightScale, AlphaScale;  // over seconds, as are the level-up curves
    Curve LevelUpheightScale, LevelUAlphaScale;
    Curve DelayScale;  // over the letter's position in the text, counted from 1
    Color Sp, Gold, Ruby;
    Color LevelUpColor{1, 1, 0, 0};

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SetColor(Color color);
    void Show(std::string_view text, bool levelUp);
    Routine Rise(Ref<ui::Text> letter, int index, bool endsText, bool levelUp);

    float fontTextWidth = 0;
    std::array<float, kMaxLetters + 1> fAccumtime{};  // by the letter's position
    float fEndTime = 1;
    Vec3 InitPos{0};
    Vec3 InitLocalScale{1};
    Vec3 InitScale{1};
};

}  // namespace ember
