/*
 * Turns the clip events of a boss into swings, spikes, a pulsing whirlwind and a hand that rises
 * where the target stood. Events that need time start a routine and return, so their effects run
 * on beside the state's own process. Once in the last phase Interrupt enters
 * State_SpecialAttack05, which raises the speed; the war cry and the glow come from the Rage
 * event.
 */
#include "combat/fade_disable.h"
#include "combat/linear_spike.h"
#include "combat/object_pool.h"
#include "enemies/species/melee_bosses.h"
#include "enemies/species/shots.h"
#include "enemies/surroundings.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/entity.h"

namespace ember {

Demon_Evil::Demon_Evil() : Boss(kSkillRelic, {kSpecial1, kSpecial4}) {
    useRimShader = true;
    Handle("SwingSound", &Demon_Evil::SwingSound);
    Handle("Spike", &Demon_Evil::Spike);
    Handle("StartWhirlWind", &Demon_Evil::StartWhirlWind);
    Handle("WhirlWind", &Demon_Evil::WhirlWind);
    Handle("DevilHorse", &Demon_Evil::DevilHorse);
    Handle("Rage", &Demon_Evil::Rage);
}

bool Demon_Evil::Interrupt(eEnemyState /*during*/) {
    return RagesWith(State_SpecialAttack05);
}

void Demon_Evil::Begin_SpecialAttack05() {
    Boss::Begin_SpecialAttack05();
    SetRageSpeed(1.5f, agent->speed * 1.5f);
}

void Demon_Evil::SwingSound(int index) {
    PlayNumberedSound(index, {sound_Swing01, sound_Swing02, sound_Swing03});
}

void Demon_Evil::Spike() {
    spike->Boom();
}

void Demon_Evil::StartWhirlWind() {
    FadeDisable::Place(ObjectPool::Instance()->Sign_Magic, Position(), 1, 2.3f);
}

void Demon_Evil::WhirlWind() {
    if (IsDead()) return;
    // Switching it off first restarts an effect that is still on from the last whirl.
    effect_WhirlWind->SetActive(false).SetActive(true);
    Start(_WhirlWind());
}

Routine Demon_Evil::_WhirlWind() {
    constexpr float kPulseSeconds = 0.14f;
    // Each pulse is 0.14 s closed and 0.14 s open, so the whole whirl takes 0.84 s and ends with
    // the area closed.
    for (int pulse = 0; pulse < 3; ++pulse) {
        co_await Seconds(kPulseSeconds);
        Arm(Coll_WhirlWind);
        co_await Seconds(kPulseSeconds);
        Disarm(Coll_WhirlWind);
    }
}

void Demon_Evil::DevilHorse() {
    if (Target) Start(_DevilHorse());
}

Routine Demon_Evil::_DevilHorse() {
    const Ref<Entity> horse = TakeWeapon(ObjectPool::Instance()->DevilHorse, *this, Target->Position());
    if (!horse) co_return;
    const Ref<Entity> hand = horse->Find("hand");
    const Ref<Entity> grip = horse->Find("coll");
    // A reused horse may come with its hand showing, so both parts are shut first. The hand
    // appears after 1.5 s and the grip closes 0.5 s later, for 0.1 s, at the place taken at the
    // start: a target that has walked on is missed.
    hand->SetActive(false);
    Disarm(grip);
    co_await Seconds(1.5f);
    hand->SetActive(true);
    co_await Seconds(0.5f);
    Arm(grip);
    co_await Seconds(0.1f);
    Disarm(grip);
}

void Demon_Evil::Rage() {
    sound_WarCry->SetActive(true);
    Start(_Rage());
}

Routine Demon_Evil::_Rage() {
    co_await Seconds(1);
    GlowWithRage();
    effect_WarCry->SetActive(true);
}

void Demon_Evil::Disable_Coll() {
    Boss::Disable_Coll();
    Disarm(Coll_WhirlWind);
}

void Demon_Evil::Fall() {
    sound_Die->SetActive(true);
}

}  // namespace ember
