// Sub-skills, set bonuses and unique options, measured on an enemy: each must do what its text promises.
#include <map>

#include "allies/friend_base.h"
#include "allies/mercenary.h"
#include "combat/magician_object_pool.h"
#include "dev/ally_tools.h"
#include "game/gamemanager.h"
#include "hero/hero_weapon_info.h"
#include "items/item_base.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"
#include "support/training_test.h"

namespace ember {
namespace {

// Added after the enemy's own component, so the damage is worked out by the time it hears of a hit.
class HitLog : public Component {
public:
    std::vector<Ref<HeroWeaponInfo>> hits;

private:
    void OnTriggerEnter(Collider& other) override {
        const Ref<HeroWeaponInfo> hit = other.Sibling<HeroWeaponInfo>();
        if (hit && !Physics::IsReentry()) hits.push_back(hit);
    }
};

class Upgrades : public TrainingTest {
protected:
    struct Outcome {
        float firstHit = 0;
        float firstStun = 0;
        std::map<std::string, int> hitsBy;  // by the name of the collider's object
        float healed = 0;                   // shares of the maxima that the first hit gave back
        float refilled = 0;
        int hits = 0;
        float firstAt = 0, lastAt = 0;  // seconds from the press to the first and the last hit
    };

    // Uses the button on one enemy, with nothing left to chance in the damage.
    Outcome Use(int button, Vec2 enemyAt = {2.5f, 0}, float heldSeconds = 0) {
        ground.Reset();
        HitLog& log = ground.AddDummy(enemyAt.x, enemyAt.y).GetEntity().Add<HitLog>();
        hero.WornWeapon()->nWeaponDmgMin = hero.WornWeapon()->nWeaponDmgMax = 1000;
        stat.fCritProb = -1;
        stat.nRecoveryHP = stat.nRecoveryMANA = 0;
        stat.fCurMP = stat.fMaxMP = 10'000;
        stat.fCurHP = stat.fDestHP = stat.fMaxHP / 2;
        Hold(button);
        driver.Step();
        driver.Step();
        stat.fCurMP = stat.fMaxMP / 2;

        Outcome outcome;
        for (int frame = 0; frame < 9 * 60; ++frame) {
            if (static_cast<float>(frame) >= heldSeconds * 60) Hold(button, false);
            const float hp = stat.fDestHP, mp = stat.fCurMP;
            driver.Step();
            for (const Ref<HeroWeaponInfo>& hit : std::exchange(log.hits, {})) {
                ++outcome.hitsBy[hit->GetEntity().Name()];
                outcome.lastAt = static_cast<float>(frame) / 60;
                if (outcome.hits++ == 0) outcome.firstAt = outcome.lastAt;
                if (outcome.firstHit > 0) continue;
                outcome.firstHit = hit->nDamage.ToFloat();
                outcome.firstStun = hit->debuffType == DeBuffType_Stun ? hit->fStunTime + hit->fAddStunTime : 0;
                outcome.healed = (stat.fDestHP - hp) / stat.fMaxHP;
                outcome.refilled = (stat.fCurMP - mp) / stat.fMaxMP;
            }
        }
        return outcome;
    }

