/*
 * Answers the clip events of a boss with a slash, a line of spikes and a rain of frost meteors.
 * The rain's routine itself puts the boss back to idle once RainMeteors has finished, so changing
 * its length also changes that attack's.
 */
#include <array>

#include "combat/linear_spike.h"
#include "combat/object_pool.h"
#include "enemies/species/ranged_bosses.h"
#include "enemies/surroundings.h"

namespace ember {

Demon_FrozenMage::Demon_FrozenMage() : Boss(kExperienceRelic, {kSpecial1, kSpecial2}) {
    Handle("Enable_Coll_SlashAttack", &Boss::Enable_Coll_NormalAttack);
    Handle("Disable_Coll_SlashAttack", &Boss::Disable_Coll_NormalAttack);
    Handle("IceLineAttack", &Demon_FrozenMage::IceLineAttack);
    Handle("IceMeteo", &Demon_FrozenMage::IceMeteo);
    Handle("sound", &Demon_FrozenMage::sound);
}

void Demon_FrozenMage::IceLineAttack() {
    spike->Boom();
}

void Demon_FrozenMage::IceMeteo() {
    Start(_IceMeteo());
}

Routine Demon_FrozenMage::_IceMeteo() {
    co_await Seconds(0.2f);
    co_await RainMeteors(ObjectPool::Instance()->Demon_IceMeteo, true);
    ChangeState(State_Idle);
}

void Demon_FrozenMage::sound(int nNum) {
    static constexpr std::array kCries{"Werwolf_Attack1", "Werwolf_Attack2", "Minotaur_Attack1"};
    // Clips count from 1: 1 plays the first cry, 3 the last, and 0 or 4 none.
    if (nNum >= 1 && nNum <= std::ssize(kCries)) PlayEnemySound(kCries[nNum - 1]);
}

void Demon_FrozenMage::Fall() {
    PlayEnemySound("Lich_Die");
    ThrowCorpse(700, 1100);
}

}  // namespace ember
