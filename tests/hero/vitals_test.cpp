// Healing, dying, coming back and running out of time.
#include "combat/anim_text_disable.h"
#include "combat/object_pool.h"
#include "dev/pilot/enter.h"
#include "game/gamemanager.h"
#include "items/inventory.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "support/training_test.h"

namespace ember {
namespace {

using Vitals = TrainingTest;

// The potion gives back 40% of full health spread over two seconds, so from 10% the hero stands at
// 30% after one second and at 50% after two. His own recovery is zeroed, as it would add to these
// figures.
TEST_F(Vitals, APotionHealsOverTwoSecondsAndThenWaits) {
    const auto potions = [] { return Inventory::Instance()->textHealingPosionCount->GetText(); };
    const std::string carried = potions();
    stat.nRecoveryHP = 0;
    driver.Tap("HealingPotion/Button");
    EXPECT_EQ(potions(), carried) << "refused at full health";

    stat.fCurHP = stat.fDestHP = stat.fMaxHP * 0.1f;
    driver.Tap("HealingPotion/Button");
    EXPECT_NE(potions(), carried);
    driver.Wait(1);
    EXPECT_NEAR(stat.fCurHP / stat.fMaxHP, 0.3f, 0.02f);
    // This tap falls halfway through the first heal and must be refused: had it counted, health
    // would end above 50%.
    driver.Tap("HealingPotion/Button");
    driver.Wait(2);
    EXPECT_NEAR(stat.fCurHP / stat.fMaxHP, 0.5f, 0.001f);
}

TEST_F(Vitals, DeathDropsWealthAndAGoldRevivalBringsTheHeroBack) {
    Record().nMoney = 500;
    Record().nSP = 15;
    Kill();
    driver.Until("Die/RStone", 3);
    EXPECT_EQ(Record().nMoney, 480);
    EXPECT_EQ(Record().nSP, 0);
    EXPECT_EQ(Gamemanager::Instance()->DropFotunes.size(), 2u);
    EXPECT_FALSE(driver.IsVisible("NormalButton"));

    driver.TapWhenReady("Die/RStone");
    driver.Wait(1);
    // No second tap on the stone follows, so the hero has to be on his feet again from the first
    // one, although he is killed once more a second after it.
    Kill();
    stat.fCurHP -= 1;  // as when an item with HP is taken off
    driver.Wait(2.3f);
    EXPECT_TRUE(In(hero.state_Idle));
    EXPECT_FALSE(hero.bDie);
    EXPECT_EQ(stat.fCurHP, stat.fMaxHP);
    EXPECT_TRUE(driver.CanTap("NormalButton/icon/Button"));

    hero.nCanNumImmRevival = 0;
    Kill();
    driver.Until("Die/DojunFailMessage", 3);
    EXPECT_FALSE(driver.IsVisible("Die/RStone"));
    EXPECT_FALSE(driver.IsVisible("Die/Video"));
}

TEST_F(Vitals, APressDoesNotReplaceAPendingTimeOut) {
    hero.TimeFail();
    // The press comes after the time-out but before its window. If it took the place of the
    // waiting state, the tap below would find no button.
    hero.OnDown_NormalAttack();
    driver.TapWhenReady("Die/ContinueExplore", 3);
    driver.Step();
    EXPECT_TRUE(In(hero.state_Idle));
    EXPECT_TRUE(hero.bTimeFail);
    EXPECT_FALSE(hero.bNonAttacking);
}

TEST_F(Vitals, AHitWhoseOwnerIsGoneDoesNothing) {
    const EnemyWeaponInfo orphan;
    hero.ApplyDamage(&orphan);
    EXPECT_EQ(stat.fCurHP, stat.fMaxHP);
}

TEST_F(Vitals, AChangeOfDressInMidFlashKeepsWeaponAndWing) {
    hero.ChangeWing("Hero/Wing/Wing_1");
    Strike(1, DeBuffType_Frost);
    hero.ChangeDress("Hero/Costume/Costume_3");
    driver.Wait(3.1f);
    EXPECT_TRUE(hero.Dummy_Wing->Find("Wing_Root"));
    EXPECT_EQ(hero.Dummy_RightHand->ChildCount(), 1);
}

// Struck monsters flash red too: under a pack's blows the hero keeps his own colours, with only a flicker of red on
// each blow, and one blow after a pause washes him in full.
TEST_F(Vitals, AStreamOfBlowsOnlyFlickersOverTheHero) {
    stat.fMaxHP = stat.fCurHP = stat.fDestHP = 1e9f;
    // The strength counts only while the flash shader is on the material; a value left over under
    // another shader reads as zero.
    const auto wash = [&] {
        const Material& material = hero.renderers.front()->material;
        return material.shader == hero.flashShader ? material.hitStrength : 0.0f;
    };
    Strike(1);
    driver.Step();
    EXPECT_FLOAT_EQ(wash(), 1) << "a single blow shows in full";
    driver.Wait(0.1f);
    EXPECT_EQ(wash(), 0);

    driver.Wait(1);
    float sum = 0, strongest = 0;
    int frames = 0;
    for (int blow = 0; blow < 30; ++blow) {
        Strike(1);
        for (int frame = 0; frame < 6; ++frame, ++frames) {
            driver.Step();
            sum += wash();
            // The first ten blows are left out of the maximum, since the one after the pause may
            // show at full strength and break the 0.4 limit. They do count in the average, taken
            // over 30 * 6 = 180 frames.
            if (blow >= 10) strongest = std::max(strongest, wash());
        }
    }
    EXPECT_LT(sum / frames, 0.35f) << "on average";
    EXPECT_LT(strongest, 0.4f) << "a blow among many";
    EXPECT_GT(strongest, 0) << "each blow still shows";
    driver.Wait(1);
    Strike(1);
    driver.Step();
    EXPECT_FLOAT_EQ(wash(), 1) << "after a pause";
}

using Pools = TrainingTest;

TEST_F(Pools, ALetterTextOfAnyLengthReturnsToItsPool) {
    Pool& texts = *ObjectPool::Instance()->AnimTextPool;
    // The test gives no text back itself; they must all return on their own within 1.5 seconds.
    for (const char* text : {"", "7", "MORE THAN NINE LETTERS"})
        texts.Take(hero.GetEntity())->Get<AnimTextDisable>()->SetString(text);
    driver.Wait(1.5f);
    EXPECT_TRUE(texts.InUse().empty());
}

TEST_F(Pools, TheyOutliveTheGameSceneButNothingStaysOut) {
    const Ref<ObjectPool> pools = ObjectPool::Instance();
    // Taking a turret out gives the scene change something to return to its pool.
    hero.Turret();
    Gamemanager::Instance()->GoCharacterSelect();
    ASSERT_TRUE(driver.WaitUntil([] { return Scenes::IsLoaded("CharacterSelect"); }));
    EXPECT_TRUE(pools->Turret->InUse().empty());

    EnterLevel(driver);
    EXPECT_EQ(ObjectPool::Instance(), pools);
    EXPECT_EQ(FindComponents<ObjectPool>(true).size(), 1u);
}

}  // namespace
}  // namespace ember
