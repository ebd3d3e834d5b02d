#include "content/game_scene/game_scene.h"
#include "content/items/item_cells.h"
#include "content/items/items_content.h"
#include "items/disassemble.h"
#include "items/inventory.h"

namespace ember {
namespace {

using namespace kit;

constexpr float kCell = 70;
constexpr int kListSlots = 55;

}  // namespace

Entity& AddDisassemblyPage(GameScene& scene, Inventory& inventory) {
    Entity& root = Area(scene.menu.inventory.body, "Disassemble").Hidden();
    auto& window = root.Add<Disassemble>();
    inventory.disassemble = window;

    auto& side = Row(root, "Side").Align(Anchor::Left).Fill();
    auto& panel = Panel(side, "Panel").Width(kEquipmentPanelWidth).Padding(20).Spacing(6);
    Heading(panel, "Bag_SelSell");
    auto& switches = Grid(panel, "Switches", {200, 48}, 2).Spacing(0);
    window.Toggle_Rare = Checkbox(switches, "Common_Rare").OnChange(window, &Disassemble::ToggleRare);
    window.Toggle_Epic = Checkbox(switches, "Common_Epic").OnChange(window, &Disassemble::ToggleEpic);
    window.Toggle_Legend = Checkbox(switches, "Common_Legendary").OnChange(window, &Disassemble::ToggleLegend);
    window.Toggle_Set = Checkbox(switches, "Common_Set").OnChange(window, &Disassemble::ToggleSet);
    window.ListView = ScrollGrid(panel, "List", Vec2(kCell));
    window.ItemGrid = window.ListView->Content();
    for (int i = 0; i < kListSlots; ++i) AddItemCell<UIDisaseembleSlot>(*window.ItemGrid, kCell);

    Entity& sale = AddSaleConfirmation(
        scene.menu.window, "ConfirmBulkSale", "Bag_AskSellAll",
        [list = Ref(window)] { return list ? list->ListedSalePrice() : SalePrice{}; },
        ui::Call(window, &Disassemble::ExcuteSell));
    Entity& breaking = AddConfirmation(scene.menu.window, "ConfirmDisassembly", "Bag_AskDisassemble", "Bag_Disassemble",
                                       ui::Call(window, &Disassemble::ExecuteDisassemble));
    auto& actions = ButtonRow(panel).Spacing(8);
    window.CancelButton = Button(actions, "Common_Cancel");
    ShowKey(*window.CancelButton, Key::Back);
    for (Entity* part : {&sale, &breaking, &root}) window.CancelButton->OnClick(*part, &Entity::SetActive, false);
    // Both ask first, the sale with its price; Del breaks things down, as it deletes the hero on the title.
    window.DisassembleButton = Button(actions, "Bag_Disassemble").OnClick(breaking, &Entity::SetActive, true);
    ShowKey(*window.DisassembleButton, Key::Delete);
    auto& sell = Button(actions, "Common_Sell", Style::Primary).OnClick(sale, &Entity::SetActive, true);
    window.SellButton = sell;
    ShowKey(sell, Key::Confirm);

    // The page comes up with the keys on Sell, which Enter presses; the arrows lead from there to the switches, the
    // list and the bag, whose items Enter puts on the list or takes off it. The bag stands beside the list here, so
    // its arrows go by where things stand: Left from a row's first item leads to the list beside it, not to the row
    // above. With nothing left to sell the keys go to Cancel, so that Enter pressed again after a sale closes the page
    // rather than flipping the first rarity switch and listing that rarity anew.
    KeyChoice(root).Add(root).Add(*inventory.ItemGrid).Add(scene.menu.inventory.body).start =
        [button = Ref(sell), cancel = window.CancelButton] {
            return button && button->interactable ? button.Get() : cancel.Get();
        };
    return root;
}

}  // namespace ember
