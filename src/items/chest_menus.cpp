/*
 * Connects the two chest menus to the chests on the floor, which each menu looks up when it is
 * enabled. The epic menu runs the video itself and opens the chest on success, while the large one
 * leaves that to the chest.
 */
#include "items/chest_menus.h"

#include "game/level_log.h"
#include "items/treasure_box.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "services/reward_video.h"

namespace ember {
namespace {

constexpr int kChestVideo = -2;

Ref<TreasureBox> FindChest(std::string_view path) {
    const Ref<Entity> chest = FindEntity(path);
    return chest ? chest->Get<TreasureBox>() : nullptr;
}

}  // namespace

void UI_EpicTreasureBox::OnEnable() {
    EpicBox = FindChest("DungeonItems/EpicBox");
}

void UI_EpicTreasureBox::Accept() {
    if (!EpicBox) return;
    LogClick("AdEpicTreasureBox");
    // The callback holds a Ref and tests it, since the menu may be gone when the video ends.
    OfferRewardVideo(kChestVideo, [menu = Ref(this)](bool result) {
        if (menu) menu->EpicTreasureBoxCall(result);
    });
}

void UI_EpicTreasureBox::EpicTreasureBoxCall(bool result) {
    // The chest is tested again, as it may have vanished during the video.
    if (!result || !EpicBox) return;
    LogClick("AdEpicTreasureBox_Success");
    EpicBox->Open();
}

void UI_EpicTreasureBox::Decline() {
    if (EpicBox) EpicBox->Close();
}

void UI_LargeTreasureBox::OnEnable() {
    chest = FindChest("DungeonItems/LargeBox");
}

void UI_LargeTreasureBox::Accept() {
    if (chest) chest->ViewVideo();
}

void UI_LargeTreasureBox::Decline() {
    if (chest) chest->Close();
}

}  // namespace ember
