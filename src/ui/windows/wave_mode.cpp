/*
 * Fills the window where the wave level and the wave party are chosen. Opening it reloads both
 * sets of mercenary slots from the record, then calls Step(0), which brings the stored level into
 * range without moving it further. The arrows go through Step too, so the level, its text and the
 * arrows' visibility change together.
 */
#include "ui/windows/wave_mode.h"

#include "allies/merc_slots.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "items/item_base.h"
#include "items/item_manager.h"
#include "platform/scene/entity.h"
#include "platform/ui/button.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"

namespace ember {
namespace {

// With a best wave of 10 the choice runs from 7 to 10; with a best of 2 it starts at 1.
int LowestWave() {
    return std::max(Record().nMaxWave - 3, 1);
}

// The null test lets LoadMyMercs ask about a slot without first checking that it is filled.
bool InWaveParty(const ItemPtr& merc) {
    return merc && merc->InWaveParty();
}

}  // namespace

void WaveMode::Open() {
    Show();
    ReloadContent();
}

void WaveMode::ReloadContent() {
    ReloadMercSlot();
    LoadMyMercs();
    Step(0);
}

void WaveMode::ReloadMercSlot() {
    for (const auto& slot : slot_waveMercs) slot->Unassign();
    auto slot = slot_waveMercs.begin();
    // The slots fill in the record's order, and members beyond the last slot are not shown.
    for (const ItemPtr& merc : Record().MyMercenaryList)
        if (InWaveParty(merc) && slot != slot_waveMercs.end()) (*slot++)->Assign(merc);
}

void WaveMode::LoadMyMercs() {
    for (const auto& slot : UIMercSlotList) slot->Unassign();
    UIMercSlotList = MercItemGrid->GetAllInChildren<UIMercSlot>(true);
    for (const ItemPtr& merc : Record().MyMercenaryList) InsertUIItemSlot(merc);
    for (const auto& slot : UIMercSlotList)
        if (InWaveParty(slot->GetItemInfo())) slot->EquipSlot();
}

bool WaveMode::InsertUIItemSlot(const ItemPtr& item) {
    ItemManager::Instance().LoadIconOnce(*item);
    const auto free = std::ranges::find_if(UIMercSlotList, [](const auto& slot) { return !slot->IsAssigned(); });
    // False when every slot is taken, in which case the mercenary is left out of the list.
    return free != UIMercSlotList.end() && (*free)->Assign(item);
}

void WaveMode::DisableUpDownButton() {
    Up->GetEntity().SetActive(Record().nCurrentWave < Record().nMaxWave);
    Down->GetEntity().SetActive(Record().nCurrentWave > LowestWave());
    // An arrow that hides under the key mark hands it to the other one. Left to itself the mark would fall back to the
    // first of the party, and the Enter that stepped the level would next open that mercenary and then dismiss him.
    const Ref<ui::FocusGroup> choice = tween->GetEntity().Get<ui::FocusGroup>();
    if (!choice) return;
    // With a best wave of 1 both arrows are hidden, and the mark stays where it is.
    for (const auto& [gone, other] : {std::pair{Up, Down}, std::pair{Down, Up}})
        if (choice->chosen.Get() == gone.Get() && !gone->GetEntity().IsActive() && other->GetEntity().IsActive())
            choice->chosen = *other;
}

void WaveMode::Step(int by) {
    int& wave = Record().nCurrentWave;
    // The lower limit is applied last, so it wins if the two cross: a best wave of 0 still gives
    // level 1.
    wave = std::max(std::min(wave + by, Record().nMaxWave), LowestWave());
    text_Wave->SetText(std::to_string(wave) + " L");
    DisableUpDownButton();
}

void WaveMode::StartRun() {
    const auto manager = Gamemanager::Instance();
    manager->closeDiePanel();
    manager->BuildWaveMode();
}

}  // namespace ember
