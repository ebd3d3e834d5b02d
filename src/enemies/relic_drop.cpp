#include "enemies/relic_drop.h"

#include <algorithm>

#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "items/item_manager.h"
#include "platform/core/random.h"
#include "platform/scene/entity.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

constexpr float kSecondsApart = 0.15f;

// Set once the held-back items have fallen. `spot` belongs to the level, so the next level starts without it.
struct Release {
    Ref<Entity> spot;
    LateRelics late = LateRelics::AtTheirSource;
};

void Award(const ItemPtr& item, bool holdBack, const Entity& source) {
    const Release& release = Global<Release>();
    if (holdBack && !release.spot)
        Gamemanager::Instance()->delayDropItems.push_back(item);
    else
        ItemManager::Drop(
            item, holdBack && release.late == LateRelics::AtTheSpot ? release.spot->Position() : source.Position(), 1);
}

}  // namespace

Routine RollRelics(GuardedRelic relic, int cap, bool holdBack, Ref<Entity> source) {
    const int levelsBeyond = (Record().nCurrentFloor - Record().nMaxFloor) / 2;
    const int percent = 65 + 3 * levelsBeyond;
    const int rolls = std::min(levelsBeyond + 1, cap - MyInfo::Instance().RelicStack(relic.kind));
    for (int i = 0; i < rolls; ++i) {
        co_await Seconds(kSecondsApart);
        if (Random::Range(0, 100) >= percent) continue;
        const ItemDBClass* row = ItemManager::Instance().ItemDB.GetItemByID(relic.itemId);
        if (const ItemPtr item = ItemManager::GenerateItem(row, 1, eRarity_Unique, false))
            Award(item, holdBack, *source);
    }
}

Routine DropHeldBackItems(Ref<Entity> spot, LateRelics late) {
    const Ref<Gamemanager> game = Gamemanager::Instance();
    // By index, because a dying monster may add to the list during a wait.
    for (std::size_t i = 0; i < game->delayDropItems.size(); ++i) {
        const ItemPtr item = game->delayDropItems[i];
        co_await Seconds(kSecondsApart);
        ItemManager::Drop(item, spot->Position(), 1);
    }
    game->delayDropItems.clear();
    Global<Release>() = {spot, late};
}

void RecordChallengeFloor() {
    // A run whose time is up was told "not cleared", though a blow or a burn already on its way fells the last foe.
    if (const auto hero = Hero::Instance(); hero && hero->bTimeFail) return;
    Record().nMaxFloor = Record().nCurrentFloor;
    MyInfo::Instance().Save_currentCharInfo();
}

}  // namespace ember
