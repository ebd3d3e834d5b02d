#pragma once

#include "content/enemies/enemy_row.h"

// What the files of this folder share.
namespace ember {

class Collider;

// enemy_body.cpp: everything that the row describes, around the kind's own component.
void BuildEnemyBody(EnemyBase& enemy, const EnemyRow& row);
// The share of its attack power that every blow of a monster deals, before the ratio of the hit: the tables'
// MonsterBlowShare.
float MonsterBlowShare();
// Makes the collider a trigger that hurts the hero's side, with the ratio times that share.
Collider& MakeHarmful(Collider& collider, const Harm& harm);

void RegisterEnemyKinds();
void RegisterEnemyShots();
void RegisterChampionSkills();
void RegisterEnemyHealthBar();

void AddWaveProgress(Entity& hud);
void AddEnemyTopBar(Entity& hud);

}  // namespace ember
