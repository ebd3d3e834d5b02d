#pragma once

#include <string_view>

#include "hero/hero_action.h"

namespace ember {

// What death and time-out share: the picture drains to grey, then the window "Die" offers the ways on.
class HeroDefeat : public HeroAction {
public:
    using HeroAction::HeroAction;
    void EndState() override { greyOut.Stop(); }

protected:
    void Fall(int animation, std::string_view messageKey);
    void Offer(std::string_view name, bool shown) const;
    Ref<ui::Text> Label(std::string_view path) const;

private:
    Ref<Entity> OnHud(std::string_view name) const;
    Routine GreyOut();

    Ref<Entity> UI_Die = OnHud("Die");
    Ref<Entity> UI_Die_Panel = OnHud("DiePanel");
    Ref<ui::Text> UI_FailMessage = Label("DojunFailMessage");
    RoutineHandle greyOut;
};

class Hero_State_Die : public HeroDefeat {
public:
    using HeroDefeat::HeroDefeat;
    void InitState() override;
    void UpdateState() override;

private:
    void OfferRevivals() const;
    void ShowRevivalPrice() const;
    void DropFortune() const;

    Ref<ui::Text> numRStone = Label("RStone/RStoneIcon/Text");  // the price of the gold revival
};

class Hero_State_TimeFail : public HeroDefeat {
public:
    using HeroDefeat::HeroDefeat;
    void InitState() override;
    void EndState() override;
};

// Hands over to the idle state after 0.2 s, but leaves the hero blinking and untouchable for 3.1 s.
// The revival's blink and grace: a routine on the hero that outlives the revival state, ended by a level begun
// meanwhile.
inline constexpr std::string_view kRevivalRoutine = "Revival";

class Hero_State_Revival : public HeroAction {
public:
    using HeroAction::HeroAction;
    void InitState() override;

private:
    Routine Revive();
};

}  // namespace ember
