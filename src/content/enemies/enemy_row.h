#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "enemies/enemy_base.h"
#include "enemies/species/boss.h"
#include "hero/hit_kinds.h"
#include "platform/core/color.h"

// The rows of assets/enemies/kinds.json. Each field is read from the key of its name. Distances are metres (the
// builder squares those that the rules compare squared), times are seconds, and a pair is [least, most].
namespace ember {

class Json;

// How a hit hurts.
struct Harm {
    float ratio = 1;                          // of the owner's attack power
    HitSoundType sound = HitSoundType_Sword;  // "Sword", "Axe", "Fire", "Cold" or "Lightning"
    bool skill = false;                       // it cannot be dodged
    float frost = 0;                          // how long it freezes
};

// With a width, a box in front of the enemy; without, a sphere around it.
struct HitAreaRow {
    float reach = 0;
    float width = 0;
    std::string effect;  // shown while it is open, scaled by the reach
    Harm harm;           // its keys stand beside those above
    // "whirl": {"reach": R, "code": C}: while the clip of animation code C plays, it reaches R all around instead.
    float whirlReach = 0;
    int whirlCode = 0;
};

// For a kind that also attacks from afar, with its clip of code 40.
struct RangedRow {
    Vec2 range{0};
    Vec2 pause{0};
    float chance = 0;
};

struct EnemyRow {
    std::string name;  // the row's key: the kind's class, model and text key
    float height = 0;
    float radius = 0;
    float speed = 0;
    float mass = 0;
    CrushEffectType crush{};  // "None", "Blood", "Dust", "Ice" or "Stone"

    std::optional<float> findRange;
    Vec2 chaseTime{0.2f, 0.8f};
    Vec2 attackRange{0};
    float attackDelay = 0.1f;  // the longest pause between two attacks
    float skillChance = 0.2f;
    std::optional<RangedRow> ranged;
    float dissolveWait = 0;  // for the kinds that do not set their own

    std::vector<std::string> escort;
    std::optional<Color> rim;
    std::map<std::string, HitAreaRow> areas;  // children by name, switched off
    std::map<std::string, Vec3> points;       // children by name

    // A boss's, one object for each phase of its fight. Each key may be left out:
    //   "whileIdle", "whileChasing"   {"seconds": S, "faces": [...]}: every S seconds while it waits or chases, a die
    //                                 is thrown whose equally likely faces are "Pass" (go on), "Strike" or "Special1"
    //                                 to "Special4", the special attacks that the kind's code plays; the model must
    //                                 have the clip of each (codes 50 to 80)
    //   "inRange"                     the faces of the die thrown when its target comes in reach; ["Strike"] if left
    //                                 out
    //   "longestChaseDelay"           the longest pause, rolled, before it sets off after a target it has seen
    std::optional<Boss::Plan> tactics;
};

// Throws DataError.
EnemyRow ReadEnemyRow(std::string name, const Json& row);

}  // namespace ember
