/*
 * Describes the plain melee kinds by their data alone: the sounds they make and how their corpses
 * are thrown, with the behaviour left to Monster and the base under it. The four names are the
 * sounds of an attack, a hit, a second hit and death, in that order. Some kinds also tie clip
 * events to sounds, for cries that must fall at a given moment of the clip.
 */
#pragma once

#include "enemies/species/monster.h"

// The kinds that only strike with their hit areas.
namespace ember {

struct Enemy_Skeleton01 final : Monster<EnemyBase> {
    Enemy_Skeleton01() : Monster({"", "Skeleton01_Hit", "Skeleton01_Hit", "Orc_Die"}, Thrown(500, 800)) {
        HandleWithSound("Attack_Sound", "Skeleton01_Attack");
    }
};

struct Enemy_MaskedOrc final : Monster<EnemyBase> {
    // A second hit sounds different from the first here: Lich_Hit after Orc_Hit.
    Enemy_MaskedOrc() : Monster({"Orc_Attack", "Orc_Hit", "Lich_Hit", "Orc_Die"}, Thrown(500, 800)) {}
};

struct Enemy_Spider final : Monster<EnemyBase> {
    // The hit sound is given twice because a second hit plays only its own entry and does not fall
    // back on the first.
    Enemy_Spider() : Monster({"Spider_Attack", "Spider_Hit", "Spider_Hit", "Orc_Die"}, Thrown(500, 800)) {}
};

struct Enemy_MatPig final : Monster<EnemyBase> {
    Enemy_MatPig() : Monster({"Boar_Attack", "Boar_Hit", "Boar_Hit", "Orc_Die"}, Thrown(800, 1200)) {}
};

struct Enemy_Minotaur01 final : Monster<EnemyBase> {
    Enemy_Minotaur01() : Monster({"", "Minotaur_Hit", "Minotaur_Hit", "Orc_Die"}, Thrown(800, 1200)) {
        // Two events give this kind two attack sounds, where the voice has room for one.
        HandleWithSound("Attack1_sound", "Minotaur_Attack1");
        HandleWithSound("Attack2_sound", "Minotaur_Attack2");
    }
};

struct Enemy_TreeMonster final : Monster<EnemyBase> {
    Enemy_TreeMonster()
        : Monster({"TreeScorpion_Attack", "TreeScorpion_Hit", "TreeScorpion_Hit", "Orc_Die"}, Thrown(800, 1200)) {}
};

struct Enemy_UndeadWarrior final : Monster<EnemyBase> {
    // The corpse is given directly, as a push between 600 and 1000, without going through Thrown.
    Enemy_UndeadWarrior() : Monster({"Orc_Attack", "Orc_Hit", "Lich_Hit", "Orc_Die"}, Corpse{600, 1000}) {}
};

struct Enemy_Werwolf final : Monster<EnemyBase> {
    Enemy_Werwolf() : Monster({"", "Werwolf_Hit", "Werwolf_Hit", "Orc_Die"}, Thrown(800, 1200)) {
        HandleWithSound("Attack1_Sound", "Werwolf_Attack1");
        HandleWithSound("Attack2_Sound", "Werwolf_Attack2");
    }
};

struct Enemy_Wolf final : Monster<EnemyBase> {
    // The sound is asked for by this exact text, which Enemy_HellHound uses too, so the spelling
    // cannot be changed here alone.
    Enemy_Wolf() : Monster({"Wlof_Attack", "Wlof_Hit", "Wlof_Hit", "Orc_Die"}, Thrown(800, 1200)) {}
};

struct Enemy_Yeti final : Monster<EnemyBase> {
    Enemy_Yeti() : Monster({"Yeti_Attack", "Yeti_Hit", "Yeti_Hit", ""}, Thrown(500, 800, 4)) {}
};

struct Enemy_Cow final : Monster<EnemyBase> {
    Enemy_Cow() : Monster({"Cow_Attack", "Cow_Hit", "Cow_Hit", "Orc_Die"}, Thrown(500, 800)) {}
};

struct Enemy_FlyingGolem final : Monster<EnemyBase> {
    Enemy_FlyingGolem() : Monster({"Golem_Attack", "Golem_Hit", "Golem_Hit", "Orc_Die"}, Thrown(500, 800)) {}
};

struct Enemy_Gargoyle final : Monster<EnemyBase> {
    Enemy_Gargoyle() : Monster({"Orc_Attack", "Orc_Hit", "Orc_Hit", "Orc_Die"}, Thrown(700, 1000)) {}
};

struct Enemy_Golem final : Monster<EnemyBase> {
    Enemy_Golem() : Monster({"Golem_Attack", "Golem_Hit", "Golem_Hit", "Orc_Die"}, Thrown(500, 800)) {}
};

struct Enemy_HellHound final : Monster<EnemyBase> {
    Enemy_HellHound() : Monster({"Wlof_Attack", "Wlof_Hit", "Wlof_Hit", "Orc_Die"}, Thrown(800, 1200)) {}
};

struct Enemy_Champ_Gargoyle final : Monster<EnemyChampBase> {
    // Built on EnemyChampBase, so the steps that Monster extends run the champion's version first.
    Enemy_Champ_Gargoyle() : Monster({"Orc_Attack", "Orc_Hit", "Lich_Hit", "Orc_Die"}, Corpse{600, 1000}) {}
};

}  // namespace ember
