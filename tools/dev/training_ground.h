#pragma once

#include <string>

#include "items/item_kinds.h"
#include "platform/input/input_frame.h"
#include "platform/scene/ref.h"

namespace ember {

class Driver;
class EnemyBase;
class Entity;
class Hero_Main;

// The real game scene, with the hero on an open floor far from the level, every skill bought and no countdown.
class TrainingGround {
public:
    // The driver must stand at the logo.
    explicit TrainingGround(Driver& driver);

    Hero_Main& GetHero() const;
    // Equips that row of the item table, and takes up a weapon's class.
    void Wear(int itemId);
    // The plainest weapon of the type.
    void Wield(eWeaponType type);
    // The weapon and armour of a whole set.
    void WearSet(eItemSetType set);

    // An enemy that neither thinks nor dies, that far ahead of the hero's starting place and that far to its right.
    EnemyBase& AddDummy(float ahead, float right = 0, const std::string& kind = "Enemy_Skeleton01");
    // Removes the dummies and every shot, and brings back the hero, healed and with nothing cooling.
    void Reset();

    // The id of the item table's first row with that unique option.
    static int RowWith(eItemUniquePropertyType option);
    // Where the hero faces after a reset: to the right of the picture.
    static Vec3 Ahead();
    // Button 0 is the attack, 1 to 5 are the skills.
    static Key KeyOf(int button);

private:
    Driver& driver;
    Ref<Entity> dummies;
};

}  // namespace ember
