#include "allies/friend_base.h"
#include "allies/mercenary.h"
#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "items/item_base.h"
#include "platform/scene/entity.h"
#include "platform/ui/control.h"
#include "services/reward_video.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

constexpr int kRevivalAdPosition = -7;

struct Penalty {
    int belowLevel;
    int amount;
};

constexpr Penalty kDeathPenalties[] = {{5, 20},   {10, 40},  {15, 80},  {25, 120},
                                       {40, 160}, {60, 200}, {80, 240}, {100, 280}};
constexpr int kHighestPenalty = 300;

}  // namespace

void Gamemanager::TimeFail() {
    Hero::Instance()->TimeFail();
}

int Gamemanager::numDropFortune() const {
    for (const Penalty& penalty : kDeathPenalties)
        if (Record().nLevel < penalty.belowLevel) return penalty.amount;
    return kHighestPenalty;
}

void Gamemanager::UseRevivalStone() {
    const int price = numDropFortune() / 2;
    if (Record().nMoney < price) return MessageBox->Open_Notice("Message_Resufailed", "Message_NoGold");

    LogClick("GoldRevival_" + std::to_string(CurrentLevel()));
    Record().nMoney -= price;
    MyInfo::Instance().Save_currentCharInfo();
    UpdateFotuneText();
    closeDiePanel();
    RevivalHero();
    Hero::Instance()->nCanNumGoldRevival -= 1;
}

void Gamemanager::ShowRivivalAD() {
    LogClick("ADRevival_" + std::to_string(CurrentLevel()));
    OfferRewardVideo(kRevivalAdPosition, ui::Call(*this, &Gamemanager::ShowRivivalADCall));
}

void Gamemanager::ShowRivivalADCall(bool result) {
    if (!result) return;
    closeDiePanel();
    RevivalHero();
    Hero::Instance()->nCanNumImmRevival -= 1;
}

void Gamemanager::RevivalHero() {
    Hero::Instance()->Revival();
}

void Gamemanager::closeDiePanel() {
    Canvas_Overlay->Find("Die")->SetActive(false);
    Canvas_Overlay->Find("DiePanel")->SetActive(false);
}

// From the fall or the time-out until the hero is back or the level is left. The banners stand above the play screen,
// and so above the defeat window, whose heading and first button they would hide.
bool Gamemanager::DefeatShows() const {
    return Canvas_Overlay->Find("DiePanel")->IsActiveSelf();
}

// The hero's time-out flag stays set, so this level's result pays nothing.
void Gamemanager::ContinueExplore() {
    closeDiePanel();
    dungeonTimer->HideTimer();
    Hero::Instance()->SetIdle();
}

void Gamemanager::RecoveryMercDieHP() {
    for (const ItemPtr& merc : Record().MyMercenaryList) {
        if (!merc->IsFallen()) continue;
        merc->CountDownCure();
        if (merc->CureSecondsLeft() > 0) continue;

        if (!merc->InAnyParty()) {
            merc->StandUp();
            continue;
        }
        // A member of the party that is not in this level stays down until it is.
        if (const Ref<FriendBase> member = Mercenary::FollowerOf(merc)) member->Cure();
    }
}

}  // namespace ember
