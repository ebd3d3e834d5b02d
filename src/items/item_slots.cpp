/*
 * Ties an item or relic to a slot on screen and keeps the slot's icon, marks and texts in step
 * with it. Assign first empties the slot through Unassign, then sets the icon and the pointer and
 * tells the onAssign listeners; Unassign clears everything and tells the onUnassign listeners
 * last. The marks are redrawn from the held item, so after a change to that item the matching
 * Update method must be called again. Taps are handed on to the inventory or the disassembling
 * window.
 */
#include "items/item_slots.h"

#include <fmt/format.h>

#include "items/disassemble.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/scene/entity.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

constexpr Color kEnchantedGreen{0, 1, 0};
constexpr float kUnfoundRelicAlpha = 0.4f;

Ref<Entity> Mark(const Component& slot, std::string_view name) {
    return slot.GetEntity().FindDescendant(name);
}

// The child's active flag is the only place where a slot keeps its disabled or selected state. A
// slot that lacks the child counts as unmarked.
bool IsMarked(const Component& slot, std::string_view name) {
    const Ref<Entity> mark = Mark(slot, name);
    return mark && mark->IsActiveSelf();
}

// The empty text hides the mark.
void ShowText(const Ref<Entity>& mark, const std::string& text, Color color = kWhite) {
    if (!mark) return;
    mark->SetActive(!text.empty());
    mark->Get<ui::Text>()->Tint(color).SetText(text);
}

// A set item at level 3 reads "+3"; another item whose ShownLevel is 12 reads "Lv 12". No item
// hides the text.
void ShowLevel(const Ref<Entity>& mark, const ItemBase* item) {
    if (!item) return ShowText(mark, "");
    ShowText(mark, item->IsSet() ? fmt::format("+{}", item->nItemLevel) : fmt::format("Lv {}", item->ShownLevel()),
             item->IsEnchanted() ? kEnchantedGreen : kWhite);
}

void ShowRarity(const Ref<Entity>& mark, const ItemBase* item) {
    ShowIfPresent(mark, item != nullptr);
    // Only a present item sets the colour; a hidden frame keeps its last one until the next item.
    if (mark && item) mark->Get<ui::Image>()->color = ItemManager::GetItemColor(*item);
}

// Serves full and empty slots alike, since each step treats a null item as nothing to show. The
// disabled, selected and arrow marks are not derived from the item, so Unassign resets those
// itself.
void RefreshMarks(UIItemSlot& slot) {
    const ItemPtr& item = slot.m_ItemInfo;
    ShowRarity(Mark(slot, "Rarerity"), item.get());
    if (const auto cell = slot.Sibling<ui::Image>())
        cell->color = item && item->IsEnchanted() ? kEnchantedGreen : kWhite;
    slot.UpdateItemLevel();
    slot.UpdateStackInfo();
    slot.UpdateProtectImage();
    slot.UpdateNewImage();
    slot.UpdateEquipImage();
}

bool IsHandSlot(eEquipType slot) {
    return slot == eEquipType_LHand || slot == eEquipType_RHand;
}

}  // namespace

// Shows at most one arrow of each pair. Equal scores hide both, and default arrows hide all four.
void ShowCompareArrows(Entity& arrowRoot, const CompareArrows& arrows) {
    ShowIfPresent(arrowRoot.Find("Arrow_Att_Inc"), arrows.bAttShow && arrows.bAttInc);
    ShowIfPresent(arrowRoot.Find("Arrow_Att_Dec"), arrows.bAttShow && !arrows.bAttInc);
    ShowIfPresent(arrowRoot.Find("Arrow_Def_Inc"), arrows.bDefShow && arrows.bDefInc);
    ShowIfPresent(arrowRoot.Find("Arrow_Def_Dec"), arrows.bDefShow && !arrows.bDefInc);
}

void UISlotBase::SetIcon(const std::string& picture) {
    if (!iconGraphic) return;
    iconGraphic->sprite = picture;
    iconGraphic->GetEntity().SetActive(!picture.empty());
}

void UIItemSlot::OnTap() {
    // A disabled slot ignores taps. Otherwise a tap opens the tooltip or, in disassemble mode,
    // adds or removes the item depending on the "Selected" mark.
    if (!m_ItemInfo || IsMarked(*this, "Disabled")) return;
    const Ref<Inventory> inventory = Inventory::Instance();
    if (!inventory->bDisassembleMode)
        inventory->OpenInvenItemTooltip(m_ItemInfo, false);
    else if (IsMarked(*this, "Selected"))
        inventory->SetUnCheckItem(m_ItemInfo);
    else
        inventory->SetDisassembleItem(m_ItemInfo);
}

bool UIItemSlot::Assign(ItemPtr item) {
    // A null item leaves the slot's present content alone.
    if (!item) return false;
    // Listeners of onUnassign are called here even if the slot was empty. The parameter is a copy,
    // so passing the slot's own m_ItemInfo still works after this clears the member.
    Unassign();
    SetIcon(ItemManager::Instance().LoadIconOnce(*item));
    m_ItemInfo = std::move(item);
    // The item is already in place for the listeners, and the marks are drawn after them, so they
    // show any change that a listener makes to the item.
    onAssign(*this);
    RefreshMarks(*this);
    return true;
}

void UIItemSlot::Unassign() {
    UISlotBase::Unassign();
    m_ItemInfo = nullptr;
    SetDisabled(false);
    SetCehcked(false);
    UpdateArrow({});
    RefreshMarks(*this);
    // Listeners see an emptied slot and can no longer read from it which item it held.
    onUnassign(*this);
}

