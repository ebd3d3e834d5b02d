/*
 * Small building blocks from which the combat templates are assembled. Each one adds components or
 * a child to an entity it is given, and those that return a reference let the caller go on
 * configuring what was added.
 */
#include "content/combat/combat_parts.h"

#include "platform/audio/sound_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"

namespace ember {

void RegisterPooled(std::string_view poolName, Template::Assemble assemble) {
    RegisterTemplate("Pool/" + std::string(poolName), std::move(assemble));
}

Collider& AddTriggerSphere(Entity& entity, float radius) {
    return entity.Add<SphereCollider>(radius).SetTrigger();
}

Collider& AddTriggerColumn(Entity& entity, float radius) {
    // The centre is raised by half a unit: a radius of 3 reaches from 2.5 below the entity's
    // origin to 3.5 above it.
    return entity.Add<SphereCollider>(radius, kUp * 0.5f).SetTrigger();
}

void AddFlight(Entity& entity) {
    entity.Add<Body>(Body::Setup{.gravity = false, .freezeRotation = true});
}

void AddSound(Entity& entity, std::string_view clip) {
    if (!clip.empty()) entity.Add<SoundSource>(std::string(clip)).positional = true;
}

Entity& AddBurst(Entity& parent, std::string_view name, std::string_view effect, std::string_view clip) {
    Entity& burst = AddEffect(parent, effect, name).GetEntity();
    AddSound(burst, clip);
    // AddSound adds no source for an empty clip, so the lookup may find nothing here.
    if (const Ref<SoundSource> sound = burst.Get<SoundSource>()) sound->ringsOut = true;
    return burst.SetActive(false);
}

}  // namespace ember
