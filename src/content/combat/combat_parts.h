#pragma once

#include <string>
#include <string_view>

#include "platform/scene/template.h"

namespace ember {

// What the files of this folder share.

class Collider;

void RegisterHitEffects();
void RegisterShots();
void RegisterSkillEffects();
void RegisterTurrets();

void RegisterPooled(std::string_view poolName, Template::Assemble assemble);

Collider& AddTriggerSphere(Entity& entity, float radius);
// A trigger that reaches everything standing within `radius`, from the floor up.
Collider& AddTriggerColumn(Entity& entity, float radius);
// Lets the entity fly straight with the velocity that it is given.
void AddFlight(Entity& entity);
// Heard on each activation of the entity; nothing for an empty name.
void AddSound(Entity& entity, std::string_view clip);
// A switched-off child that shows an effect and sounds when it is activated; the sound plays out after the effect.
Entity& AddBurst(Entity& parent, std::string_view name, std::string_view effect, std::string_view clip = {});

}  // namespace ember
