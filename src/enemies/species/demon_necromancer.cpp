/*
 * Lets a boss hurl fireballs from its left hand, strike with its staff and rain meteors, each on a
 * clip event, while the Begin methods add the sound of the attack that Boss starts.
 */
#include "combat/object_pool.h"
#include "enemies/species/ranged_bosses.h"
#include "platform/scene/entity.h"

namespace ember {

Demon_Necromancer::Demon_Necromancer() : Boss(kSkillRelic, {kSpecial1}) {
    useRimShader = true;
    Handle("FireBall", &Demon_Necromancer::FireBall);
    Handle("SttafStrike", &Demon_Necromancer::SttafStrike);
    Handle("Skill03", &Demon_Necromancer::Skill03);
}

void Demon_Necromancer::Begin_Attack() {
    Boss::Begin_Attack();
    sound_Attack01->SetActive(true);
}

void Demon_Necromancer::Begin_SpecialAttack01() {
    Boss::Begin_SpecialAttack01();
    sound_Skill01->SetActive(true);
}

void Demon_Necromancer::Begin_SpecialAttack02() {
    Boss::Begin_SpecialAttack02();
    sound_Skill01->SetActive(true);
}

void Demon_Necromancer::FireBall() {
    Hurl(ObjectPool::Instance()->Demon_FireBall, *Left_Hand);
}

// Only the show: the same clip opens the normal hit area.
void Demon_Necromancer::SttafStrike() {
    effect_SttafStrike->SetActive(false).SetActive(true);
}

void Demon_Necromancer::Skill03() {
    // The rain runs beside the clip: no step here waits for it or changes the state when it ends.
    Start("StartSkill03", RainMeteors(ObjectPool::Instance()->Demon_Meteo, false));
}

void Demon_Necromancer::Disable_Coll() {
    // The staff has a hit area of its own besides the base's weapon, so both are closed.
    Boss::Disable_Coll();
    Disarm(Coll_StaffStrike);
}

void Demon_Necromancer::Fall() {
    sound_Die->SetActive(true);
}

}  // namespace ember
