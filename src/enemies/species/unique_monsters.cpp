/*
 * Runs the unique monsters' special attacks and the relic roll that follows their deaths. Clip
 * events start an attack, and for flames and song a routine then switches a hit area on and off in
 * timed pulses. Disable_Coll is the common way to shut things down: each level calls its base and
 * then closes what it added itself, so an override that skips the base leaves hit areas open.
 */
#include "enemies/species/unique_monsters.h"

#include "combat/fade_disable.h"
#include "combat/object_pool.h"
#include "enemies/surroundings.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

constexpr int kRelicCap = 3000;
constexpr GuardedRelic kHealthRelic{eItemRelicPropertyType_HP, 16001};
constexpr GuardedRelic kAttackRelic{eItemRelicPropertyType_NormalAtt, 16003};
constexpr GuardedRelic kCriticalRelic{eItemRelicPropertyType_CritDmg, 16006};

constexpr Voice kFiendVoice{"Orc_Attack", "Orc_Hit", "Lich_Hit", "Orc_Die"};

}  // namespace

UniqueMonster::UniqueMonster(Voice voice, GuardedRelic relic, float minPush, float maxPush)
    : Monster(voice, {minPush, maxPush, 5}), relic(relic) {}

void UniqueMonster::Begin_Die() {
    Monster::Begin_Die();
    // The floor is tested at the moment of death, and the roll itself comes a second later, in the
    // routine.
    if (Record().nCurrentFloor >= kFirstRelicFloor) StartDrop(_DropRelic());
}

Routine UniqueMonster::_DropRelic() {
    co_await Seconds(1);
    co_await RollRelics(relic, kRelicCap, Gamemanager::Instance()->bChalangeMode, GetEntity());
}

LeapingUnique::LeapingUnique(Voice voice, GuardedRelic relic, float minPush, float maxPush)
    : UniqueMonster(voice, relic, minPush, maxPush) {
    Handle("StartJumpAttack", &LeapingUnique::StartJumpAttack);
}

void LeapingUnique::StartJumpAttack() {
    // A clip event can still arrive after death, and must not open the hit area again.
    if (IsDead()) return;
    // From its beginning: the last landing may still show.
    effect_JumpAttack->SetActive(false).SetActive(true);
    coll_JumpAttack->SetEnabled(true);
}

void LeapingUnique::Disable_Coll() {
    UniqueMonster::Disable_Coll();
    coll_JumpAttack->SetEnabled(false);
}

Enemy_DK_DarkDragon::Enemy_DK_DarkDragon()
    : LeapingUnique({"Dragon_Att", "Orc_Hit", "Orc_Hit", "Dragon_Die"}, kCriticalRelic) {
    Handle("StartFire", &Enemy_DK_DarkDragon::StartFire);
    Handle("EndFire", &Enemy_DK_DarkDragon::EndFire);
    Handle("WingSound", &Enemy_DK_DarkDragon::WingSound);
}

void Enemy_DK_DarkDragon::StartFire() {
    if (IsDead()) return;
    FireParticle->Play();
    Start(BreatheFire());
}

Routine Enemy_DK_DarkDragon::BreatheFire() {
    // Each pulse is 0.165 seconds off and then 0.165 on, so six of them last 1.98 seconds and the
    // flames can hurt for half of that.
    constexpr float kPulseSeconds = 0.165f;
    for (int pulse = 0; pulse < 6; ++pulse) {
        co_await Seconds(kPulseSeconds);
        coll_Fire->SetEnabled(true);
        co_await Seconds(kPulseSeconds);
        coll_Fire->SetEnabled(false);
    }
}

void Enemy_DK_DarkDragon::EndFire() {
    FireParticle->Stop();
    coll_Fire->SetEnabled(false);
}

void Enemy_DK_DarkDragon::WingSound() {
    wingSound->SetActive(true);
    FadeDisable::Place(ObjectPool::Instance()->Sign_Magic, Position(), 1, 2.3f);
}

void Enemy_DK_DarkDragon::Begin_Hit() {
    LeapingUnique::Begin_Hit();
    EndFire();
}