void UIItemSlot::UpdateItemLevel() {
    const bool levels = m_ItemInfo && ItemManager::isLevelUpItem(*m_ItemInfo);
    ShowLevel(Mark(*this, "itemLevel"), levels ? m_ItemInfo.get() : nullptr);
}

void UIItemSlot::UpdateStackInfo() {
    // A single item shows no number.
    ShowText(Mark(*this, "TextStack"), m_ItemInfo && m_ItemInfo->nStack > 1 ? std::to_string(m_ItemInfo->nStack) : "");
}

void UIItemSlot::UpdateProtectImage() {
    ShowIfPresent(Mark(*this, "ProtectItem"), m_ItemInfo && m_ItemInfo->bProtect);
}

void UIItemSlot::UpdateNewImage() {
    // "New" and "Level" take turns, so an empty slot has "Level" switched on. The level text
    // itself is the separate child "itemLevel".
    const bool isNew = m_ItemInfo && m_ItemInfo->bNew;
    ShowIfPresent(Mark(*this, "New"), isNew);
    ShowIfPresent(Mark(*this, "Level"), !isNew);
}

void UIItemSlot::UpdateEquipImage() {
    ShowIfPresent(Mark(*this, "EquipImage"), m_ItemInfo && m_ItemInfo->bEquip);
}

void UIItemSlot::UpdateArrow(const CompareArrows& arrows) {
    if (const Ref<Entity> root = Mark(*this, "Arrow")) ShowCompareArrows(*root, arrows);
}

void UIItemSlot::SetDisabled(bool bDisable) {
    ShowIfPresent(Mark(*this, "Disabled"), bDisable);
}

void UIItemSlot::SetCehcked(bool bCheck) {
    ShowIfPresent(Mark(*this, "Selected"), bCheck);
}

void UIPorterSlot::OnTap() {
    if (m_ItemInfo) Inventory::Instance()->OpenInvenItemTooltip(m_ItemInfo, true);
}

void UIDisaseembleSlot::OnTap() {
    if (m_ItemInfo) disassemble->DeleteUIItemSlot(m_ItemInfo);
}

void UIEquipSlot::OnTap() {
    if (!m_ItemInfo) return;
    const Ref<Inventory> inventory = Inventory::Instance();
    inventory->CloseItemInfoTooltip();
    inventory->OpenEquipItemTooltip(m_ItemInfo);
}

bool UIEquipSlot::CheckEquipType(const ItemBase& info) const {
    // Rings fit either ring slot and hand items either hand, so an item meant for the left hand is
    // accepted by the right. Other types must match exactly.
    return info.EquipedType == m_EquipType || (IsRingSlot(info.EquipedType) && IsRingSlot(m_EquipType)) ||
           (IsHandSlot(info.EquipedType) && IsHandSlot(m_EquipType));
}

bool UIEquipSlot::Assign(ItemPtr item) {
    // The type is checked before Unassign, so a refused item does not push out the one worn.
    if (!item || !CheckEquipType(*item)) return false;
    Unassign();
    SetIcon(ItemManager::Instance().LoadIconOnce(*item));
    m_ItemInfo = std::move(item);
    onAssign(*this);
    RefreshLook();
    return true;
}

void UIEquipSlot::Unassign() {
    UISlotBase::Unassign();
    m_ItemInfo = nullptr;
    RefreshLook();
    onUnassign(*this);
}

void UIEquipSlot::RefreshLook() {
    // Looked up once and kept, unlike the other marks. The background fills the slot only while no
    // item does.
    if (!BackgroundIcon) BackgroundIcon = Mark(*this, "ItemBackground");
    ShowIfPresent(BackgroundIcon, !m_ItemInfo);
    ShowRarity(Mark(*this, "Rarity"), m_ItemInfo.get());
    UpdateProtectImage();
    UpdateItemLevel();
}

void UIEquipSlot::UpdateItemLevel() {
    // There is no isLevelUpItem test as in UIItemSlot: whatever is worn shows its level.
    ShowLevel(Mark(*this, "Level"), m_ItemInfo.get());
}

void UIEquipSlot::UpdateProtectImage() {
    ShowIfPresent(Mark(*this, "ProtectItem"), m_ItemInfo && m_ItemInfo->bProtect);
}

void UIRelicSlot::OnTap() {
    if (!m_RelicInfo) return;
    const Ref<Inventory> inventory = Inventory::Instance();
    inventory->CloseItemInfoTooltip();
    inventory->OpenRelicTooltip(*m_RelicInfo);
}

bool UIRelicSlot::Assign(const RelicBase* relic) {
    if (!relic) return false;
    Unassign();
    SetIcon(relic->Icon);
    // The slot keeps the pointer and does not own the relic, which must outlive its stay here.
    // When nStack changes, UpdateStackInfo has to be called again.
    m_RelicInfo = relic;
    UpdateStackInfo();
    onAssign(*this);
    return true;
}

void UIRelicSlot::Unassign() {
    UISlotBase::Unassign();
    m_RelicInfo = nullptr;
    UpdateStackInfo();
    onUnassign(*this);
}

// Every kind has its slot from the start; it lights up with the first relic found.
void UIRelicSlot::UpdateStackInfo() {
    // A relic with nStack 0 is dimmed and reads "0", one with 3 is fully opaque and reads "3", and
    // a slot without a relic is dimmed with no text.
    ui::Rect::Of(GetEntity()).alpha = m_RelicInfo && m_RelicInfo->nStack > 0 ? 1 : kUnfoundRelicAlpha;
    ShowText(Mark(*this, "TextStack"), m_RelicInfo ? std::to_string(m_RelicInfo->nStack) : "");
}

}  // namespace ember
