#pragma once

#include "content/enemies/enemy_row.h"

// What the files of this folder share.
namespace ember {

class Collider;

// enemy_body.cpp: everything that the row describes, around the kind's own component.
void BuildEnemyBody(EnemyBase& enemy, const EnemyRow& row);
// Makes the collider a trigger that hurts the hero's side.
Collider& MakeHarmful(Collider& collider, const Harm& harm);

void RegisterEnemyKinds();
void RegisterEnemyShots();
void RegisterChampionSkills();
void RegisterEnemyHealthBar();

void AddWaveProgress(Entity& hud);
void AddEnemyTopBar(Entity& hud);

}  // namespace ember
