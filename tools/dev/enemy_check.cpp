/*
 * Checks each enemy kind as it stands spawned in a yard, where its animator and weapons can be
 * read, and then checks the cast lists against the kinds. One kind at a time is spawned, put
 * through the checks and cleared away. The faults that go to the error log do not stop the run, so
 * one run can report many.
 */
#include <algorithm>
#include <set>

#include "dev/driver.h"
#include "dev/enemy_yard.h"
#include "dev/registry.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_weapon_info.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/animation/controller.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// The tag that ends the state, on the last clip of the code's chain. Without it the enemy would hang.
void CheckTag(const std::string& kind, const Controller& controller, int code, std::string_view tag) {
    int state = controller.Match({{"state", code}});
    // Goes from clip to clip by next, which is negative on the last one, and stops early at the
    // first clip with the tag. If clip 4 leads to clip 5 and that one to -1, a tag on either
    // passes.
    while (controller.states[state].next >= 0 && controller.states[state].tag != tag)
        state = controller.states[state].next;
    if (controller.states[state].tag != tag) Log::Error("{}: code {} ends in no clip tagged {}", kind, code, tag);
}

void CheckCodes(const std::string& kind, const EnemyBase& enemy) {
    const Controller& controller = enemy.AnimatorControl->GetController();
    std::vector<int> needed{EnemyBase::kIdleCode, EnemyBase::kRunCode, EnemyBase::kAttackCode, EnemyBase::kHitCode,
                            EnemyBase::kDieCode};
    if (enemy.bRangeAttack) needed.push_back(EnemyBase::kRangeAttackCode);
    for (const int code : needed) {
        if (!controller.HasCode("state", code)) Log::Error("{} has no clip for code {}", kind, code);
    }

    // A monster's special attack is a stance, which a timer ends.
    const int lastAttack = kind.starts_with("Demon_") ? EnemyBase::kSpecial05Code : EnemyBase::kRangeAttackCode;
    // The attack codes may have gaps, so those without a clip are passed over; the ones an enemy
    // must have were checked above.
    for (int code = EnemyBase::kAttackCode; code <= lastAttack; ++code) {
        if (controller.HasCode("state", code)) CheckTag(kind, controller, code, "Attack");
    }
    // Three hit variants mean the codes kHitCode, kHitCode + 1 and kHitCode + 2.
    for (int variant = 0; variant < enemy.NumAnimation_Hit; ++variant)
        CheckTag(kind, controller, EnemyBase::kHitCode + variant, "Hit");
}

void CheckEvents(const std::string& kind, const EnemyBase& enemy) {
    enemy.AnimatorControl->AnswersAllEvents();
    for (const ControllerState& state : enemy.AnimatorControl->GetController().states) {
        // Counts openings against closings over the whole clip, whatever their order. Two
        // Enable_Coll events and one Disable_Coll leave 1, and a closing too many leaves -1; both
        // are logged.
        int openAreas = 0;
        for (const ClipEvent& event : state.clip->Events()) {
            if (event.time > state.clip->length) Log::Error("{}: {} ends before {}", kind, state.name, event.handler);
            if (event.handler.starts_with("Enable_Coll")) ++openAreas;
            if (event.handler.starts_with("Disable_Coll")) --openAreas;
        }
        if (openAreas != 0) Log::Error("{}: {} leaves a hit area open", kind, state.name);
    }
}

void CheckCasts(const std::vector<std::string>& kinds) {
    std::set<std::string> met;
    for (const Json& dungeon : LoadAsset("enemies/casts.json")["dungeons"].Items()) {
        for (const auto& [role, names] : dungeon.Members()) {
            if (names.Size() == 0) names.Fail("is empty");
            for (const std::string& name : names.AsStrings()) met.insert(name);
        }
    }
    // The arenas were not gathered above, so a kind that appears in arenas alone is logged here.
    for (const std::string& kind : kinds) {
        if (!met.contains(kind)) Log::Error("{} lives in no dungeon", kind);
    }
    // Now the other way round: each name cast in a dungeon or an arena must have a template.
    for (const char* places : {"dungeons", "arenas"}) {
        for (const Json& cast : LoadAsset("enemies/casts.json")[places].Items()) {
            for (const auto& [role, names] : cast.Members()) {
                for (const std::string& name : names.AsStrings())
                    if (!LoadTemplate("Enemy/" + name)) Log::Error("the cast names {}, which has no template", name);
            }
        }
    }
}

void CheckEnemies(Driver& driver) {
    EnemyYard yard(driver);
    const std::vector<std::string> kinds = EnemyKindNames();
    for (const std::string& kind : kinds) {
        const EnemyBase& enemy = yard.SpawnStill(kind, 10);
        CheckCodes(kind, enemy);
        CheckEvents(kind, enemy);
        for (const auto& record : enemy.GetEntity().GetAllInChildren<EnemyWeaponInfo>(true)) {
            if (!record->enemy) Log::Error("{}: {} has no owner", kind, record->GetEntity().Name());
        }
        if (!LoadAsset("text/enemies.json").Has(kind)) Log::Error("{} has no name", kind);
        // Comes after the checks, as it destroys the enemy that they read through the reference.
        yard.Clear();
    }
    CheckCasts(kinds);
}

const Listed<Check> kCheck{{"enemies", CheckEnemies}};

}  // namespace
}  // namespace ember
