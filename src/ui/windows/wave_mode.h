#pragma once

#include <memory>
#include <vector>

#include "platform/ui/forward.h"
#include "ui/windows/run_window.h"

namespace ember {

class ItemBase;
class UIMercSlot;
class UIWaveMercSlot;

// Chooses the wave level, from three below the best up to the best, and shows the wave party.
// The choice is the record's `nCurrentWave`, changed in place.
class WaveMode : public RunWindow {
public:
    void Open();
    void ReloadContent();
    void ReloadMercSlot();
    void LoadMyMercs();
    bool InsertUIItemSlot(const std::shared_ptr<ItemBase>& item);
    void DisableUpDownButton();
    void PlusWaveLevel() { Step(1); }
    void MinusWaveLevel() { Step(-1); }

    Ref<ui::Text> text_Wave;
    Ref<ui::Button> Up, Down;
    std::vector<Ref<UIMercSlot>> UIMercSlotList;
    Ref<Entity> MercItemGrid;
    std::vector<Ref<UIWaveMercSlot>> slot_waveMercs;

private:
    void Step(int by);
    void StartRun() override;
};

}  // namespace ember
