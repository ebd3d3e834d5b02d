#pragma once

#include <functional>

#include "items/item_kinds.h"
#include "platform/scene/ref.h"
#include "platform/ui/forward.h"

namespace ember {

class Hands;

int CarriedPotions();

// What a committed player spends gold on between fights: potions, and mercenaries to fight beside the hero.
// Each visit starts and ends with the menu open on some page.
class Provisions {
public:
    // `heroClass` is a class's first weapon type.
    Provisions(Hands& hands, eWeaponType heroClass) : hands(hands), heroClass(heroClass) {}

    // The shop's gifts that cost nothing but a video's time, each whenever its lock has run out. True when gear came.
    bool TakeFreeOffers();
    // Whether the bag is short of potions and the purse holds a pack of them.
    static bool WantsPotions();
    void BuyPotions();
    // Cures the fallen, hires into a free place of the party and fills it from the roster.
    void KeepParty();
    // The boxes of the class's weapon and of the other gear whose least level is above what is worn, keeping the gold
    // for potions and the party's cures. True when gear came.
    bool BuyGearBoxes();

private:
    // Taps the video's button when its wait is over, and waits for the video to pay.
    bool Watch(const Ref<ui::Control>& button, const std::function<bool()>& paid);
    void CloseDisplays();
    void Hire();
    void FillParty();
    void OpenPage(const char* name);
    // Gold that stays for the revival that a death would ask for.
    static int Spendable();

    Hands& hands;
    eWeaponType heroClass;
};

}  // namespace ember
