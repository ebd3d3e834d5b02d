/*
 * Plays levels through the pilot and measures how the hero's companions fare, printing the figures
 * after each level. Prepare sets up the party, porter, drone and, if asked, the wave run. Each
 * level then gets fresh counters, which a callback on the driver fills after each step that has
 * play time in it. Watch and Blows both compare the present frame with what they kept from the one
 * before, so they depend on being fed in order. The run stops with status 1 at the first level
 * lost.
 */
#include <fmt/format.h>

#include <map>

#include "allies/drone_base.h"
#include "allies/friend_base.h"
#include "allies/mercenary.h"
#include "allies/porter_base.h"
#include "combat/object_pool.h"
#include "combat/projectile_missile_disable.h"
#include "dev/ally_tools.h"
#include "dev/driver.h"
#include "dev/item_tools.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/pilot.h"
#include "dev/pilot/played_record.h"
#include "dev/pilot/prepared_record.h"
#include "dev/registry.h"
#include "enemies/enemy_base.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "items/inventory.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

// A companion that means to move and is no farther on than this after this long stands stuck.
constexpr float kStuckSeconds = 3, kStuckMetres = 0.4f;
constexpr float kFarMetres = 14;
constexpr float kNearBurstMetres = 1.5f;
constexpr float kFar = 1e9f;  // a bullet's start, once it has burst

// What one companion did over a level, in seconds of play: paused frames count for nothing.
struct Watch {
    std::map<int, float> seconds;  // by state
    int attacks = 0, falls = 0, lastState = -1;
    float lowestShare = 1, hurtShare = 0, lastHP = -1;
    float farthest = 0, farSeconds = 0, chase = 0, longestChase = 0;
    float stuck = 0, longestStuck = 0;
    std::string stuckWhere;
    std::vector<std::pair<float, Vec3>> trail;  // how long ago, and where

    // Judges a stand from a sliding trail of places: the oldest, about three seconds back, is
    // compared with the present one. The trail goes on while the companion idles; only the stuck
    // clock is reset.
    void Note(int state, bool moving, Vec3 at, const NavAgent& agent, float frame) {
        const Vec3 hero = Hero::Instance()->Position();
        const float toHero = Distance(Flat(at), Flat(hero));
        seconds[state] += frame;
        farthest = std::max(farthest, toHero);
        if (toHero > kFarMetres) farSeconds += frame;
        lastState = state;

        for (auto& [age, place] : trail) age += frame;
        trail.emplace_back(0, at);
        std::erase_if(trail, [](const auto& entry) { return entry.first > kStuckSeconds; });
        // The trail must span nearly the whole window, or a companion just seen would count as
        // standing. Two frames of slack allow for the entries just erased: at 0.02 s a frame, the
        // front need only be 2.96 s old.
        const bool stands = trail.front().first >= kStuckSeconds - 2 * frame &&
                            Distance(Flat(trail.front().second), Flat(at)) < kStuckMetres;
        if (!moving || !stands) {
            stuck = 0;
            return;
        }
        stuck += frame;
        if (stuck <= longestStuck) return;
        longestStuck = stuck;
        stuckWhere = fmt::format("at {:.1f},{:.1f} in state {}, {:.1f} m from the hero, {:.1f} m of path left", at.x,
                                 at.z, state, toHero, agent.HasPath() ? agent.RemainingDistance() : 0);
    }

    // Adds what only a mercenary has, then hands over to Note. Note must come last, because it
    // overwrites lastState, which the test for a new state reads.
    void NoteMercenary(const FriendBase& ally, float frame) {
        using State = FriendBase::eFriendState;
        const State now = ally.state;
        // Only entering a state counts: attacking for 40 frames on end is one attack, and lying
        // dead is one fall.
        if (static_cast<int>(now) != lastState) {
            attacks += now == State::State_Attack;
            falls += now == State::State_Die;
        }
        const float share = ally.currentHP / ally.stat.fMaxHP;
        lowestShare = std::min(lowestShare, share);
        // Healing takes nothing off, so the sum can pass 100%. With a maximum of 200, two falls
        // from 150 to 100 with healing between them give 0.5.
        if (lastHP > ally.currentHP) hurtShare += (lastHP - ally.currentHP) / ally.stat.fMaxHP;
        lastHP = ally.currentHP;
        chase = now == State::State_Chase ? chase + frame : 0;
        longestChase = std::max(longestChase, chase);
        Note(static_cast<int>(now), now == State::State_Follow || now == State::State_Chase, ally.Position(),
             *ally.agent, frame);
    }

