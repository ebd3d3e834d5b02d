#include "items/ui_inventory.h"

#include "items/inventory.h"

namespace ember {

void UI_Inventory::OnEnable() { Inventory::Instance()->Open(); }

void UI_Inventory::OnDisable() {
    if (const Ref<Inventory> inventory = Inventory::Instance()) inventory->Close();
}

}  // namespace ember
