// assets/tables/allies.json: how far the followers reach and how fast they run.
//
//   "runSpeed"   every follower's agent speed, in units per second
//   "kinds"      a row per kind of follower:
//     "attackRange"  squared, like every range of a follower; a mercenary rolls its own within 20 % of it
//     "hitAreas"     per melee collider, by the name its kind's code knows it by: its "radius", how far "ahead" of the
//                    body it sits, and the "record" of assets/tables/hit_records.json that it carries
//
// What a shot does is the row of its pool in hit_records.json, except where a mercenary's shot handler writes its own
// ratio (src/allies/ranged_friends.cpp): one pooled arrow serves shots of different weights.
#include "content/allies/ally_figures.h"

#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

struct AllyTable {
    Json table = LoadAsset("tables/allies.json");
};

}  // namespace

Json AllyFigures(std::string_view kind) {
    const Json row = Global<AllyTable>().table["kinds"][kind];
    if (!row.Exists()) row.Fail("no such follower");
    row.AllowKeys({"attackRange", "hitAreas"});
    for (const auto& [name, area] : row["hitAreas"].Members()) area.AllowKeys({"radius", "ahead", "record"});
    return row;
}

float AllyRunSpeed() {
    return Global<AllyTable>().table["runSpeed"].AsFloat();
}

}  // namespace ember