    // The porter and the drone are fed through Note alone, so their lastHP is still -1 and the
    // fight part stays empty.
    void Print(const std::string& who) const {
        std::string states;
        for (const auto& [state, spent] : seconds) states += fmt::format(" {}:{:.0f}", state, spent);
        // The porter neither fights nor is hurt.
        const std::string fight =
            lastHP < 0 ? ""
                       : fmt::format("; {} attacks, {} falls, lowest {:.0f}% of its HP, lost {:.0f}% in all", attacks,
                                     falls, 100 * lowestShare, 100 * hurtShare);
        fmt::print("  {:<20} seconds by state{}{}\n", who, states, fight);
        fmt::print(
            "  {:<20} farthest {:.1f} m, {:.0f} s beyond {:.0f} m; longest chase {:.1f} s; longest stand {:.1f} s{}\n",
            "", farthest, farSeconds, kFarMetres, longestChase, longestStuck,
            stuckWhere.empty() ? "" : " " + stuckWhere);
    }
};

// Who the fighting monsters are after, and who is struck: a frame in which someone's health falls counts one blow.
struct Blows {
    float onHeroSeconds = 0, onPartySeconds = 0;
    int onHero = 0, onParty = 0;
    float heroHP = -1, heroLost = 0, partyLost = 0;
    std::string figures;
    std::map<std::string, float> partyHP;  // by follower name

    // Aiming time is summed per monster: three monsters after the hero for 2 s give 6 s. Healing
    // in the same frame hides part or all of a blow.
    void Note(float frame) {
        const Ref<Hero> hero = Hero::Instance();
        for (const Ref<EnemyBase>& enemy : hero->CombatEnemies) {
            if (!enemy || !enemy->Target) continue;
            if (enemy->Target == Ref(hero->GetEntity()))
                onHeroSeconds += frame;
            else if (enemy->Target->Get<FriendBase>())
                onPartySeconds += frame;
        }
        const float hp = Record().stat.fCurHP;
        if (heroHP > hp) {
            ++onHero;
            heroLost += (heroHP - hp) / Record().stat.fMaxHP;
        }
        heroHP = hp;
        for (const Ref<FriendBase>& ally : Gamemanager::Instance()->listFriend) {
            if (!ally || !ally->Item) continue;
            // A follower seen for the first time has its present health stored as the mark, so it
            // counts no blow in that frame. Its figures are written once, as they stood then.
            auto [last, fresh] = partyHP.try_emplace(ally->GetEntity().Name(), ally->currentHP);
            if (!fresh && last->second > ally->currentHP) {
                ++onParty;
                partyLost += (last->second - ally->currentHP) / ally->stat.fMaxHP;
            }
            last->second = ally->currentHP;
            if (fresh)
                figures += fmt::format(" [{} max HP {:.0f} def {:.0f} armour {:.2f}]", ally->Item->ItemName,
                                       ally->stat.fMaxHP, ally->stat.nDef, ally->stat.fDefDmageDown);
        }
    }

    void Print() const {
        fmt::print(
            "  monsters in the fight aimed {:.0f} s at the hero, {:.0f} s at the party; blows: {} on the hero, {} on "
            "the party\n",
            onHeroSeconds, onPartySeconds, onHero, onParty);
        // Each is the mean share per blow: 4 blows that together took 0.1 of full health print as
        // 2.50%. With no blows it prints 0 instead of dividing by zero.
        fmt::print(
            "  a blow took {:.2f}% of the hero's health, {:.2f}% of a mercenary's; hero max HP {:.0f} def {}{}\n",
            onHero ? 100 * heroLost / onHero : 0, onParty ? 100 * partyLost / onParty : 0, Record().stat.fMaxHP,
            Record().stat.nPhixDefence, figures);
    }
};