    static void Train(eSkillTpye skill, int line, int level) {
        MyInfo::Instance().GetSkill(skill)->subSkill.at(line).nCurStat = level;
    }
};

TEST_F(Upgrades, SubSkillsStrengthenStunAndHastenWithBothWeaponsOfTheirClass) {
    constexpr int kNone = -1;
    const struct {
        eSkillTpye skill;
        int heroClass, button;
        int damageLine, stunLine, cooldownLine;
        float damageAtFour = 1.2f, cooldownAtFour = 0.8f;
        float distance = 2.5f;
    } cases[] = {
        {skillType_Fury, 0, 2, 1, kNone, 3, 1.2f, 0.9f},
        {skillType_WhirlWind, 0, 3, 0, kNone, kNone},
        {skillType_Earthquake, 0, 4, 0, 1, 2},
        {skillType_Grenade, 1, 2, 2, 1, 3, 1.2f, 0.8f, 6},
        {skillType_Nansa, 1, 3, 1, kNone, 3},
        {skillType_FlyingAttack, 1, 4, 1, kNone, 2},
        {skillType_Sentry, 1, 5, 2, kNone, kNone, 1.2f, 1, 7},
        {skillType_Orb, 2, 2, 1, kNone, 2, 1.1f, 0.6f},
        {skillType_FireBird, 2, 3, 1, 2, 3},
        {skillType_Hydra, 2, 4, 1, kNone, kNone, 1.2f, 1, 8},
        {skillType_Meteo, 2, 5, 1, kNone, 2},
    };
    Train(skillType_Nansa, 0, 5);  // long enough not to miss by chance
    for (const auto& each : cases) {
        for (const int weapon : {2 * each.heroClass + 1, 2 * each.heroClass + 2}) {
            SCOPED_TRACE(testing::Message() << "weapon " << weapon << ", button " << each.button);
            ground.Wield(static_cast<eWeaponType>(weapon));
            const auto useAt = [&](int level) {
                for (const int line : {each.damageLine, each.stunLine, each.cooldownLine})
                    if (line != kNone) Train(each.skill, line, level);
                const Outcome outcome = Use(each.button, {each.distance, 0});
                return std::pair(outcome, hero.SkillSlot(each.button).skillInfo.fCoolTime);
            };
            const auto [plain, plainCooldown] = useAt(0);
            const auto [trained, trainedCooldown] = useAt(4);
            EXPECT_NEAR(trained.firstHit / plain.firstHit, each.damageAtFour, 0.01f);
            EXPECT_FLOAT_EQ(trained.firstStun - plain.firstStun, each.stunLine == kNone ? 0 : 2);
            EXPECT_FLOAT_EQ(trainedCooldown, plainCooldown * each.cooldownAtFour);
        }
    }
}

TEST_F(Upgrades, SubSkillsGuardTheHeroWhileTheirSkillLasts) {
    const struct {
        eSkillTpye skill;
        eWeaponType weapon;
        int button, line;
        const Hero::State Hero::*state;
    } cases[] = {
        {skillType_Fury, eWeaponType_DoubleHand, 2, 2, &Hero::state_PillarFire},
        {skillType_WhirlWind, eWeaponType_TwoHand, 3, 1, &Hero::state_Whirlwind},
        {skillType_Nansa, eWeaponType_HeavyGun, 3, 2, &Hero::state_Nansa},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.skill));
        ground.Wield(each.weapon);
        for (const int level : {0, 4}) {
            Train(each.skill, each.line, level);
            ground.Reset();
            driver.Wait(20);  // for the cooldown of the last use
            Hold(each.button);
            driver.Wait(0.3f);
            EXPECT_TRUE(In(hero.*each.state));
            EXPECT_FLOAT_EQ(stat.fDefenceBuff, 0.1f * level);
            Hold(each.button, false);
            EXPECT_TRUE(WaitFor(hero.state_Idle));
            EXPECT_EQ(stat.fDefenceBuff, 0);
        }
    }
}

