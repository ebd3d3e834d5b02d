#pragma once

#include "dev/pilot/habits.h"
#include "dev/pilot/provisions.h"
#include "items/item_base.h"
#include "platform/scene/ref.h"

namespace ember {

class Entity;
class Hands;

// The pilot's housekeeping, all of it through the menu: wears better gear, sells the rest, spends SP and
// gold, and takes the gifts that cost only a video's time.
class Steward {
public:
    // `heroClass` is a class's first weapon type.
    Steward(Hands& hands, eWeaponType heroClass, Habits habits)
        : hands(hands), provisions(hands, heroClass), heroClass(heroClass), habits(habits) {}

    // Whether a visit to the menu is worth the while in the middle of a level.
    bool HasUrgentWork() const;
    void VisitMenu();
    void TakeUpClass();

private:
    ItemPtr BestUpgrade() const;
    void AnswerTutorial();
    void WearAndSell();
    void UseCarried(const ItemPtr& item, const Ref<Entity>& button);
    void SellJunk();
    void SpendSP();
    void OpenPage(const char* name);

    Hands& hands;
    Provisions provisions;
    eWeaponType heroClass;
    Habits habits;
};

}  // namespace ember