void Enemy_DK_DarkDragon::Begin_HitNHit() {
    LeapingUnique::Begin_HitNHit();
    EndFire();
}

// A stun, too, ends the clip before the event that would put the flames out.
void Enemy_DK_DarkDragon::Begin_Stun() {
    LeapingUnique::Begin_Stun();
    EndFire();
}

void Enemy_DK_DarkDragon::Disable_Coll() {
    LeapingUnique::Disable_Coll();
    // The flames count as one of this kind's hit areas, so whatever closes the others puts them
    // out too.
    EndFire();
}

Enemy_DK_DualBlade::Enemy_DK_DualBlade()
    : LeapingUnique({"", "Minotaur_Hit", "Minotaur_Hit", "Lich_Die"}, kHealthRelic, 800, 1200) {
    Handle("sound", &Enemy_DK_DualBlade::sound);
    Handle("sound_startWhirl", &Enemy_DK_DualBlade::sound_startWhirl);
    Handle("sound_EndWhiel", &Enemy_DK_DualBlade::sound_EndWhiel);
}

void Enemy_DK_DualBlade::sound(int nIndex) {
    // The order of this list is what the clips' numbers refer to: 1 is the first swing and 4 the
    // jump attack. Reordering it changes the sounds of every clip that sends a number.
    PlayNumberedSound(nIndex, {sound_Swing01, sound_Swing02, sound_Swing03, sound_JumpAttack});
}

void Enemy_DK_DualBlade::sound_startWhirl() {
    sound_Whirl->SetActive(true);
    // Switching it off first restarts an effect that is still showing from the last whirl.
    effect_Whirl->SetActive(false).SetActive(true);
}

void Enemy_DK_DualBlade::sound_EndWhiel() {
    sound_Whirl->SetActive(false);
}

Enemy_DK_HumanBear::Enemy_DK_HumanBear() : LeapingUnique({"", "Orc_Hit", "Orc_Hit", "Orc_Die"}, kAttackRelic) {}

void Enemy_DK_HumanBear::Begin_Attack() {
    // StartSwing returns the code of the attack it began, and the sound follows from that: codes
    // below kSkillAttackCode get the first one. The voice's attack name is therefore left empty.
    PlayEnemySound(StartSwing(NumAnimation_Attack) < kSkillAttackCode ? "Werwolf_Attack1" : "Werwolf_Attack2");
}

Enemy_DK_Gargoyle::Enemy_DK_Gargoyle() : UniqueMonster(kFiendVoice, kCriticalRelic) {}

Enemy_DK_Mermaid::Enemy_DK_Mermaid() : UniqueMonster(kFiendVoice, kAttackRelic) {}

Enemy_DK_NightSinger::Enemy_DK_NightSinger() : UniqueMonster(kFiendVoice, kHealthRelic) {
    Handle("Shot", &Enemy_DK_NightSinger::Shot);
}

void Enemy_DK_NightSinger::ChangeStatByLevel(int level) {
    // The base goes first, so that its scaling by level cannot overwrite the two resistances set
    // below.
    UniqueMonster::ChangeStatByLevel(level);
    stat.fHitResist = 1;
    stat.fDebuffResist = 1;
}

void Enemy_DK_NightSinger::Shot() {
    if (!IsDead()) Start(Sing());
}

Routine Enemy_DK_NightSinger::Sing() {
    Effect->Play();
    AttackSound->SetActive(true);
    // The area is closed first, so that the pulses start from a known state. It then opens at
    // about 0.3, 0.5 and 0.7 seconds, for 0.1 each time, and the song ends at 0.8.
    Disarm(Coll_Weapon);
    co_await Seconds(0.2f);
    for (int pulse = 0; pulse < 3; ++pulse) {
        co_await Seconds(0.1f);
        Arm(Coll_Weapon);
        co_await Seconds(0.1f);
        Disarm(Coll_Weapon);
    }
    Effect->Stop();
}

void Enemy_DK_NightSinger::Disable_Coll() {
    UniqueMonster::Disable_Coll();
    // The particles stop together with the hit area, so a song that is broken off does not go on
    // showing.
    Effect->Stop();
}

}  // namespace ember
