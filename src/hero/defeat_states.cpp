/*
 * Takes the hero through a fall, by death or time-out, and back from death. Both falls set the
 * offers of the window and then call Fall, which starts the greying; the window opens when that is
 * done. Death also pauses the level and moves gold and gems from the record to the floor. The
 * revival fades the colours back at once, but ends the pause only when its blinking is over. All
 * fades write the same effect on the main camera, so one has to be stopped before another starts.
 */
#include "hero/defeat_states.h"

#include <fmt/format.h>

#include <algorithm>

#include "allies/porter_base.h"
#include "combat/object_pool.h"
#include "combat/post_effect_grayscale.h"
#include "enemies/wave_manager.h"
#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "game/text/counted_text.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "hero/hero_main.h"
#include "items/eat_fotune_effect.h"
#include "items/fotune_effect_disable.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"
#include "ui/windows/message_line.h"

namespace ember {
namespace {

constexpr std::string_view kGreyFade = "GreyFade";

std::string Text(std::string_view key) {
    return LocalizationText::GetText(key);
}

// The loop relies on MoveTowards landing exactly on `to`. At 0.5 per second the way from 0 to 1
// takes two seconds. The effect is left enabled unless the fade ends at 0, so the picture stays
// grey under the window.
Routine FadeGrey(float from, float to, float perSecond) {
    const Ref<PostEffect_Grayscale> grey = Camera::Main()->Sibling<PostEffect_Grayscale>();
    grey->SetEnabled(true);
    grey->effectAmount = from;
    while (grey->effectAmount != to) {
        co_await NextFrame();
        grey->effectAmount = MoveTowards(grey->effectAmount, to, Time::Delta() * perSecond);
    }
    if (to == 0) grey->SetEnabled(false);
}

// Death pauses and the end of the revival routine resumes, so the timer also stands still while
// the hero blinks.
void PauseLevel(bool paused) {
    const Ref<Gamemanager> game = Gamemanager::Instance();
    paused ? game->dungeonTimer->PauseTimer() : game->dungeonTimer->UnPauseTimer();
    if (game->currentGameMode == GameMode_Wave) WaveManager::Instance()->bPause = paused;
}

void LetPorterGather(bool gathers) {
    if (const Ref<PorterBase> porter = Gamemanager::Instance()->porter) porter->LetGather(gathers);
}

void ThrowFortune(Pool& pool, ItemPtr fortune, Vec3 from) {
    const Ref<Entity> pickUp = pool.Take(from);
    if (!pickUp) return;
    const Ref<FotuneEffectDisable> effect = pickUp->Get<FotuneEffectDisable>();
    // Read before the pointer is moved into the effect; from then on `fortune` is empty, which is
    // why the sound is chosen by the effect's own flag.
    effect->bGem = fortune->ItemType == eItemType_Gem;
    effect->bRuby = false;
    effect->fotune = std::move(fortune);
    effect->BigSize(2);
    effect->Drop();
    SoundManager::Instance()->PlaySound(effect->bGem ? "Gem_Flip" : "Coin_Flip", true);
}

}  // namespace

Ref<Entity> HeroDefeat::OnHud(std::string_view name) const {
    return hero.CanvasOverlay->Find(name);
}

void HeroDefeat::Offer(std::string_view name, bool shown) const {
    UI_Die->Find(name)->SetActive(shown);
}

Ref<ui::Text> HeroDefeat::Label(std::string_view path) const {
    // Also runs while the fields are being initialised, so UI_Die must stay declared ahead of
    // every field that is set from a label.
    return UI_Die->Find(path)->Get<ui::Text>();
}

void HeroDefeat::Fall(int animation, std::string_view messageKey) {
    const bool challenge = Gamemanager::Instance()->bChalangeMode;
    Offer("GiveUp", challenge);
    Offer("anotherFloor", !challenge);
    Offer("Retry", !challenge);
    LocalizedLabel::Follow(*Label("DieMessage"), std::string(messageKey));
    // The level is captured at the fall, while the texts are looked up whenever the function runs.
    LocalizedLabel::Follow(*UI_FailMessage, [level = CurrentLevel()] {
        return fmt::format("{}{} {}", level, Text("Game_Die_Floor"), Text("Game_Die_Failed"));
    });

    hero.Show_SkillButtons(false);
    hero.DisableAllWeaponColl();
    SetLayer("GSW");
    Animate(animation);
    // A fade back to colour from an earlier fall may still be running and would pull the amount
    // down while GreyOut pushes it up.
    hero.StopRoutine(kGreyFade);
    // The handle lets EndState stop the greying; left running, it would open the window after the
    // state has ended.
    greyOut = hero.Start(GreyOut());
}

Routine HeroDefeat::GreyOut() {
    UI_Die_Panel->SetActive(true);
    co_await FadeGrey(0, 1, 0.5f);
    co_await NextFrame();
    UI_Die->SetActive(true);
}

void Hero_State_Die::InitState() {
    PauseLevel(true);
    OfferRevivals();
    Offer("ContinueExplore", false);
    Fall(10000, "Game_Die_Die");
    LetPorterGather(false);
    Child(Record().nSex != 0 ? "Man_Die" : "Woman_Die").Get<SoundSource>()->Play();
    DropFortune();
}

void Hero_State_Die::OfferRevivals() const {
    const auto offer = [this](const std::string& name, int left) {
        Offer(name, left > 0);
        LocalizedLabel::Follow(*Label(name + "/Text"), [left] {
            return fmt::format("{}<size=15>  ({})</size>", Text("Game_Die_Resurrection"), left);
        });
    };
    offer("RStone", hero.nCanNumGoldRevival);
    offer("Video", hero.nCanNumImmRevival);
    // Shown only when both kinds of revival are used up.
    Offer("DojunFailMessage", hero.nCanNumGoldRevival <= 0 && hero.nCanNumImmRevival <= 0);
    ShowRevivalPrice();
}

// The price follows the hero's level, which a kill made while he lies fallen (by a turret, a spell still falling or a
// mercenary) can raise: the button must ask what the revival will take.
void Hero_State_Die::UpdateState() {
    ShowRevivalPrice();
}

void Hero_State_Die::ShowRevivalPrice() const {
    numRStone->SetText(std::to_string(Gamemanager::Instance()->numDropFortune() / 2));
}

// What is lost lies on the floor, to be gathered again after a revival.
void Hero_State_Die::DropFortune() const {
    const Ref<Gamemanager> game = Gamemanager::Instance();
    _CharacterInfo& record = Record();
    // Capped by what he owns: with 300 to drop and 120 in hand, 120 fall and the record ends at 0.
    const int gold = std::min(game->numDropFortune(), record.nMoney);
    const int gems = std::min(game->numDropFortune(), record.nSP);
    MessageLine::Instance()->AddMessage([gold] { return std::to_string(gold) + CountedText("Message_DropGold", gold); },
                                        1);
    MessageLine::Instance()->AddMessage([gems] { return std::to_string(gems) + CountedText("Message_DropGem", gems); },
                                        1);

    record.nMoney -= gold;
    record.nSP -= gems;
    // Saved with the loss already taken off and before anything is thrown, so the loss stands even
    // if the pick-ups are never gathered.
    MyInfo::Instance().Save_currentCharInfo();
    game->UI_GemEffect->Go_AniText(record.nSP);
    game->UI_GoldEffect->Go_AniText(record.nMoney);

    const Vec3 from = hero.Position() + kUp * 1.5f;
    // An amount of zero throws no pick-up, though its message is still added.
    if (gold > 0) ThrowFortune(*ObjectPool::Instance()->DropItem_Coin01, std::make_shared<Item_Gold>(gold), from);
    if (gems > 0) ThrowFortune(*ObjectPool::Instance()->DropItem_Gem, std::make_shared<Item_Gem>(gems, false), from);
}

// A blow that fells the hero in the step the time runs out leaves him down under this window: he cannot explore on.
void Hero_State_TimeFail::InitState() {
    const Ref<Gamemanager> game = Gamemanager::Instance();
    Offer("RStone", false);
    Offer("Video", false);
    Offer("DojunFailMessage", true);
    Offer("ContinueExplore", !game->bChalangeMode && game->currentGameMode == GameMode_Floor && !hero.bDie);
    Fall(0, "Timeout");
    hero.bNonAttacking = true;
    hero.bTimeFail = true;
}

// `bTimeFail` stays set until the next level: the rest of this one earns no reward.
void Hero_State_TimeFail::EndState() {
    // The greying has to end before the fade below starts, or both would write the effect at once.
    HeroDefeat::EndState();
    hero.Show_SkillButtons(true);
    SetLayer("Player");
    hero.bNonAttacking = false;
    hero.DisableAllWeaponColl();
    // Starts from full grey even if the greying was cut short, and takes two seconds; the
    // revival's fade takes one.
    hero.Start(kGreyFade, FadeGrey(1, 0, 0.5f));
}

void Hero_State_Revival::InitState() {
    hero.Start(kGreyFade, FadeGrey(1, 0, 1));
    hero.Start(kRevivalRoutine, Revive());
}

Routine Hero_State_Revival::Revive() {
    co_await Seconds(0.2f);
    Hero::PlayEffect(Child("RevivalEffect"));
    SoundManager::Instance()->PlaySound("LevelUp", true);
    hero.RefillVitals();
    GoIdle();
    Child("Model").SetActive(true);
    LetPorterGather(true);
    co_await Seconds(0.65f);

    // Fifteen steps of 0.15 s make 2.25 s, and with the waits of 0.2 s and 0.65 s before them 3.1
    // s. Even steps hide the model and odd ones show it; the last, 14, hides it, so it must be
    // shown again after the loop.
    for (int blink = 0; blink < 15; ++blink) {
        Child("Model").SetActive(blink % 2 == 1);
        co_await Seconds(0.15f);
    }
    Child("Model").SetActive(true);
    hero.Show_SkillButtons(true);
    // Cleared only now, with the layer and the pause: although his vitals were refilled before the
    // blinking, he counts as dead until it ends.
    hero.bDie = false;
    SetLayer("Player");
    PauseLevel(false);
}

}  // namespace ember
