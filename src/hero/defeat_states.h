#pragma once

#include <string_view>

#include "hero/hero_action.h"

namespace ember {

// What death and time-out share: the picture drains to grey, then the window "Die" offers the ways on.
class HeroDefeat : public HeroAction {
public:
    explicit HeroDefeat(Hero_Main& hero);
    void EndState() override { greyOut.Stop(); }

protected:
    void Fall(int animation, std::string_view messageKey);
    void Offer(std::string_view name, bool shown) const;
    void Write(std::string_view path, std::string text) const;

private:
    Routine GreyOut();

    Ref<Entity> UI_Die;
    Ref<Entity> UI_Die_Panel;
    RoutineHandle greyOut;
};

class Hero_State_Die : public HeroDefeat {
public:
    using HeroDefeat::HeroDefeat;
    void InitState() override;

private:
    void OfferRevivals() const;
    void DropFortune() const;
};

class Hero_State_TimeFail : public HeroDefeat {
public:
    using HeroDefeat::HeroDefeat;
    void InitState() override;
    void EndState() override;
};

// Hands over to the idle state after 0.2 s, but leaves the hero blinking and untouchable for 3.1 s.
class Hero_State_Revival : public HeroAction {
public:
    using HeroAction::HeroAction;
    void InitState() override;

private:
    Routine Revive();
};

}  // namespace ember
