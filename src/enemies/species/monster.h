#pragma once

#include <optional>
#include <string_view>

#include "enemies/escort_leaders.h"

namespace ember {

// A kind's sounds; an empty name is silence.
struct Voice {
    std::string_view attack;
    std::string_view hit;
    std::string_view secondHit;
    std::string_view death;
};

// How a kind's body falls.
struct Corpse {
    float minPush = 0;  // away from the hero; without a push it stays where it died
    float maxPush = 0;
    std::optional<float> dissolveWait;  // unset keeps the template's
    std::string_view layer = "Default";
};

// The usual fall.
constexpr Corpse Thrown(float minPush, float maxPush, float dissolveWait = 5) {
    return {minPush, maxPush, dissolveWait, "GSW"};
}

// What the monster kinds have in common, on top of any of the three bases: a voice, a way to fall, and up to two hit
// areas ("Coll_Weapon" and "Coll_Skill01") that their clips switch on and off.
template <class Base>
class Monster : public Base {
public:
    void OnCreate() override;

    void Enable_Coll_NormalAttack() { this->Arm(Coll_Weapon); }
    void Disable_Coll_NormalAttack() { this->Disarm(Coll_Weapon); }
    void Enable_Coll_Skill01() { this->Arm(Coll_Skill01); }
    void Disable_Coll_Skill01() { this->Disarm(Coll_Skill01); }

protected:
    Monster(Voice voice, Corpse corpse);

    // Names a clip event that plays a sound.
    void HandleWithSound(std::string_view event, std::string_view sound);

    void Begin_Attack() override;
    void Begin_Hit() override;
    void Begin_HitNHit() override;
    void Begin_Stun() override;
    void Begin_Die() override;
    void Disable_Coll() override { CloseHitAreas(); }

    Ref<Entity> Coll_Weapon;
    Ref<Entity> Coll_Skill01;

private:
    void CloseHitAreas();

    Voice voice;
    Corpse corpse;
};

extern template class Monster<EnemyBase>;
extern template class Monster<EnemyChampBase>;
extern template class Monster<EnemyDKBase>;

}  // namespace ember