// Five armour pieces of the fifth set, and the drone they bring.
void WearTheDronesSet() {
    // Gives pieces 12501 to 12505 in turn and stops once the set counts five, so a later call with
    // some pieces still worn may need fewer.
    for (int piece = 1; piece <= 5 && MyInfo::Instance().nNumSetItem(eItemSetType_SET05) < 5; ++piece) {
        Inventory::Instance()->m_SelectedInvenItem = GiveItem(12500 + piece, eRarity_Set);
        Inventory::Instance()->EquipSeletedInvenItem(false);
    }
    Hero::Instance()->Summon_Drone();
}

// The order matters: the game is entered first, the slots are opened before hiring so that the
// party can fill, and the wave run comes last because it takes along the mercenaries hired here.
void Prepare(Driver& driver, Pilot& pilot, const Arguments& arguments) {
    pilot.Enter();
    Record().nNumCanMerc = Mercenary::kPartySlots;
    Mercenary::Instance()->SlotVisable();
    for (const char kind : arguments.Text("--kinds")) {
        const ItemPtr merc = HireMercenary(kind - '0');
        // Counted anew after each hire, so once the slots are full, later mercenaries are hired
        // but stay out of the dungeon party.
        if (std::ranges::count_if(Record().MyMercenaryList, &ItemBase::InDungeonParty) < Record().nNumCanMerc)
            Mercenary::Instance()->EquipMerc(merc);
    }
    if (arguments.Text("--porter") == "upgraded") {
        Record().nPorterType = 1;
        Record().bEnable_NormalItem = Record().bEnable_RareItem = false;
        Gamemanager::Instance()->CreatePorter(1, true);
        Gamemanager::Instance()->RefreshDropedItems();
    }
    if (arguments.Text("--drone") == "yes") WearTheDronesSet();
    if (arguments.Int("--waves") > 0) {
        for (const ItemPtr& merc : Record().MyMercenaryList) merc->JoinWaveParty();
        MyInfo::Instance().Save_currentCharInfo();
        driver.TapWhenReady("ModeButtons/Wave", 5);
        driver.TapWhenReady("Go");
        pilot.Enter();
    }
}

