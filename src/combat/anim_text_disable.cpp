/*
 * Shows a short text by giving each character to a letter element and starting one coroutine per
 * letter, which waits its turn and then lifts the letter along a curve until fEndTime. Enabling
 * has to come before Show: it lays out the row, hides it and zeroes the clocks that the coroutines
 * advance. One letter's coroutine finally switches the whole object off.
 */
#include "combat/anim_text_disable.h"

#include <algorithm>
#include <string>

#include "platform/render/camera.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

std::vector<std::string> Letters(std::string_view utf8) {
    std::vector<std::string> letters;
    for (const char byte : utf8) {
        // UTF-8 bytes of the form 10xxxxxx belong to the character before them: in C3 A9 the first
        // byte opens a letter and A9 joins it. The empty check keeps back() valid if the text
        // starts with such a byte.
        const bool continues = (byte & 0xC0) == 0x80;
        if (!continues || letters.empty()) letters.emplace_back();
        letters.back() += byte;
    }
    return letters;
}

}  // namespace

void AnimTextDisable::OnCreate() {
    fontTextWidth = fontTextHalfWidth * 2;
    InitLocalScale = GetEntity().LocalScale();
}

void AnimTextDisable::OnEnable() {
    float x = 0;
    for (const Ref<ui::Text>& letter : animText) {
        letter->GetEntity().SetLocalPosition({x, 0, 0}).SetLocalScale(kZero).SetActive(false);
        // Leftwards, as animText runs from the right: with a half width of 8 the letters stand at
        // 0, -16, -32.
        x -= fontTextWidth;
    }
    SetColor(Sp);
    fAccumtime.fill(0);
}

void AnimTextDisable::SetColor(Color color) {
    for (const Ref<ui::Text>& letter : animText) letter->color = color;
}

void AnimTextDisable::LevelUp() {
    SetColor(LevelUpColor);
    Show("LEVEL UP", true);
}

void AnimTextDisable::SetString(std::string_view text) {
    Show(text, false);
}

void AnimTextDisable::Show(std::string_view text, bool levelUp) {
    const std::vector<std::string> letters = Letters(text);
    const int count = std::min({static_cast<int>(letters.size()), static_cast<int>(animText.size()), kMaxLetters});
    // With no letters no Rise would start, and so nothing would switch the object off later.
    if (count == 0) {
        GetEntity().SetActive(false);
        return;
    }
    fEndTime = levelUp ? 2 : 1;
    InitPos = Position();
    // Scaled from the size kept at creation, since multiplying the current one would add up over
    // repeated level-ups.
    GetEntity().SetLocalScale(InitLocalScale * (levelUp ? 3.0f : 1.0f));
    if (const Camera* camera = Camera::Main()) GetEntity().SetRotation(camera->GetEntity().Rotation());

    // Three letters of half width 8 shift by 16, from 0, -16, -32 to 16, 0, -16.
    const Vec3 centring = kRight * fontTextHalfWidth * static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        // Counted from 1 at the left, while i counts from the right: i = 0 takes the last
        // character.
        const int index = count - i;
        Entity& letter = animText[i]->GetEntity();
        letter.SetLocalPosition(letter.LocalPosition() + centring).SetLocalScale(InitScale).SetActive(true);
        animText[i]->SetText(letters[index - 1]);
        // The second letter from the right ends the text, or the only one.
        Start(Rise(animText[i], index, index == std::max(count - 1, 1), levelUp));
    }
}

// Real time once started: a level-up may open a window that stops the game clock.
Routine AnimTextDisable::Rise(Ref<ui::Text> letter, int index, bool endsText, bool levelUp) {
    const float delay = DelayScale.Evaluate(static_cast<float>(index)) * (levelUp ? 5 : 2.5f);
    if (delay > 0) co_await Seconds(delay);

    Entity& element = letter->GetEntity();
    // A reference into the array, so each letter advances its own clock.
    for (float& time = fAccumtime[index]; time < fEndTime;) {
        const Ref<Pooled> pooled = Sibling<Pooled>();
        if (levelUp && pooled && pooled->takenAt) {
            GetEntity().SetPosition(pooled->takenAt->Position());
            InitPos = Position() + kUp * 5.0f;
        }
        time += Time::RealDelta();
        const float rise = levelUp ? LevelUpheightScale.Evaluate(time) * 3 : heightScale.Evaluate(time) * 2.5f;
        // Only the height is set, in world space; x and z stay as the parent's movement leaves
        // them.
        element.SetPosition({element.Position().x, InitPos.y + rise, element.Position().z});
        if (levelUp)
            letter->color.a = LevelUAlphaScale.Evaluate(time);
        else
            element.SetLocalScale(InitScale * AlphaScale.Evaluate(time));
        co_await NextFrame();
    }
    if (endsText) GetEntity().SetActive(false);
}

}  // namespace ember
