#pragma once

#include <memory>
#include <string>
#include <vector>

#include "allies/merc_grade.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

class ItemBase;
class StarStrip;
class UIMercSlot;

// The details of one mercenary, and what can be done with it.
class uMercTooltip : public Component {
public:
    static constexpr int kOptionLines = 7;

    // With a slot of the wave window, it speaks of the wave party instead of the dungeon party.
    void Show(const std::shared_ptr<ItemBase>& item, bool bShow, const Ref<UIMercSlot>& waveMerc);
    void Hide() { Show(nullptr, false, nullptr); }
    void SetContent(const std::shared_ptr<ItemBase>& item);
    void SetWaveContent(const std::shared_ptr<ItemBase>& item);
    float SetStarGrade() const;
    std::string SetGradeText(float fGradeRatio);
    void FillStarImage(MercGrade GRADE);
    static std::string GetWeaponText(float factor);
    static std::string GetArmorText(float factor);
    void SetOption(const ItemBase& item, MercGrade eGrade);

    void Equip();
    void DeleteItem();
    void Equip_UnEquip_WaveMerc();
    void UnEquipWaveMerc();
    static int GetNumWaveMercEquip();

    Ref<ui::ScrollView> Optionscrollbar;
    Ref<ui::Text> tooltipHeaderText, WeaponText, ArmorText, GradeText;
    Ref<ui::Image> icon;
    Ref<StarStrip> StarImage;
    std::vector<Ref<ui::Text>> textOptions;
    Ref<ui::Text> EquipButtonText, EquipText;  // Absent from the panel that presents a new mercenary.
    MercGrade grade = MercGrade::F;
    std::shared_ptr<ItemBase> Item;
    Ref<UIMercSlot> waveSlot;

protected:
    void OnCreate() override;

private:
    // The shown mercenary's texts, in the language of the moment.
    void WriteTexts();
    void Fill(const std::shared_ptr<ItemBase>& item, bool inParty);
};

}  // namespace ember