int RunAllyProbe(const Arguments& arguments) {
    const eWeaponType heroClass = ClassNamed(arguments.Text("--class"));
    Driver driver(arguments.options);
    SavePlayedRecord(arguments.Int("--from"), heroClass);
    Pilot pilot(driver, heroClass, arguments.Text("--habits") == "idle" ? Habits::Idle : Habits::Sensible);
    Prepare(driver, pilot, arguments);

    const int levels = std::max(arguments.Int("--levels"), arguments.Int("--waves"));
    for (int level = 0; level < levels; ++level) {
        std::map<std::string, Watch> party;  // by follower name, which is its mercenary's number
        Watch porter, drone;
        Blows blows;
        // Each bullet in the air, from where it set out; a bullet that bursts near that place struck what the drone
        // stands in or against.
        std::map<Entity*, Vec3> flying;
        int droneShots = 0, nearBursts = 0, spent = 0;
        driver.afterStep = [&] {
            const float frame = Time::Delta();
            // A paused step has no time in it. A change of health during the pause is not lost,
            // since the next running frame still compares with the old mark.
            if (frame <= 0) return;
            for (const Ref<FriendBase>& ally : Gamemanager::Instance()->listFriend)
                if (ally && ally->Item)
                    party[ally->GetEntity().Name() + " " + ally->Item->ItemName].NoteMercenary(*ally, frame);
            if (const auto& carrier = Gamemanager::Instance()->porter)
                porter.Note(static_cast<int>(carrier->state), carrier->state != PorterBase::ePorterState::State_Idle,
                            carrier->Position(), *carrier->agent, frame);
            blows.Note(frame);
            const DroneBase& hers = *Hero::Instance()->drone;
            // The pilot judges gear by its figures alone, and soon gives a piece of the set up in the menu.
            if (arguments.Text("--drone") == "yes" && !hers.GetEntity().IsActive() && HeroCanAct()) WearTheDronesSet();
            if (hers.GetEntity().IsActive()) {
                using State = Escort::eSummonState;
                const bool moving = hers.state == State::State_Follow || hers.state == State::State_Chase;
                drone.chase = hers.state == State::State_Chase ? drone.chase + frame : 0;
                drone.longestChase = std::max(drone.longestChase, drone.chase);
                drone.Note(static_cast<int>(hers.state), moving, hers.Position(), *hers.agent, frame);
            }
            for (const Ref<Entity>& bullet : ObjectPool::Instance()->Bullet05->InUse()) {
                // try_emplace keeps the first place seen and ignores later ones, so the stored
                // start does not move with the bullet, and fresh is true once per flight.
                const auto [shot, fresh] = flying.try_emplace(bullet.Get(), bullet->Position());
                droneShots += fresh;
                // kFar in x marks a burst already counted. Without it, a bullet that stays in use
                // for several frames after bExpolsion is set would count again in each.
                if (shot->second.x == kFar || !bullet->Get<ProjectileMissileDisable>()->bExpolsion) continue;
                nearBursts += Distance(shot->second, bullet->Position()) < kNearBurstMetres;
                shot->second.x = kFar;
            }
            // Pooled bullets come back under the same address, so a finished one must leave the
            // map, or its next flight would inherit the old start and mark.
            std::erase_if(flying, [&](const auto& shot) {
                if (shot.first->IsActive()) return false;
                spent += shot.second.x != kFar;
                return true;
            });
        };
        const Attempt attempt = pilot.PlayLevel();
        // Taken off before GoOn, so that nothing between levels is counted and no call reaches
        // counters that have gone out of scope.
        driver.afterStep = nullptr;
        fmt::print("level {} {} in {} s, {} kills, {} falls of the hero\n", attempt.level,
                   attempt.cleared ? "cleared" : "lost", attempt.seconds, attempt.kills, attempt.deaths);
        for (const auto& [who, watch] : party) watch.Print(who);
        porter.Print("porter");
        if (!drone.seconds.empty()) {
            drone.Print("drone");
            // The two burst counts need not add up to the shots: a burst farther off is in
            // neither, nor is a bullet still flying when the level ends.
            fmt::print("  {:<20} {} shots: {} burst within {} m of the muzzle, {} burst nowhere\n", "", droneShots,
                       nearBursts, kNearBurstMetres, spent);
        }
        blows.Print();
        // Flushed after each level, so that its figures are already out if a later level hangs or
        // crashes the program.
        std::fflush(stdout);
        if (!attempt.cleared) return 1;
        if (level + 1 < levels) pilot.GoOn();
    }
    return 0;
}

// This entry is what hands RunAllyProbe over to be run. The option names must match the strings
// read above, so rename them on both sides together.
const Listed<Verb> kAllyProbe{
    {"ally-probe",
     "Plays levels as the pilot does, with a party of four, and prints for each companion its seconds in each state, "
     "its attacks and falls, how far it strayed and how long it stood while meaning to move; and whom the monsters "
     "aimed at and struck, and how hard",
     {{"--class", "paladin, gunner or magician", "paladin"},
      {"--from", "Start on what unbroken play held before this level", 5},
      {"--levels", "How many levels to play", 1},
      {"--waves", "Instead, plays this many waves of a wave run with every mercenary in the wave party", 0},
      {"--habits", "sensible, or idle: the hero stands among the monsters and leaves the fight to the party",
       "sensible"},
      {"--porter", "basic, or upgraded, with normal and rare items hidden for it to sell", "basic"},
      {"--kinds", "Mercenaries to hire, as digits 0 to 6 in the item table's order; the first four join", "0146"},
      {"--drone", "yes: the hero wears the fifth set, and the drone is watched too, with its shots", "no"}},
     RunAllyProbe}};

}  // namespace
}  // namespace ember
