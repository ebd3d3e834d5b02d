#include "dev/pilot/fighter.h"

#include <ranges>

#include "dev/driver.h"
#include "dev/pilot/hands.h"
#include "enemies/enemy_base.h"
#include "enemies/hero_and_dk_spawn.h"
#include "enemies/surroundings.h"
#include "enemies/waypoint_generator.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/waypoint.h"
#include "hero/hero.h"
#include "hero/hero_state.h"
#include "items/chest_menus.h"
#include "items/drop_item_disable.h"
#include "items/inventory.h"
#include "items/treasure_box.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/control.h"

namespace ember {
namespace {

constexpr float kSwordReach = 2.6f;
constexpr float kShotReach = 8;
constexpr float kDangerRange = 9;
constexpr float kLootRange = 16;
constexpr float kThinkSeconds = 0.4f;
constexpr size_t kRoutesCompared = 5;

constexpr std::array kAttackSkills{Key::Skill2, Key::Skill3, Key::Skill4, Key::Skill5};

float DistanceTo(const Component& object) {
    return Distance(HeroPosition(), object.Position());
}

float WalkingDistance(Vec3 goal) {
    const NavPath route = Navigation::FindPath(HeroPosition(), goal);
    float length = route.status == PathStatus::Complete ? 0 : 1000;
    for (size_t i = 1; i < route.corners.size(); ++i) length += Distance(route.corners[i - 1], route.corners[i]);
    return length;
}

bool IsInSight(Vec3 point) {
    const Vec3 line = point - HeroPosition();
    return !Physics::Raycast(HeroPosition() + kUp, Normalized(line), Length(line), MaskOf({"Wall"}));
}

bool IsThreat(const Ref<EnemyBase>& enemy) {
    return enemy->GetEntity().IsActive() && DistanceTo(*enemy) < kDangerRange && IsInSight(enemy->Position());
}

// A sleeper counts only if walking there wakes it: the keeper must be called, and some escorts never wake.
std::vector<Ref<EnemyBase>> LivingEnemies() {
    std::vector<Ref<EnemyBase>> enemies;
    for (const auto& child : FindEntity("Enemies")->Children()) {
        const auto enemy = child->Get<EnemyBase>();
        if (enemy && child->IsActive() && !enemy->IsDead()) enemies.push_back(enemy);
    }
    for (const auto& way : Gamemanager::Instance()->WayGen->waypointParent->GetAllInChildren<Waypoint>()) {
        for (const auto& sleeper : way->EnemyList)
            if (sleeper && !sleeper->IsActive()) enemies.push_back(sleeper->Get<EnemyBase>());
    }
    return enemies;
}

// Among the places a short run away, the one with the most room from walls and enemies.
Vec3 RoomiestDirection(const std::vector<Ref<EnemyBase>>& enemies) {
    constexpr int kDirections = 12;
    constexpr float kRun = 4.5f;
    const auto direction = [](int i) { return Euler(0, 360.0f * static_cast<float>(i) / kDirections, 0) * kForward; };
    const auto room = [&](int i) {
        const Vec3 place = HeroPosition() + direction(i) * kRun;
        if (!IsInSight(place) || !Navigation::Sample(place, 0.8f)) return 0.0f;
        float nearest = 6;
        for (const auto& enemy : enemies)
            if (enemy && enemy->GetEntity().IsActive()) nearest = std::min(nearest, Distance(place, enemy->Position()));
        return nearest + (IsInSight(place + direction(i) * 2.0f) ? 1.0f : 0.0f);
    };
    return direction(std::ranges::max(std::views::iota(0, kDirections), {}, room));
}

bool IsWindingUp(const EnemyBase& enemy) {
    return enemy.state >= EnemyBase::State_SpecialAttack01 && enemy.state <= EnemyBase::State_SpecialAttack05;
}

bool IsReady(const IHeroState& skill) {
    return !skill.isCoolTime && !skill.skillInfo.lockNode->IsActiveSelf() &&
           Record().stat.fCurMP >= static_cast<float>(skill.skillInfo.nNeedMP);
}

}  // namespace

void Fighter::Act() {
    if (Time::Now() >= nextSurvey || (quarry && quarry->IsDead())) Survey();
    if (drinks) DrinkIfHurt();
    if (IsInDanger() && isIdle) {
        hands.LetGo();
        return;
    }
    if (IsInDanger()) return Fight(*quarry);

    hands.Hold(Key::Attack, false);
    if (Loot() || OpenChest()) return;
    if (const auto portal = FindEntity("ExitPortal")) {
        portalSince = std::min(portalSince, Time::Now());
        return WalkTo(portal->Position());
    }
    if (quarry) return Fight(*quarry);
    hands.Steer(kZero);
}

bool Fighter::IsInDanger() const {
    return quarry && IsThreat(quarry);
}

// The keeper's loot is still falling when the portal opens.
bool Fighter::IsBusy() const {
    return IsInDanger() || wantedDrop || wantedChest || Time::Now() < portalSince + 3;
}

void Fighter::Survey() {
    nextSurvey = Time::Now() + kThinkSeconds;
    kills +=
        static_cast<int>(std::ranges::count_if(living, [](const auto& enemy) { return enemy && enemy->IsDead(); }));
    living = LivingEnemies();
    std::ranges::sort(living, {}, [](const auto& enemy) { return DistanceTo(*enemy); });

    const auto threat = std::ranges::find_if(living, IsThreat);
    if (threat != living.end()) {
        quarry = *threat;
        nextChoice = 0;
    } else if (!quarry || quarry->IsDead() || Time::Now() >= nextChoice) {
        quarry = NextToSeek();
        nextChoice = Time::Now() + (quarry && quarry->GetEntity().IsActive() ? 2 : 10);
    }
}

Ref<EnemyBase> Fighter::NextToSeek() const {
    const Ref<EnemyBase> keeper = Gamemanager::Instance()->heroAndDKSpawner->DKEnemy;
    if (keeper && keeper->GetEntity().IsActive() && !keeper->IsDead()) return keeper;

    // The nearest as the crow flies may stand behind a wall, so the last choice keeps its chance.
    std::vector<Ref<EnemyBase>> candidates(living.begin(), living.begin() + std::min(living.size(), kRoutesCompared));
    if (quarry && !quarry->IsDead()) candidates.push_back(quarry);
    if (candidates.empty()) return nullptr;
    return std::ranges::min(candidates, {}, [](const auto& enemy) { return WalkingDistance(enemy->Position()); });
}

void Fighter::Fight(EnemyBase& enemy) {
    const auto hero = Hero::Instance();
    const bool hurt = std::exchange(quarryHealth, enemy.HPRatio()) != enemy.HPRatio();
    if (hurt) closeIn = false;
    // Shots that keep missing are hitting a prop or a low wall, which walking up to the enemy goes round.
    const float reach = hero->WeaponType == eWeaponType_DoubleHand || closeIn ? kSwordReach : kShotReach;
    const float bulk = enemy.collider ? enemy.collider->WorldBounds().Size().x / 2 : 0;
    const bool inReach =
        enemy.GetEntity().IsActive() && DistanceTo(enemy) < reach + bulk && IsInSight(enemy.Position());
    if (hurt || !inReach) lastProgress = Time::Now();
    if (inReach && Reposition(enemy)) return;

    // With a drop in focus a press takes it up, and the button held on past a tap fights. While no attack is held, as
    // after a press that the hero refused, the pilot lets go every eighth frame to press anew.
    hands.Hold(Key::Attack, inReach && (hero->bPressed_NormalAttack || Time::Frame() % 8 != 0));
    if (!inReach) return WalkTo(enemy.Position());

    hands.Steer(hero->bPressed_NormalAttack ? kZero : Normalized(Flat(enemy.Position() - HeroPosition())));
    if (!isBeginner) UseSkills();
}

// Only the paladin is built to stand in a crowd.
bool Fighter::IsMobbed() const {
    const heroStat& stat = Record().stat;
    if (Hero::Instance()->WeaponType == eWeaponType_DoubleHand || stat.fDestHP > 0.7f * stat.fMaxHP) return false;
    return std::ranges::count_if(living, [](const auto& enemy) { return enemy && DistanceTo(*enemy) < 3.5f; }) >= 3;
}

// Runs out of a special attack or a mob, or away from a wall that has been catching the shots, to walk up closer.
bool Fighter::Reposition(const EnemyBase& enemy) {
    const bool threatened =
        !isBeginner && Time::Now() > nextEvasion && ((IsWindingUp(enemy) && DistanceTo(enemy) < 5) || IsMobbed());
    if (!threatened && Time::Now() < lastProgress + 2.5f) return false;
    if (!threatened) closeIn = true;
    hands.LetGo();
    hands.Steer(RoomiestDirection(living));
    hands.driver.Wait(0.9f);
    lastProgress = Time::Now();
    nextEvasion = Time::Now() + 2;
    return true;
}

// A skill starts only between attacks, so the attack is let go until the hero stands.
void Fighter::UseSkills() {
    if (Time::Now() < nextSkill) return;
    const auto hero = Hero::Instance();
    for (int slot = Hero::kSkillSlots; slot >= 2; --slot) {
        if (!IsReady(hero->SkillSlot(slot))) continue;
        const Key key = kAttackSkills[slot - 2];
        hands.LetGo();
        hands.driver.WaitUntil([&] { return hero->currentState == hero->state_Idle.get(); }, 1);
        hands.Hold(key, true);
        hands.driver.Wait(&hero->SkillSlot(slot) == hero->state_Whirlwind.get() ? 2 : 0.1f);
        hands.Hold(key, false);
        nextSkill = Time::Now() + 2;
        return;
    }
}

void Fighter::DrinkIfHurt() {
    const heroStat& stat = Record().stat;
    if (stat.fDestHP > 0.5f * stat.fMaxHP || Hero::Instance()->fCoolTime_AccumeTime > 0 || Time::Now() < nextPotion)
        return;
    nextPotion = Time::Now() + 1;
    hands.Tap(Hands::ControlFor(Key::Potion));
}

bool Fighter::Loot() {
    if (Inventory::Instance()->GetRemainingNumNoramlSlot() == 0) return false;
    if (wantedDrop && !wantedDrop->GetEntity().IsActive()) wantedDrop = nullptr;
    if (wantedDrop && Time::Now() > giveUpDrop) unreachableDrops.push_back(std::exchange(wantedDrop, nullptr));
    for (const auto& drop : Gamemanager::Instance()->DropItems) {
        if (wantedDrop) break;
        if (!drop || !drop->GetEntity().IsActive() || DistanceTo(*drop) > kLootRange) continue;
        if (std::ranges::count(unreachableDrops, drop) > 0) continue;
        wantedDrop = drop;
        giveUpDrop = Time::Now() + 6;
    }
    if (!wantedDrop) return false;

    if (Hero::Instance()->FocusDropItem) {
        hands.Steer(kZero);
        hands.Tap(Hands::ControlFor(Key::Attack));
    } else {
        WalkTo(wantedDrop->Position());
    }
    return true;
}

// Those that open for nothing or for a video: on the way while the countdown runs, and an arena's wherever it stands.
bool Fighter::OpenChest() {
    if (!wantedChest && Time::Now() >= nextChestSearch) {
        nextChestSearch = Time::Now() + 1;
        for (const Ref<TreasureBox>& chest : FindComponents<TreasureBox>()) {
            if (chest->isOpen || !chest->GetEntity().IsActive()) continue;
            if (chest->AsksFirst() && !(takesVideos && chest->boxType == TreasureBox::Box_Epic)) continue;
            if (std::ranges::count(triedChests, chest) > 0) continue;
            if (chest->boxType != TreasureBox::Box_Wave && WalkingDistance(chest->Position()) > kLootRange) continue;
            wantedChest = triedChests.emplace_back(chest);
            leaveChest = Time::Now() + 15;
            break;
        }
    }
    if (!wantedChest) return false;

    // Its last roll comes 0.2 s a roll after it opened, and a wave chest's throws land up to three seconds later still:
    // the hero stays to pick them up, or the portal beside the chest takes him away from the arena's reward.
    if (wantedChest->isOpen) {
        leaveChest = std::min(leaveChest, Time::Now() + 4 + 0.2f * static_cast<float>(wantedChest->nNumTCPick));
        hands.Steer(kZero);
    } else if (const Ref<Entity> menu = wantedChest->UI_ChestMenu; menu && menu->IsActive()) {
        // Its offer comes up beside it; the video holds play while it runs, and may refuse while another has just
        // begun.
        hands.Steer(kZero);
        if (Time::Now() >= nextChestTap) {
            nextChestTap = Time::Now() + 1;
            hands.Tap(menu->Get<UI_EpicTreasureBox>()->OkButton);
        }
    } else {
        WalkTo(wantedChest->Position());
    }
    if (Time::Now() > leaveChest) wantedChest = nullptr;
    return true;
}

void Fighter::WalkTo(Vec3 goal) {
    const Vec3 here = HeroPosition();
    const float now = Time::Now();
    if (now >= nextPath) {
        const auto hero = Hero::Instance();
        const bool keptWalking = now < nextPath + kThinkSeconds && hero->currentState == hero->state_Movement.get();
        // Bodies and small props are not in the navigation mesh.
        const bool stuck = keptWalking && Distance(here, lastPosition) < 0.4f;
        if (stuck) {
            sidestep = Euler(0, static_cast<float>(Time::Frame() * 97 % 360), 0) * kForward;
            sidestepUntil = now + 0.3f;
        }
        lastPosition = here;
        nextPath = now + kThinkSeconds;
        // Of two ways round a loop, each may look the shorter from a step along the other, so a route is kept.
        if (stuck || !keptWalking || path.empty() || Distance(path.back(), goal) > 1.5f || now < sidestepUntil + 1) {
            path = Navigation::FindPath(here, goal).corners;
            if (!path.empty()) path.erase(path.begin());
        }
    }
    while (!path.empty() && Length(Flat(path.front() - here)) < 0.35f) path.erase(path.begin());
    const Vec3 next = path.size() > 1 ? path.front() : goal;
    hands.Steer(now < sidestepUntil ? sidestep : Normalized(Flat(next - here)));
}

}  // namespace ember
