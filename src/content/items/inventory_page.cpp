#include "content/allies/allies_content.h"
#include "content/game_scene/game_scene.h"
#include "content/items/item_cells.h"
#include "content/items/items_content.h"
#include "items/inventory.h"
#include "items/ui_inventory.h"

namespace ember {
namespace {

using namespace kit;

constexpr float kCell = 76;
constexpr int kBagSlots = 55;
constexpr int kCostumeSlots = 24;
constexpr int kRelicSlots = 7;

// A grid that its tab shows.
Entity& AddShelf(Entity& panel, ui::Toggle& tab, std::string name, float cell = kCell) {
    auto& view = ScrollGrid(panel, std::move(name), Vec2(cell));
    tab.Shows(view);
    return view.Content();
}

void FillBag(Entity& grid, Inventory& inventory) {
    inventory.ItemGrid = grid;
    for (int i = 0; i < kBagSlots; ++i) {
        auto& slot = AddItemCell<UIItemSlot>(grid, kCell);
        slot.m_SlotGroup = UIItemSlot_Group::Inventory;
        slot.m_ID = i;
        slot.GetEntity().SetActive(i < Inventory::kBaseSlots);
    }
    inventory.expandButton =
        IconButton(grid, "Expand", "plus", kCell).OnClick(inventory, &Inventory::BuyInventory).GetEntity();
}

ui::Control* FirstNewItem(Entity& grid) {
    for (const Ref<Entity>& cell : grid.Children()) {
        const Ref<UIItemSlot> slot = cell->Get<UIItemSlot>();
        if (cell->IsActiveSelf() && slot && slot->m_ItemInfo && slot->m_ItemInfo->bNew && !slot->m_ItemInfo->bEquip)
            return slot.Get();
    }
    return nullptr;
}

void FillRelics(Entity& grid, Inventory& inventory) {
    inventory.RelicGrid = grid;
    for (int i = 0; i < kRelicSlots; ++i) {
        auto& slot = Slot<UIRelicSlot>(grid, "Slot", 2 * kCell);
        RarityFrame(slot, "Frame").Tint({1, 0.15f, 0}).GetEntity().SetActive(true);
        AddCornerText(slot, "TextStack", Anchor::BottomRight).Font(26).At(Anchor::BottomRight, {-12, 6});
    }
}

}  // namespace

void AddInventoryPage(GameScene& scene, Inventory& inventory) {
    Entity& page = scene.menu.inventory.body;
    page.Add<UI_Inventory>();
    auto& panels = Row(page, "Panels").Spacing(12).Fill();
    AddEquipmentPanel(panels, inventory);
    auto& panel = Panel(panels, "Bag").Padding(20).Spacing(8).Grow();

    auto& tabs = ButtonRow(panel).Named("Tabs").Spacing(6).Height(48);
    auto& bagTab = Tab(tabs, "Bag_Equipment", "breastplate:steel").Height(48);
    Entity& bag = AddShelf(panel, bagTab, "Items");
    FillBag(bag, inventory);
    inventory.AvatarGrid = AddShelf(panel, Tab(tabs, "Bag_Costume", "domino-mask:shadow").Height(48), "Costumes");
    for (int i = 0; i < kCostumeSlots; ++i) AddItemCell<UIItemSlot>(*inventory.AvatarGrid, kCell);
    Entity& relics = AddShelf(panel, Tab(tabs, "Relic", "glowing-artifact:fire").Height(48), "Relics", 2 * kCell);
    FillRelics(relics, inventory);
    // The keys start on what the bag holds, on the first new item where there is one, so that Enter opens what was
    // just picked up rather than a worn piece whose window offers "Take off"; the side pages for selling and the
    // porter come up over the doll. The shelves' tabs are a row of their own, so that Right goes on to the next tab
    // rather than down to a nearer cell of the shelf.
    KeyChoice(page)
        .AddRows(bag)
        .AddRows(*inventory.AvatarGrid)
        .AddRows(relics)
        .AddTabs(tabs)
        .AddRows(tabs)
        .Add(page)
        .start = [grid = Ref(bag)]() { return grid ? FirstNewItem(*grid) : nullptr; };

    Entity& disassembly = AddDisassemblyPage(scene, inventory);
    auto& actions = ButtonRow(panel);
    Button(actions, "Bag_Sort").OnClick(inventory, &Inventory::SortInven);
    // Close shuts whichever side page is open.
    Button(actions, "Bag_SelSell").OnClick(inventory, &Inventory::Close).OnClick(disassembly, &Entity::SetActive, true);
    Button(actions, "OpenPorter")
        .OnClick(inventory, &Inventory::Close)
        .OnClick(AddPorterPage(scene, inventory), &Entity::SetActive, true);
    bagTab.Shows(actions).SetOn(true);
    inventory.MenuTab = scene.menu.inventory.tab;
    inventory.ItemsTab = bagTab;

    AddInventoryTooltips(scene.menu.window, inventory);
}

}  // namespace ember
