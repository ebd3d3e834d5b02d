#include <algorithm>
#include <optional>

#include "allies/open_merc_window.h"
#include "content/game_scene/game_scene.h"
#include "content/items/items_content.h"
#include "content/kit/kit.h"
#include "content/kit/legible.h"
#include "game/gamemanager.h"
#include "items/inventory.h"
#include "items/open_item_window.h"
#include "items/toasts.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"
#include "ui/windows/level_result_window.h"
#include "ui/windows/level_wave_result_window.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

using namespace kit;

constexpr float kTabSize = 56;

// A greyed tab alone would not say why: its padlock answers the tab's tap and key with what opens the class, and
// carries the key's cap meanwhile.
Ref<Entity> AddLock(Entity& cell, int number, Key key) {
    auto& lock = Area(cell, "Locked");
    lock.Fill();
    Icon(lock, "padlock:#c9ccd6", 24).At(Anchor::TopRight, {-3, -3});
    ShowKey(Tappable(lock.GetEntity()).OnClick([number] { WeaponTab::TellWhatOpens(number); }), key);
    return lock.GetEntity();
}

WeaponTab::Tab AddWeaponTab(Entity& row, std::string name, Sprite emptyPicture, Gamemanager& manager, int number,
                            Key key) {
    auto& cell = Picture(row, std::move(name), "slot", Vec2(kTabSize)).Blocking();
    const WeaponTab::Tab tab{
        .button = Tappable(cell).OnClick(manager, &Gamemanager::ReserveChangeWeapon, number),
        .icon = Picture(cell, "Icon", "").Fill(7).Hidden(),
        .rarity = RarityFrame(cell, "Rarity").Tint(kBlack),
        .basic = Icon(cell, std::move(emptyPicture), 34).Named("Basic").Tint(kMuted.WithAlpha(0.4f)).GetEntity(),
        .active = Picture(cell, "Active", "slot-selected").Fill().Hidden().GetEntity(),
        .disabled = Picture(cell, "Disabled", "slot").Fill().Tint(kBlack.WithAlpha(0.6f)).Hidden().GetEntity(),
        .locked = AddLock(cell, number, key),
    };
    tab.rarity->GetEntity().SetActive(true);
    tab.button->interactable = false;
    ShowKey(*tab.button, key);
    return tab;
}

// The menu and the door to the next level cover play and fill the screen, tabs, titles and buttons included, and the
// defeat window's buttons and the floor's result window stand where the toasts do: no toast may lie over them. While
// one of them shows the toasts run their course unseen, on the real clock as ever, and are back over play once it has
// gone; what was obtained meanwhile the menu tells itself (the wallet, the bag's new items). Only the level-up's gains
// are told nowhere else: a level gained at a keeper's fall folded up under the result window and the door after it,
// so that toast waits under those two and shows its gain once play is back.
// The windows that present goods come over play too, when a purchase is credited in a level; under them the toasts
// wait, as they would lie over the window's OK button, and what was obtained is told once the window has closed.
// The portal's button stands below the toasts at the bottom of the play screen: while it shows, the toasts all rise
// by the same height, so that they stay in their order and clear of its top by a good finger's width.
class ClearOfTheControls : public Component {
public:
    ClearOfTheControls(GameScene& scene, float height, bool waits)
        : manager(scene.manager), menu(scene.menu.window), height(height), waits(waits) {}

    void OnEnable() override { Place(); }
    void OnLateUpdate() override { Place(); }

private:
    static constexpr float kLowestToast = 120;
    static constexpr float kClearance = 36;

    void Place() {
        if (!defeat && manager->Canvas_Overlay) defeat = manager->Canvas_Overlay->Find("Die");
        const auto shows = [](const Ref<Entity>& cover) { return cover && cover->IsActive(); };
        const auto shown = [](const auto& window) { return window && window->GetEntity().IsActive(); };
        const bool result = shown(manager->FloorlevelResultWindow) || shown(manager->WavelevelResultWindow);
        const Ref<UIMessageBox>& box = manager->MessageBox;
        const bool presenting = box && (shown(box->openItemWindow) || shown(box->openMercWindow));
        const bool covered = result || presenting || shows(menu) || shows(manager->LoadingRoot) || shows(defeat);
        GetEntity().Get<Toast>()->held = presenting || (waits && (result || shows(manager->LoadingRoot)));
        if (covered != hiddenByCover) {
            hiddenByCover = covered;
            ui::Rect::Of(GetEntity()).alpha = covered ? 0 : 1;
        }
        float lift = 0;
        if (const Ref<Entity>& portal = manager->NextLevelButton; portal && portal->IsActive()) {
            // Measured on the screen: the button is the play screen's, which a tall screen lays out otherwise.
            const Ref<ui::Canvas> canvas = GetEntity().GetInParents<ui::Canvas>();
            const Vec2 screen = Global<Screen>().Size();
            if (const std::optional<ui::Box> box = ui::Rect::Of(*portal).ScreenBox(); box && canvas) {
                const float top = (screen.y - box->min.y) / canvas->Scale(screen);
                lift = std::max(0.0f, top + kClearance - kLowestToast);
            }
        }
        GetEntity().SetLocalPosition({0, height + lift, 0});
    }

