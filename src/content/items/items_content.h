#pragma once

namespace ember {

class Entity;
class Inventory;
struct GameScene;

// The templates of drops, coins, name plates, chests and weapons.
void RegisterItems();

// The inventory with its page, the weapon tabs, toasts, boosts and item windows. Comes after the message box.
void AddItemsToGameScene(GameScene& scene);

// The parts of the two above.
void RegisterDrops();
void RegisterChests();
void AddInventoryPage(GameScene& scene, Inventory& inventory);
void AddEquipmentPanel(Entity& page, Inventory& inventory);
// Hidden; it covers the equipment panel.
Entity& AddDisassemblyPage(GameScene& scene, Inventory& inventory);
void AddInventoryTooltips(Entity& menuWindow, Inventory& inventory);
void AddNewItemWindow(GameScene& scene);
void AddWeaponTabs(GameScene& scene, Inventory& inventory);
void AddToasts(GameScene& scene, Inventory& inventory);
void AddBoosts(GameScene& scene);
void AddChestMenus(GameScene& scene);
void AddAltarMenu(GameScene& scene);

}  // namespace ember
