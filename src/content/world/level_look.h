#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/core/json.h"
#include "platform/render/material.h"

namespace ember {

class Entity;

// The colours and stone that make the shared props one place's own: the "look" of a dungeon's or arena's file.
struct LevelLook {
    explicit LevelLook(const Json& look);

    // The surface that plays a role such as "floor", "wall" or "rock". Fails on `role` when there is none.
    const TextureSlot& Surface(const Json& role) const;
    // Sets the fog and the camera's background whenever the entity wakes.
    void AddAtmosphere(Entity& root) const;

    Color ambient;      // the light where no lamp reaches
    Color lamp;         // of lamps without a colour of their own
    Color cloth;        // of banners and rugs
    Color fog;          // what walls fade into on their way down
    float fogDepth;     // metres below the lowest floor at which they are gone
    std::string flame;  // an effect
    std::map<std::string, TextureSlot> surfaces;
};
using LevelLookPtr = std::shared_ptr<const LevelLook>;

// A row of assets/dungeons/surfaces.json, scaled to repeat at its size in metres. Painted when it is first drawn.
TextureSlot LoadSurface(const Json& name);

}  // namespace ember
