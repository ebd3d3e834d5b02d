// "population": who stands on the level, by rank and kind, with the figures of each rank.
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "dev/registry.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_spawner.h"
#include "enemies/escort_leaders.h"
#include "enemies/hero_and_dk_spawn.h"
#include "enemies/surroundings.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"

namespace ember {
namespace {

struct Rank {
    int count = 0;
    float leastHP = 0, mostHP = 0, leastAttack = 0, mostAttack = 0;

    void Add(const EnemyBase& enemy) {
        const float hp = enemy.stat.nMaxHP.ToFloat(), attack = enemy.stat.nAttackPower.ToFloat();
        // A count of zero marks the first enemy, whose figures are taken as they are; a minimum
        // against the initial 0 would stay at 0. That is why the count goes up last.
        leastHP = count ? std::min(leastHP, hp) : hp;
        mostHP = std::max(mostHP, hp);
        leastAttack = count ? std::min(leastAttack, attack) : attack;
        mostAttack = std::max(mostAttack, attack);
        ++count;
    }
};

// The first match wins, so each enemy has one rank: a keeper that also carries EnemyDKBase is
// counted as keeper, not as unique.
const char* RankOf(const EnemyBase& enemy, const Ref<EnemyBase>& keeper) {
    if (keeper.Get() == &enemy) return "keeper";
    if (enemy.GetEntity().Get<EnemyDKBase>()) return "unique";
    if (enemy.useChampSkill) return "champion";
    if (enemy.stat.fXpRatio == 2) return "junior";
    return "normal";
}

void PrintPopulation(Driver&, const std::string&) {
    const Ref<Entity> enemies = FindEntity("Enemies");
    if (!enemies) throw DriverError("this level has no enemies");
    const Gamemanager& game = *Gamemanager::Instance();
    // Without a spawner this stays null, which matches no enemy, and the rank "keeper" is then
    // absent from the output.
    const Ref<EnemyBase> keeper = game.heroAndDKSpawner ? game.heroAndDKSpawner->DKEnemy : nullptr;
    std::map<std::string, Rank> ranks;
    std::map<std::string, int> kinds;
    std::string leaders;
    // Both loops and the crowd count share this list. It can hold the dead, so each of them
    // filters those out for itself.
    const auto all = enemies->GetAllInChildren<EnemyBase>(true);
    // How many stand within a few metres of a leader, itself included: its escort and whoever shares its spot.
    constexpr float kCrowdRadius = 6;
    // Squared distances are compared, 36 for the radius of 6, which spares the square root. A
    // leader standing alone gives 1.
    const auto crowd = [&](const EnemyBase& leader) {
        return std::ranges::count_if(all, [&](const Ref<EnemyBase>& other) {
            return !other->IsDead() && SqrDistance(other->Position(), leader.Position()) < kCrowdRadius * kCrowdRadius;
        });
    };
    for (const Ref<EnemyBase>& enemy : all) {
        if (enemy->IsDead()) continue;
        const char* rank = RankOf(*enemy, keeper);
        ranks[rank].Add(*enemy);
        // The key joins rank and entity name, so the same kind of enemy is counted separately as
        // "normal" and as "champion".
        ++kinds[fmt::format("{} {}", rank, enemy->GetEntity().Name())];
        // string_view compares the text; comparing `rank` directly with a literal would compare
        // pointers. The keeper is not listed among the leaders.
        if (rank == std::string_view("unique") || rank == std::string_view("champion"))
            leaders += fmt::format(R"({}["{}",{:.1f},{:.1f},{}])", leaders.empty() ? "" : ",",
                                   enemy->GetEntity().Name(), enemy->Position().x, enemy->Position().z, crowd(*enemy));
    }
    // Bodies that stand inside another one, and where the first of them stand.
    constexpr float kStackedRadius = 0.5f;
    constexpr int kStackedShown = 6;
    int stacked = 0;
    std::string stackedAt;
    for (const Ref<EnemyBase>& enemy : all) {
        if (enemy->IsDead()) continue;
        // The test runs from each body's side, so two enemies on one spot add 2 to `stacked`, not
        // 1.
        const bool inside = std::ranges::any_of(all, [&](const Ref<EnemyBase>& other) {
            return other != enemy && !other->IsDead() &&
                   SqrDistance(other->Position(), enemy->Position()) < kStackedRadius * kStackedRadius;
        });
        if (!inside) continue;
        // The count goes on past the sixth body; only the list of places stops there.
        if (++stacked <= kStackedShown)
            stackedAt += fmt::format(R"({}["{}",{:.1f},{:.1f}])", stackedAt.empty() ? "" : ",",
                                     enemy->GetEntity().Name(), enemy->Position().x, enemy->Position().z);
    }
    // One JSON object is printed in pieces, with the newline only at its end. "counted" is the
    // spawner's own figure, or 0 without a spawner, and is not derived from the ranks, so the two
    // can be compared. Doubled braces print as single ones.
    fmt::print(R"({{"floor":{},"counted":{},"stacked":{},"stackedAt":[{}],"ranks":{{)", Record().nCurrentFloor,
               game.enemySpawner ? game.enemySpawner->AllEnemyCount : 0, stacked, stackedAt);
    // Empty before the first entry and a comma after it, so no separator leads or trails. It is
    // cleared again before the kinds.
    const char* comma = "";
    for (const auto& [name, rank] : ranks) {
        fmt::print(R"({}"{}":{{"count":{},"hp":[{:.4g},{:.4g}],"attack":[{:.4g},{:.4g}]}})", comma, name, rank.count,
                   rank.leastHP, rank.mostHP, rank.leastAttack, rank.mostAttack);
        comma = ",";
    }
    fmt::print(R"(}},"kinds":{{)");
    comma = "";
    for (const auto& [name, count] : kinds) {
        fmt::print(R"({}"{}":{})", comma, name, count);
        comma = ",";
    }
    fmt::print(R"(}},"leaders":[{}]}})"
               "\n",
               leaders);
}

const Listed<ScriptCommand> kPopulation{{"population", PrintPopulation}};

}  // namespace
}  // namespace ember
