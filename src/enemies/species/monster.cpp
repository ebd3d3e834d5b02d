/*
 * Adds hit areas, sounds and a thrown corpse to whichever enemy base it is given. Clip events open
 * and close two hit areas, which OnCreate finds by name. The Begin overrides run the base's step
 * first, then close the areas where an attack may have been cut short, and play the kind's sound
 * if that state has one.
 */
#include "enemies/species/monster.h"

#include "enemies/surroundings.h"
#include "platform/scene/entity.h"

namespace ember {

template <class Base>
Monster<Base>::Monster(Voice voice, Corpse corpse) : voice(voice), corpse(corpse) {
    this->Handle("Enable_Coll_NormalAttack", &Monster::Enable_Coll_NormalAttack);
    this->Handle("Disable_Coll_NormalAttack", &Monster::Disable_Coll_NormalAttack);
    this->Handle("Enable_Coll_Skill01", &Monster::Enable_Coll_Skill01);
    this->Handle("Disable_Coll_Skill01", &Monster::Disable_Coll_Skill01);
}

template <class Base>
void Monster<Base>::HandleWithSound(std::string_view event, std::string_view sound) {
    // The handler keeps a view of the name, not a copy, so the text must live as long as the
    // monster; string literals do.
    this->Handle(event, [sound](const Message&) { PlayEnemySound(sound); });
}

template <class Base>
void Monster<Base>::OnCreate() {
    Base::OnCreate();
    Coll_Weapon = this->GetEntity().Find("Coll_Weapon");
    Coll_Skill01 = this->GetEntity().Find("Coll_Skill01");
}

template <class Base>
void Monster<Base>::CloseHitAreas() {
    Disable_Coll_NormalAttack();
    Disable_Coll_Skill01();
}

template <class Base>
void Monster<Base>::Begin_Attack() {
    Base::Begin_Attack();
    PlayEnemySound(voice.attack);
}

// A reaction or a stun cuts the attack clip short, perhaps before the event that would close its hit area.

template <class Base>
void Monster<Base>::Begin_Hit() {
    Base::Begin_Hit();
    CloseHitAreas();
    PlayEnemySound(voice.hit);
}

template <class Base>
void Monster<Base>::Begin_HitNHit() {
    Base::Begin_HitNHit();
    CloseHitAreas();
    PlayEnemySound(voice.secondHit);
}

template <class Base>
void Monster<Base>::Begin_Stun() {
    Base::Begin_Stun();
    CloseHitAreas();
}

template <class Base>
void Monster<Base>::Begin_Die() {
    Base::Begin_Die();
    // Without a wait of its own, the corpse keeps the base's.
    if (corpse.dissolveWait) this->fDissolveWaitTime = *corpse.dissolveWait;
    this->GetEntity().SetLayer(corpse.layer);
    if (corpse.maxPush > 0) this->ThrowCorpse(corpse.minPush, corpse.maxPush);
    PlayEnemySound(voice.death);
}

// The members are defined here and not in the header, so a kind on another base fails to link
// until that base has its line.
template class Monster<EnemyBase>;
template class Monster<EnemyChampBase>;
template class Monster<EnemyDKBase>;

}  // namespace ember
