/*
 * Runs the altar's trade of scrolls and gold for a higher set level. Open lays out the scrolls,
 * works out the price and enables the button only if enough scrolls are held. GoInchant checks the
 * gold and starts the animation, and Finish takes the payment and raises the level together once
 * the animation is over. The two subclasses differ only in their rules.
 */
#include "items/enchant_window.h"

#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "game/text/number_text.h"
#include "items/inventory.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/key_player.h"
#include "platform/ui/text.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

constexpr Color kMissingGrey{0.3f, 0.3f, 0.3f};
constexpr int kHighestPrice = 4000;
constexpr float kProgressBetweenScrolls = 0.4f;

}  // namespace

Enchant_Weapon::Enchant_Weapon()
    : EnchantWindow({
          .weapons = true,
          .scrollId = item_id::kWeaponScroll,
          .positions = {{-80, 113.2f}, {80, 113.2f}, {0, 33.2f}},
          .secondsPerScroll = 0.5f,
          .dest = {0, 113.2f},
          .progressPerSecond = 1.75f,
          .progressCap = 2,
          .progressEnd = 1.3f,
          .notEnoughKey = "Game_Enchant_NotWeaponScroll",
          .readyKey = "Game_Enchant_AllSetWeapon",
      }) {}

Enchant_Armor::Enchant_Armor()
    : EnchantWindow({
          .weapons = false,
          .scrollId = item_id::kArmorScroll,
          .positions = {{0, 131}, {-73.7f, 104.8f}, {75.5f, 104.8f}, {-73.7f, 30.8f}, {75.5f, 30.8f}, {0, 0}},
          .secondsPerScroll = 0.3f,
          .dest = {0, 65.9f},
          .progressPerSecond = 2,
          .progressCap = 3,
          .progressEnd = 2.5f,
          .notEnoughKey = "Game_Enchant_NotArmorScroll",
          .readyKey = "Game_Enchant_AllSetArmor",
      }) {}

std::string EnchantWindow::GetThousandCommaText(int price) {
    return ThousandCommaText(price);
}

// Returns a reference into the record, so that Finish can raise the level through it.
int& EnchantWindow::SetLevel() const {
    return rules.weapons ? Record().nSetWeaponLevel : Record().nSetArmorLevel;
}

void EnchantWindow::OnDisable() {
    ShowIfPresent(effect_Inchant, false);
    for (const Scroll& scroll : scrolls) ShowIfPresent(scroll.sound_Scroll, false);
}

void EnchantWindow::Open() {
    // No stack at all counts as zero scrolls. With two held out of three, the first two show white
    // and the third grey.
    const ItemPtr stack = Record().GetItemByID(rules.scrollId);
    const int held = stack ? stack->nStack : 0;
    for (int i = 0; i < std::ssize(scrolls); ++i) {
        scrolls[i].Ani_Scroll->Play("");
        // Each scroll needs an entry in rules.positions. Placing them anew undoes the gathering of
        // an earlier enchant.
        scrolls[i].rct_Scroll->SetLocalPosition(Vec3(rules.positions[i], 0));
        scrolls[i].image_Scroll->color = i < held ? kWhite : kMissingGrey;
    }
    const bool enough = held >= std::ssize(scrolls);
    LocalizedLabel::Follow(*message, enough ? rules.readyKey : rules.notEnoughKey);
    button_GoEnchant->interactable = enough;
    button_Cancel->interactable = true;
    // Level 0 costs 500, level 3 costs 1100, and from level 18 the cap of 4000 holds. Computing in
    // double keeps a large level from overflowing before the cap.
    nPrice = ToInt(std::min<double>(200.0 * SetLevel() + 500, kHighestPrice));
    text_Price->SetText(GetThousandCommaText(nPrice));
    GetEntity().SetActive(true);
}

void EnchantWindow::GoInchant() {
    if (Record().nMoney < nPrice) return Gamemanager::Instance()->MessageBox->Open_Notice("Notice", "Message_NoGold");
    // Both buttons stay off during the animation, so it can be neither started twice nor
    // cancelled; Open enables them again.
    button_GoEnchant->interactable = button_Cancel->interactable = false;
    Start(_GoInchant());
}

// Real time, because the altar's menu has stopped the game clock.
Routine EnchantWindow::_GoInchant() {
    for (const Scroll& scroll : scrolls) {
        scroll.Ani_Scroll->Play("activate");
        scroll.sound_Scroll->SetActive(true);
        co_await RealSeconds(rules.secondsPerScroll);
    }
    size_t moving = 0;
    for (float fAccumeTime = 0;;) {
        // The cap must lie above progressEnd, or the loop would never end. Weapons run past 1.3
        // under a cap of 2, armour past 2.5 under a cap of 3.
        fAccumeTime = std::min(fAccumeTime + rules.progressPerSecond * Time::RealDelta(), rules.progressCap);
        Gather(fAccumeTime, moving);
        if (fAccumeTime > rules.progressEnd) break;
        co_await NextFrame();
    }
    // The last scroll has the least time to travel: of three, it sets off at 0.8 and the loop ends
    // just past 1.3. It is therefore put in place here.
    scrolls.back().rct_Scroll->SetLocalPosition(Vec3(rules.dest, 0));
    effect_Inchant->SetActive(true);
    co_await RealSeconds(0.55f);
    Finish();
}

// The scrolls set off one after another; `moving` counts those that have.
void EnchantWindow::Gather(float fAccumeTime, size_t& moving) {
    // At a progress of 0.9 the first three scrolls are under way, with shares of 0.9, 0.5 and 0.1.
    // Each step starts from the scroll's present place, so the share applies to the distance that
    // is left.
    for (size_t i = 0; i < scrolls.size() && fAccumeTime >= kProgressBetweenScrolls * i; ++i) {
        Entity& place = *scrolls[i].rct_Scroll;
        place.SetLocalPosition(
            Lerp(place.LocalPosition(), Vec3(rules.dest, 0), fAccumeTime - kProgressBetweenScrolls * i));
        // A scroll already counted has had its sound, which plays only as it sets off.
        if (i < moving) continue;
        (i % 2 == 0 ? MoveSound : MoveSound2)->SetActive(true);
        ++moving;
    }
}

void EnchantWindow::Finish() {
    Gamemanager& game = *Gamemanager::Instance();
    GetEntity().SetActive(false);
    game.CloseGuardianMenu();

    Record().nMoney -= nPrice;
    game.UpdateFotuneText();
    const ItemPtr stack = Record().GetItemByID(rules.scrollId);
    // The stack exists and is large enough because Open enables the button only then.
    stack->nStack -= static_cast<int>(scrolls.size());
    Inventory::Instance()->UpdateStackUIItemSlot(stack);
    ++SetLevel();
    game.EnchantSuccess(rules.weapons);
    // Saved last, so that the record holds the payment and the new level together.
    MyInfo::Instance().Save_currentCharInfo();
}

}  // namespace ember
