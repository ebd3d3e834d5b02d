#pragma once

namespace ember {

class Hands;

int CarriedPotions();

// What a committed player spends gold on between fights: potions, and mercenaries to fight beside the hero.
// Each visit starts and ends with the menu open on some page.
class Provisions {
public:
    explicit Provisions(Hands& hands) : hands(hands) {}

    void BuyPotions();
    // Cures the fallen, hires into a free place of the party and fills it from the roster.
    void KeepParty();

private:
    void Hire();
    void FillParty();
    void OpenPage(const char* name);
    // Gold that stays for the revival that a death would ask for.
    static int Spendable();

    Hands& hands;
};

}  // namespace ember