TEST_F(Upgrades, SubSkillsLengthenTheirSkillAndTheBerserkHastensIt) {
    // Seconds from the press until the test holds no more, once it has held.
    const auto lasting = [&](int button, const std::function<bool()>& test) {
        ground.Reset();
        driver.Wait(60);  // for the cooldown of the last use
        Press(button);
        if (!driver.WaitUntil(test, 3)) return 0.0f;
        const float from = Time::Now();
        driver.WaitUntil([&] { return !test(); }, 40);
        return Time::Now() - from;
    };
    const struct {
        eSkillTpye skill;
        eWeaponType weapon;
        int button;
        const Hero::State Hero::*state;  // none: the berserk that follows omni mode
        float addedAtFour;
    } cases[] = {
        {skillType_Nansa, eWeaponType_Pistol, 3, &Hero::state_Nansa, 1.4f * 0.8f},
        {skillType_FlyingAttack, eWeaponType_Pistol, 4, &Hero::state_JumpAttack, 0.8f * 0.8f},
        {skillType_OmniMode, eWeaponType_DoubleHand, 5, nullptr, 8},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.skill));
        ground.Wield(each.weapon);
        const auto test = [&] { return each.state ? In(hero.*each.state) : hero.bBersekShader; };
        Train(each.skill, 0, 0);
        const float plain = lasting(each.button, test);
        Train(each.skill, 0, 4);
        EXPECT_NEAR(lasting(each.button, test) - plain, each.addedAtFour, 0.05f);
        EXPECT_GT(plain, 0);
    }

    // The berserk's haste: k = 1 + level x 0.35 x 5 / 100.
    const auto haste = [&] {
        ground.Reset();
        driver.Wait(60);
        const float before = hero.AnimatorControl->GetFloat("ComboSpeed");
        Press(5);
        driver.WaitUntil([&] { return hero.bBersekShader; }, 3);
        driver.Step();
        return hero.AnimatorControl->GetFloat("ComboSpeed") / before;
    };
    Train(skillType_OmniMode, 1, 0);
    const float plainHaste = haste();
    Train(skillType_OmniMode, 1, 4);
    EXPECT_NEAR(haste() / plainHaste, 1.07f, 0.001f);
}

TEST_F(Upgrades, MoreMeteorsFallWithTheirSubSkill) {
    ground.Wield(eWeaponType_Staff);
    const auto meteors = [&] {
        ground.Reset();
        driver.Wait(60);
        // The staff calls frost meteors, the wand fire ones. A meteor that lands in the frame in which the next one
        // is dropped goes back to its pool and comes out again at once: it is new when it stands high again.
        const auto heights = [&] {
            std::map<const Entity*, float> inUse;
            for (const Pool* pool : {hero.heroObjectPool->Meteo.Get(), hero.heroObjectPool->FrostMeteo.Get()}) {
                for (const Ref<Entity>& meteor : pool->InUse()) inUse[meteor.Get()] = meteor->Position().y;
            }
            return inUse;
        };
        constexpr float kDropped = 5;
        int taken = 0;
        auto last = heights();
        Press(5);
        for (int frame = 0; frame < 10 * 60; ++frame) {
            driver.Step();
            const auto now = heights();
            for (const auto& [meteor, height] : now) {
                const auto before = last.find(meteor);
                taken += before == last.end() || height > before->second + kDropped;
            }
            last = now;
        }
        return taken;
    };
    Train(skillType_Meteo, 0, 0);
    EXPECT_EQ(meteors(), 6);
    Train(skillType_Meteo, 0, 4);
    EXPECT_EQ(meteors(), 14);
}

TEST_F(Upgrades, SubSkillsThatKeepASkillGoingOrQuickenItsShots) {
    const struct {
        eSkillTpye skill;
        eWeaponType weapon;
        int button, line;
        float distance;
        float hitsAtFour;  // as a share of the plain skill's; 1 where the same hits come sooner
        float spanAtFour;  // of the time from the first hit to the last
    } cases[] = {
        {skillType_Fury, eWeaponType_DoubleHand, 2, 0, 2.5f, 1.4f, 1.4f},
        {skillType_Hydra, eWeaponType_Wand, 4, 2, 8, 1.4f, 1},
        {skillType_Sentry, eWeaponType_Pistol, 5, 1, 7, 1, 0.8f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.skill));
        ground.Wield(each.weapon);
        Train(each.skill, each.line, 0);
        const Outcome plain = Use(each.button, {each.distance, 0});
        Train(each.skill, each.line, 4);
        driver.Wait(40);  // for the cooldown
        const Outcome trained = Use(each.button, {each.distance, 0});
        ASSERT_GT(plain.hits, 2);
        EXPECT_NEAR(static_cast<float>(trained.hits) / plain.hits, each.hitsAtFour, 0.15f);
        EXPECT_NEAR((trained.lastAt - trained.firstAt) / (plain.lastAt - plain.firstAt), each.spanAtFour, 0.15f);
    }

    ground.Wield(eWeaponType_DoubleHand);
    const auto omniCooldown = [&](int level) {
        Train(skillType_OmniMode, 2, level);
        driver.Wait(40);  // for the cooldown of the last use
        Use(5);
        return hero.SkillSlot(5).skillInfo.fCoolTime;
    };
    const float plainCooldown = omniCooldown(0);
    EXPECT_FLOAT_EQ(omniCooldown(4), plainCooldown * 0.8f);
}

