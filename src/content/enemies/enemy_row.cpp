/*
 * Turns a row of the kinds table into an EnemyRow. ReadEnemyRow reads the plain values itself and
 * passes hit areas, the ranged attack and tactics to smaller readers. Each reader first names the
 * keys it accepts, so a new key has to be added to that list as well as read. For a key that may
 * be left out, the value already in the struct stays, so those defaults are changed in the struct
 * and not here.
 */
#include "content/enemies/enemy_row.h"

#include <array>

#include "platform/core/json.h"

namespace ember {
namespace {

HitAreaRow ReadHitArea(const Json& row) {
    // Must keep the order of the words in AsChoice below, which gives a position: "Fire" is 2 and
    // picks HitSoundType_Fire.
    static constexpr std::array kSounds{HitSoundType_Sword, HitSoundType_Axe, HitSoundType_Fire, HitSoundType_Cold,
                                        HitSoundType_Lightning};
    row.AllowKeys({"reach", "width", "effect", "ratio", "sound", "skill", "frost", "whirl"});
    // Filled by position: reach, width, effect, harm. The whirl fields after them stay 0, which
    // AddHitArea takes as no whirl.
    HitAreaRow area{row["reach"].AsFloat(), row.Get("width", 0.0f), {}, {}};
    if (row.Has("effect")) area.effect = row["effect"].AsString();
    if (row.Has("whirl")) {
        const Json& whirl = row["whirl"];
        whirl.AllowKeys({"reach", "code"});
        area.whirlReach = whirl["reach"].AsFloat();
        area.whirlCode = whirl["code"].AsInt();
    }
    area.harm.ratio = row.Get("ratio", area.harm.ratio);
    area.harm.skill = row.Get("skill", area.harm.skill);
    area.harm.frost = row.Get("frost", area.harm.frost);
    if (row.Has("sound"))
        area.harm.sound = kSounds[row["sound"].AsChoice({"Sword", "Axe", "Fire", "Cold", "Lightning"})];
    return area;
}

std::vector<Boss::eEnemyState> ReadFaces(const Json& faces) {
    // Runs parallel to the words below, like the sounds: a new face goes into both lists at the
    // same place.
    static constexpr std::array kFaces{Boss::kPass,     Boss::kStrike,   Boss::kSpecial1,
                                       Boss::kSpecial2, Boss::kSpecial3, Boss::kSpecial4};
    std::vector<Boss::eEnemyState> read;
    for (const Json& face : faces.Items())
        read.push_back(kFaces[face.AsChoice({"Pass", "Strike", "Special1", "Special2", "Special3", "Special4"})]);
    // Repeated faces are kept and shift the odds: ["Strike", "Strike", "Pass"] strikes two times
    // in three. An empty list is refused, as there would be nothing to throw.
    if (read.empty()) faces.Fail("a die needs a face");
    return read;
}

Boss::TimedDie ReadTimedDie(const Json& row) {
    row.AllowKeys({"seconds", "faces"});
    const float seconds = row["seconds"].AsFloat();
    // Zero is accepted; only a negative time is refused.
    if (seconds < 0) row["seconds"].Fail("no less than 0");
    return {seconds, ReadFaces(row["faces"])};
}

Boss::Plan ReadTactics(const Json& phases) {
    // Checked before the loop, which then reads exactly one object for each phase of the plan.
    if (phases.Size() != std::tuple_size_v<Boss::Plan>) phases.Fail("a boss fights in three phases");
    Boss::Plan plan;
    for (size_t i = 0; i < plan.size(); ++i) {
        const Json phase = phases[i];
        phase.AllowKeys({"whileIdle", "inRange", "longestChaseDelay", "whileChasing"});
        Boss::Tactics& tactics = plan[i];
        // A phase that leaves a key out keeps what Boss::Tactics starts with, and does not inherit
        // from the phase before.
        if (phase.Has("whileIdle")) tactics.whileIdle = ReadTimedDie(phase["whileIdle"]);
        if (phase.Has("inRange")) tactics.inRange = ReadFaces(phase["inRange"]);
        tactics.longestChaseDelay = phase.Get("longestChaseDelay", tactics.longestChaseDelay);
        if (phase.Has("whileChasing")) tactics.whileChasing = ReadTimedDie(phase["whileChasing"]);
    }
    return plan;
}

RangedRow ReadRanged(const Json& row) {
    row.AllowKeys({"range", "pause", "chance"});
    // By position, in the order of RangedRow's fields; reordering those would swap range and pause
    // without an error, as both are pairs.
    return {row["range"].AsVec2(), row["pause"].AsVec2(), row["chance"].AsFloat()};
}

}  // namespace

EnemyRow ReadEnemyRow(std::string name, const Json& row) {
    row.AllowKeys({"height", "radius", "speed", "mass", "crush", "findRange", "chaseTime", "attackRange", "attackDelay",
                   "skillChance", "ranged", "dissolveWait", "escort", "rim", "areas", "points", "tactics"});
    EnemyRow kind;
    kind.name = std::move(name);
    kind.height = row["height"].AsFloat();
    kind.radius = row["radius"].AsFloat();
    kind.speed = row["speed"].AsFloat();
    kind.mass = row["mass"].AsFloat();
    // The position of the word is the enum's value, so "Ice" becomes 3. The words must follow the
    // order of CrushEffectType.
    kind.crush = static_cast<CrushEffectType>(row["crush"].AsChoice({"None", "Blood", "Dust", "Ice", "Stone"}));

    // Stays empty when left out, so that Tune can tell "not given" from a number and keep the
    // kind's own range.
    if (row.Has("findRange")) kind.findRange = row["findRange"].AsFloat();
    kind.chaseTime = row.Get("chaseTime", kind.chaseTime);
    kind.attackRange = row["attackRange"].AsVec2();
    kind.attackDelay = row.Get("attackDelay", kind.attackDelay);
    kind.skillChance = row.Get("skillChance", kind.skillChance);
    if (row.Has("ranged")) kind.ranged = ReadRanged(row["ranged"]);
    kind.dissolveWait = row.Get("dissolveWait", kind.dissolveWait);

    if (row.Has("escort")) kind.escort = row["escort"].AsStrings();
    if (row.Has("rim")) kind.rim = row["rim"].AsColor();
    // The map sorts by name, so BuildEnemyBody adds the children in that order and not in the
    // table's.
    for (const auto& [area, values] : row["areas"].Members()) kind.areas[area] = ReadHitArea(values);
    for (const auto& [point, place] : row["points"].Members()) kind.points[point] = place.AsVec3();
    // Accepted here for whatever kind has it; RegisterKind checks that it belongs to a boss.
    if (row.Has("tactics")) kind.tactics = ReadTactics(row["tactics"]);
    return kind;
}

}  // namespace ember
