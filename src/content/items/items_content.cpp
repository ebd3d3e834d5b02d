/*
 * Registers the templates for drops, chests and weapons, and builds the item side of a game scene.
 * One Inventory is made under the scene's root and handed to the builders that need it.
 */
#include "content/items/items_content.h"

#include "content/game_scene/game_scene.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "items/inventory.h"
#include "items/item_db.h"
#include "platform/audio/sound_source.h"
#include "platform/core/assets.h"
#include "platform/modelling/model.h"
#include "platform/scene/entity.h"
#include "platform/scene/template.h"
#include "ui/windows/message_box.h"

namespace ember {

void RegisterItems() {
    RegisterDrops();
    RegisterChests();
    for (const std::string& name : ListAssets("models/weapons")) {
        // The lambda keeps its own copy of the name, as the loop's string is gone once registering
        // ends.
        RegisterTemplate(kWeaponTemplateFolder + name, [name](Entity& weapon) {
            AttachModel(weapon, "weapons/" + name);
            if (name.starts_with("dual")) weapon.Add<SoundSource>("Swing").playOnEnable = false;
            if (name.starts_with("twohand")) weapon.Add<SoundSource>("Swing_Heavy").playOnEnable = false;
        });
    }
}

void AddItemsToGameScene(GameScene& scene) {
    auto& inventory = scene.root.AddChild("Inventory").Add<Inventory>();
    AddInventoryPage(scene, inventory);
    AddWeaponTabs(scene, inventory);
    AddToasts(scene, inventory);
    AddNewItemWindow(scene);
    AddBoosts(scene);
    AddChestMenus(scene);
    AddAltarMenu(scene);
    // The capture takes the box as it is now, so MessageBox must be set before this runs; a null
    // box shows no notice.
    MyInfo::Instance().onSaveFailed = [box = scene.manager.MessageBox] {
        if (box) box->Open_Notice("Notice", "Message_SaveWriteFail");
    };
}

}  // namespace ember