TEST_F(Upgrades, ALargerSkillReachesAnEnemyThatThePlainOneMisses) {
    const struct {
        eSkillTpye skill;
        eWeaponType weapon;
        int button;
        Vec2 enemyAt;
    } cases[] = {
        {skillType_Grenade, eWeaponType_Pistol, 2, {6, 2.4f}},
        {skillType_Orb, eWeaponType_Wand, 2, {5, 2.4f}},
        {skillType_FireBird, eWeaponType_Staff, 3, {5, 3}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.skill));
        ground.Wield(each.weapon);
        EXPECT_EQ(Use(each.button, each.enemyAt).firstHit, 0);
        Train(each.skill, 0, 5);
        EXPECT_GT(Use(each.button, each.enemyAt).firstHit, 0);
    }
}

TEST_F(Upgrades, SetsAddTheirOwnHits) {
    ground.WearSet(eItemSetType_SET01);
    EXPECT_EQ(Use(0, {6.5f, 0}).hitsBy["Coll_SpecialCharging"], 1);

    ground.WearSet(eItemSetType_SET04);
    Outcome fury = Use(2, {4.4f, 0});
    EXPECT_GT(fury.hitsBy["Magnet"] + fury.hitsBy["PillarFire"], 0);
    EXPECT_EQ(fury.hitsBy["Coll"], 1) << "the closing explosion";

    ground.WearSet(eItemSetType_SET05);
    EXPECT_EQ(Use(0).hitsBy["Coll_Explotion"], 1);
    EXPECT_GT(Use(4, {1.5f, 0}).hitsBy["Coll"], 5) << "the burning ground";
}

// The fourth set's pair holds only while the rage lasts: then frost does not hold the hero, and a shielded enemy takes
// his blows.
TEST_F(Upgrades, TheFourthSetsPairWorksInTheRageAlone) {
    ground.WearSet(eItemSetType_SET04);
    EnemyBase& shielded = ground.AddDummy(2.5f);
    shielded.Invincible = true;
    auto& blow = Entity::Create("Blow").Add<HeroWeaponInfo>();
    blow.Attacker = hero.GetEntity();
    blow.fWeaponDmgRatio = 1;
    const auto hurts = [&] {
        const Decimal before = shielded.currentHP;
        shielded.SetDamage(blow);
        return shielded.currentHP < before;
    };
    for (const bool raging : {false, true}) {
        SCOPED_TRACE(raging);
        if (raging) hero.StartBersekShader();
        EXPECT_EQ(hurts(), raging);
        Strike(1, DeBuffType_Frost);
        EXPECT_EQ(hero.bFrost, !raging);
        driver.Wait(3.5f);
    }
}