    Ref<Gamemanager> manager;
    Ref<Entity> menu, defeat;
    float height;
    bool waits;  // under the result window and the door, instead of running its course unseen
    std::optional<bool> hiddenByCover;
};

// A plate as wide as its content, `height` above the bottom of the screen. Its content goes into the toast's row
// "Content", which the plate cuts off at its edge while it unrolls and folds up.
template <class ToastType>
ToastType& AddToast(GameScene& scene, std::string name, float height, float seconds, bool waits = false) {
    auto& plate = Row(scene.status, std::move(name)).Padding({8, 7, 20, 7}).At(Anchor::Bottom, {0, height}).Hidden();
    Background(plate, "card");
    plate.GetRect().clips = plate.GetRect().keptAsPicture = true;
    auto& toast = plate.GetEntity().Add<ToastType>();
    toast.content = Row(plate, "Content").Spacing(10).GetEntity();
    plate.GetEntity().Add<ClearOfTheControls>(scene, height, waits);
    toast.DisableTime = seconds;
    // Unrolls over the whole of its opening, quickly at first and settling past its size near the end: a plate that is
    // full a few frames in reads as popping up at a low frame rate, beside windows that ease in.
    toast.ShowScaleCurve = Curve({{0, 0}, {0.15f, 0.3f}, {0.45f, 0.82f}, {0.8f, 1.03f}, {1, 1}}, Curve::Shape::Smooth);
    toast.HideScaleCurve = Curve({{0, 1}, {0.3f, 1.1f}, {1, 0}}, Curve::Shape::Smooth);
    return toast;
}

}  // namespace

void AddWeaponTabs(GameScene& scene, Inventory& inventory) {
    auto& row = Row(scene.hud, "WeaponTabs").Spacing(6).At(Anchor::TopRight, {-14, -298});
    row.GetRect().keptAsPicture = true;
    inventory.weaponTab.MeleeTab = AddWeaponTab(row, "Melee", "broadsword", scene.manager, 0, Key::Melee);
    inventory.weaponTab.GunTab = AddWeaponTab(row, "Gun", "revolver", scene.manager, 1, Key::Gun);
    inventory.weaponTab.MagicTab = AddWeaponTab(row, "Magic", "wizard-staff", scene.manager, 2, Key::Magic);
}

void AddToasts(GameScene& scene, Inventory& inventory) {
    auto& obtained = AddToast<ScrollItemDisable>(scene, "ScrollItem", 120, 1.2f);
    auto& cell = Picture(*obtained.content, "Cell", "slot", Vec2(44));
    obtained.rarity = Picture(cell, "Rarity", "slot-frame").Fill();
    obtained.icon = Picture(cell, "Icon", "").Fill(6);
    obtained.Stack = HudValue(cell, "Stack").Font(14).OneLine().At(Anchor::BottomRight, {-3, 0});
    obtained.ItemName = KeptLegible(HudValue(*obtained.content, "Name")).Font(22).OneLine();
    inventory.scrollItem = obtained;

    auto& grown = AddToast<ScrollLevelUPItemDisable>(scene, "ScrollLevelUPItem", 186, 1.6f);
    grown.icon = Picture(*grown.content, "Icon", "", Vec2(36));
    Label(*grown.content, "Bag_ItemLevelUp").Face(Typeface::Bold).Tint(kGold).OneLine();
    inventory.scrollLevelUPItem = grown;

    auto& gain = AddToast<ScrollStatUpDisable>(scene, "ScrollStatUp", 244, 1.4f, true);
    Icon(*gain.content, "upgrade:emerald", 30);
    gain.ScrollText = HudValue(*gain.content, "Text").Font(22).OneLine();
    gain.Score_Up = scene.root.AddChild("Score_Up").Add<SoundSource>("Score_Up");
    gain.Score_Up->playOnEnable = false;
    scene.manager.scrollStatUp = gain;
}

}  // namespace ember
