/*
 * Drops money as a timed series of pieces, with FortuneBound giving the exclusive limit for the
 * random count in SprayFortune.
 */
#include "items/fortune_spray.h"

#include "game/record/my_info.h"
#include "items/item_base.h"
#include "items/item_manager.h"
#include "platform/core/random.h"
#include "platform/scene/entity.h"

namespace ember {

int FortuneBound(const ItemBase& money, int plainBound) {
    constexpr int kPiecesAMilestone = 2;
    const int firstMilestone = money.ItemType == eItemType_Gold ? 10 : 50;
    const int relics = MyInfo::Instance().RelicStack(eItemRelicPropertyType_XP);
    // With a plain bound of 5, 20 relics give 7 for gold but 5 for gems; 100 give 9 for both.
    return plainBound + (relics >= firstMilestone ? kPiecesAMilestone : 0) + (relics >= 100 ? kPiecesAMilestone : 0);
}

Routine SprayFortune(ItemPtr money, int bound, float secondsApart, Ref<Entity> source) {
    for (int left = Random::Range(1, bound); left > 0; --left) {
        ItemManager::Drop(money, source->Position(), 1);
        co_await Seconds(secondsApart);
    }
}

}  // namespace ember