// A blow is critical as often as the record's chance says: a fifth of plain hits at 20 %, half as many skill hits.
TEST_F(Upgrades, CriticalsComeAsOftenAsTheirChance) {
    auto& blow = Entity::Create("Blow").Add<HeroWeaponInfo>();
    blow.Attacker = hero.GetEntity();
    blow.fWeaponDmgRatio = 1;
    for (const auto& [chance, skill, share] :
         {std::tuple{20.0f, false, 0.2f}, {20.0f, true, 0.1f}, {0.0f, false, 0.0f}}) {
        stat.fCritProb = chance;
        blow.bSkillDamage = skill;
        constexpr int kBlows = 2000;
        int criticals = 0;
        for (int roll = 0; roll < kBlows; ++roll) {
            hero.nCalcAttackDamage(blow, 0, false);
            criticals += blow.bCritDamage;
        }
        EXPECT_NEAR(static_cast<float>(criticals) / kBlows, share, 0.04f) << chance << (skill ? " skill" : "");
    }
}

TEST_F(Upgrades, UniqueOptionsAddTheirOwnHits) {
    const auto totalHits = [](const Outcome& outcome) {
        int total = 0;
        for (const auto& [name, hits] : outcome.hitsBy) total += hits;
        return total;
    };
    ground.Wield(eWeaponType_DoubleHand);
    const int spinHits = totalHits(Use(3, {2, 0}, 6));
    ground.Wear(ground.RowWith(eItemUniquePropertyType_Herricane));
    EXPECT_GT(totalHits(Use(3, {2, 0}, 6)), spinHits + 10);

    ground.Wear(ground.RowWith(eItemUniquePropertyType_BombLava));
    EXPECT_GT(Use(2, {6, 0}).hitsBy["Coll"], 5);
}

// Each is seen once without its option and once with it, through the buttons.
TEST_F(Upgrades, UniqueOptionsOfTheHerosOwnMovesChangeWhatTheyPromise) {
    // The wand's last combo step throws the big ball instead; what is thrown is counted as it leaves the pool.
    const auto [without, with] = MostWithoutAndWith(eWeaponType_Wand, eItemUniquePropertyType_WandLastComboOneMoreFB, 4,
                                                    [&] { return hero.heroObjectPool->BigFireBall->InUse().size(); });
    EXPECT_EQ(without, 0u);
    EXPECT_GT(with, 0u);

    // The wand's combo runs faster only while the normal attack lasts.
    const auto comboSpeeds = [&] {
        ground.Reset();
        const float resting = hero.AnimatorControl->GetFloat("ComboSpeed");
        Hold(0);
        driver.Wait(0.3f);
        const float attacking = hero.AnimatorControl->GetFloat("ComboSpeed");
        Hold(0, false);
        driver.WaitUntil([&] { return In(hero.state_Idle); }, 5);
        return std::tuple(resting, attacking, hero.AnimatorControl->GetFloat("ComboSpeed"));
    };
    ground.Wield(eWeaponType_Wand);
    const auto [plainRest, plainAttack, plainAfter] = comboSpeeds();
    ground.Wear(ground.RowWith(eItemUniquePropertyType_WandSpeed));
    const auto [rest, attack, after] = comboSpeeds();
    EXPECT_FLOAT_EQ(plainAttack, plainRest);
    EXPECT_NEAR(attack / rest, 1 + 20 / (100 + stat.fAttackSpeed), 0.001f);
    EXPECT_FLOAT_EQ(after, rest);

    // The gunner's leap guards him while he is in the air, and not after.
    const auto guardInTheAir = [&] {
        ground.Reset();
        Press(4);
        driver.Wait(0.3f);
        EXPECT_TRUE(In(hero.state_JumpAttack));
        const float guard = stat.fDefenceBuff;
        driver.WaitUntil([&] { return In(hero.state_Idle); }, 5);
        EXPECT_EQ(stat.fDefenceBuff, 0);
        return guard;
    };
    ground.Wield(eWeaponType_Pistol);
    EXPECT_EQ(guardInTheAir(), 0);
    ground.Wear(ground.RowWith(eItemUniquePropertyType_JumpAttDef));
    EXPECT_FLOAT_EQ(guardInTheAir(), 0.3f);

    // A healing potion gives back a larger share.
    const auto potionShare = [&] {
        ground.Reset();
        driver.Wait(5);  // the potion's cooldown
        stat.nRecoveryHP = 0;
        stat.fCurHP = stat.fDestHP = stat.fMaxHP * 0.1f;
        driver.PressKey(Key::Potion);
        driver.Step();
        return stat.fDestHP / stat.fMaxHP - 0.1f;
    };
    EXPECT_NEAR(potionShare(), 0.4f, 0.001f);
    ground.Wear(ground.RowWith(eItemUniquePropertyType_HPPotionIncrease));
    EXPECT_NEAR(potionShare(), 0.6f, 0.001f);
}

TEST_F(Upgrades, UniqueOptionsForTheMercenariesReachThem) {
    Mercenary::Instance()->EquipMerc(HireMercenary(0));
    FriendBase& ally = *Gamemanager::Instance()->listFriend.at(0);
    ground.Wield(eWeaponType_DoubleHand);

    // Only with the option does the party share the berserk.
    const auto allyRages = [&] {
        ground.Reset();
        Press(5);
        EXPECT_TRUE(driver.WaitUntil([&] { return hero.bBersekShader; }, 3));
        driver.Step();
        const bool rages = ally.bBersekShader;
        driver.Wait(20);
        EXPECT_FALSE(ally.bBersekShader);
        return rages;
    };
    EXPECT_FALSE(allyRages());
    ground.Wear(ground.RowWith(eItemUniquePropertyType_MercOmniMode));
    EXPECT_TRUE(allyRages());

    // The party takes a fifth less from every blow, on average over many.
    const auto taken = [&] {
        if (!striker) striker = ground.AddDummy(-30);
        striker->stat.nAttackPower = 100'000;
        EnemyWeaponInfo blow;
        blow.enemy = striker;
        float total = 0;
        for (int hit = 0; hit < 400; ++hit) {
            ally.stat.fMaxHP = ally.currentHP = 1e9f;
            ally.ApplyDamage(blow);
            total += 1e9f - ally.currentHP;
        }
        return total;
    };
    const float plain = taken();
    ground.Wear(ground.RowWith(eItemUniquePropertyType_MercDefInc));
    EXPECT_NEAR(taken() / plain, 0.8f, 0.02f);

    // A healing potion heals the party by the same larger share as the hero.
    const auto potionShare = [&] {
        driver.Wait(5);  // the potion's cooldown
        ally.stat.fMaxHP = 1000;
        ally.currentHP = 100;
        driver.PressKey(Key::Potion);
        driver.Step();
        return ally.currentHP / ally.stat.fMaxHP - 0.1f;
    };
    EXPECT_NEAR(potionShare(), 0.4f, 0.001f);
    ground.Wear(ground.RowWith(eItemUniquePropertyType_HPPotionIncrease));
    EXPECT_NEAR(potionShare(), 0.6f, 0.001f);
}

TEST_F(Upgrades, SpellHitsGiveBackWhatTheGearPromises) {
    ground.Wear(ground.RowWith(eItemUniquePropertyType_MeteoHitHPRecovery));
    EXPECT_NEAR(Use(5).healed, 0.05f, 0.001f);
    ground.Wear(ground.RowWith(eItemUniquePropertyType_HydraHitHPRecovery));
    EXPECT_NEAR(Use(4, {8, 0}).healed, 0.05f, 0.001f);
    ground.Wear(ground.RowWith(eItemUniquePropertyType_BirdStunMPRecovery));
    EXPECT_NEAR(Use(3).refilled, 0.03f, 0.001f);
    ground.WearSet(eItemSetType_SET03);
    EXPECT_NEAR(Use(3).refilled, 0.02f, 0.001f);
    ground.WearSet(eItemSetType_SET06);
    EXPECT_NEAR(Use(5).healed, 0.01f, 0.001f);
}

}  // namespace
}  // namespace ember
