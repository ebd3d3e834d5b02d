/*
 * Carries one item from its throw to the moment it leaves the level. Drop pushes the body upwards,
 * the fixed update steers it back to walkable ground, and the first touch of ground or stairs
 * calls Land, which freezes the body and widens its collider into a trigger. From then on bDropEnd
 * is true, and trigger contacts decide whether the item is sold, taken at once or handed to
 * Gamemanager. Taking, selling and timing out end in Leave, while a full bag sends the item back
 * into flight through InitRigidbody.
 */
#include "items/drop_item_disable.h"

#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "game/text/localization_text.h"
#include "items/drop_look.h"
#include "items/fotune_effect_disable.h"
#include "items/inventory.h"
#include "items/item_rules.h"
#include "platform/core/draw.h"
#include "platform/core/random.h"
#include "platform/modelling/model.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"
#include "ui/windows/message_line.h"

// The flight, the landing and the pick-up. The plate, the focus and the beams are in drop_item_display.cpp.
namespace ember {
namespace {

constexpr float kReachPerBodySize = 5;
constexpr float kStrayDistance = 0.15f;
constexpr float kReturnSpeed = 1.2f;

// Nearly straight up, leaning eight ways.
const Vec3 DirForce[] = {
    {0.12f, 1, -0.15f}, {0, 1, 0.15f}, {0.15f, 1, 0.15f},   {-0.15f, 1, 0},
    {-0.15f, 1, 0.15f}, {0.15f, 1, 0}, {-0.15f, 1, -0.15f}, {0, 1, -0.15f},
};

bool IsPorter(const Collider& other) {
    return other.GetEntity().IsOnLayer("Water");
}

void DropMoney(const ItemPtr& money, Vec3 position, int size) {
    const Ref<FotuneEffectDisable> pickUp = FotuneEffectDisable::Take(money, position);
    pickUp->BigSize(size);
    pickUp->Flip();
}

}  // namespace

// The collider's size is kept here because Land multiplies it, and InitRigidbody needs the
// original for the next flight.
void DropItemDisable::OnCreate() {
    rg = Sibling<Body>();
    ItemColl = Sibling<BoxCollider>();
    ItemCollOrgSize = ItemColl->Size();
}

void DropItemDisable::OnEnable() {
    bHide = bRefusedOnTouch = false;
    HideEffect();
    InitRigidbody();
}

void DropItemDisable::OnDisable() {
    StopZoom();
    DisableToolTip();
}

// Reverses what Land did to the layer, the collider and the body, so an item can be thrown again.
// The collider is also switched on, since the display code may have switched it off.
void DropItemDisable::InitRigidbody() {
    bDropEnd = false;
    GetEntity().SetLayer("DropItem");
    ItemColl->SetSize(ItemCollOrgSize);
    ItemColl->SetTrigger(false).SetEnabled(true);
    rg->SetKinematic(false);
    rg->SetGravity(true);
    rg->WakeUp();
}

// Needs a real item, since its look is read at once. The height of the throw is stored for the
// walkable-ground search and for Bounce.
void DropItemDisable::Drop(ItemPtr itemdata, Ref<Pool> dropsound, bool bTorque, float fDropForce) {
    Item = std::move(itemdata);
    orgPostionY = Position().y;
    sound = dropsound;
    const Model& look = LoadModel(DropLookOf(*Item).model);
    Sibling<MeshRenderer>()->mesh = look.mesh;
    Sibling<MeshRenderer>()->coarse = look.coarse;

    // A drop force of 1 gives 500, varied by up to a tenth either way, so between 450 and 550.
    const float force = 500 * fDropForce;
    const float variation = Random::Range(-0.1f * force, 0.1f * force);
    rg->AddForce(Normalized(DrawFrom(DirForce)) * (force + variation));
    if (bTorque) rg->AddTorque(Vec3{Random::Value(), Random::Range(0.0f, 0.5f), Random::Value()} * 1000.0f);
    SoundManager::Instance()->PlaySound("Item_Drop");
}

// A hard throw clears any wall, so an item that strays from where the hero can walk is turned back.
void DropItemDisable::OnFixedUpdate() {
    if (bDropEnd) return;
    // The search uses the item's present x and z but a height just below the throw, so the arc
    // doesn't affect it. Without a result the item flies on untouched.
    const std::optional<Vec3> walkable = Navigation::Sample({Position().x, orgPostionY - 1, Position().z}, 4);
    const Vec3 back = walkable ? Flat(*walkable - Position()) : kZero;
    // Only the sideways speed is replaced; the vertical part is kept so that the item goes on
    // rising or falling.
    if (Length(back) > kStrayDistance) rg->SetVelocity(Normalized(back) * kReturnSpeed + kUp * rg->Velocity().y);
}

void DropItemDisable::OnCollisionEnter(const Collision& collision) {
    const Entity& surface = collision.other.GetEntity();
    if (!bDropEnd && (surface.IsOnLayer("Ground") || surface.IsOnLayer("Stair"))) Land(collision.point.y);
}

void DropItemDisable::Land(float groundHeight) {
    if (sound) sound->Take(kZero);
    rg->Sleep();
    rg->SetKinematic(true);
    rg->SetGravity(false);
    bDropEnd = true;

    // It stops at its first touch, in mid-tumble, so it is laid down properly.
    Entity& self = GetEntity();
    self.SetPosition({Position().x, groundHeight, Position().z});
    // Only the turn about the vertical axis survives from the tumble.
    self.SetRotation(Euler(0, ToEuler(self.Rotation()).y, 0));
    self.SetLayer("PlayerOnly");
    ItemColl->SetTrigger(true);
    ItemColl->SetSize(ItemCollOrgSize * kReachPerBodySize);
    Gamemanager::Instance()->InitDropedItem(*this);
    Start(DrawTooltip());
}

// The porter sells only what the loot filter hides, and only when upgraded. Anyone else gets only
// what is shown: taken at once if the record says so, otherwise sorted among the touched items.
void DropItemDisable::OnTriggerEnter(Collider& other) {
    if (!bDropEnd) return;
    const bool shown = CheckItemNameVisable();
    if (IsPorter(other)) {
        if (Record().nPorterType == _CharacterInfo::kUpgradedPorter && !shown) SellItem();
    } else if (shown) {
        // Without the refusal flag a full bag would make the item hop, land on the hero and be
        // refused over and over.
        if (CheckAutoEatItem() && !bRefusedOnTouch)
            EatItem();
        else
            Gamemanager::Instance()->SortColliDropedItem(*this);
    }
}

void DropItemDisable::OnTriggerExit(Collider& other) {
    // An exit during a bounce is ignored, so the refusal outlasts the flight that it caused.
    if (!bDropEnd || IsPorter(other)) return;
    bRefusedOnTouch = false;
    Gamemanager::Instance()->RemoveTooltip(*this);
}

// Relics are taken on touch whatever their rarity; a rarity without a switch of its own waits for
// the button.
bool DropItemDisable::CheckAutoEatItem() const {
    if (!Item) return false;
    if (Item->eRelicType != eItemRelicPropertyType_NONE) return true;
    const _CharacterInfo& record = Record();
    switch (Item->Rarity) {
        case eRarity_Normal: return record.bAutoEat_NormalItem;
        case eRarity_Rare: return record.bAutoEat_RareItem;
        case eRarity_Epic: return record.bAutoEat_EpicItem;
        case eRarity_Unique: return record.bAutoEat_UniqueItem;
        case eRarity_Set: return record.bAutoEat_SetItem;
        default: return false;
    }
}

// An inactive entity has already left the level, so a second call must not add the item again.
void DropItemDisable::EatItem() {
    if (!GetEntity().IsActive()) return;
    Item->bNew = true;
    const Ref<Inventory> inventory = Inventory::Instance();
    if (!inventory->AddItem(Item, true)) return Bounce();
    inventory->ShowScrollItem(Item);
    // The kind's sound of its landing, so that taking it is heard as well as seen.
    if (sound) sound->Take(kZero);
    // Leave keeps Item, so its rarity can still be read for the save, which is made only from epic
    // upwards.
    Leave();
    if (Item->Rarity >= eRarity_Epic) MyInfo::Instance().Save_currentCharInfo();
}

// The bag is full: the item hops out of the hero's hands and lands again, to lie there with its name.
void DropItemDisable::Bounce() {
    bRefusedOnTouch = true;
    MessageLine::Instance()->AddMessage([] { return LocalizationText::GetText("Game_InvenFull"); }, 0);
    SoundManager::Instance()->PlaySound("Item_Drop");
    LoseDisplay();
    // Lifted back to the height of its throw, the item has room to fall and touch the ground
    // again. InitRigidbody then ends the kinematic state before the forces are applied.
    GetEntity().SetPosition({Position().x, orgPostionY, Position().z});
    InitRigidbody();
    rg->AddForce(kUp * 300.0f);
    rg->AddTorque(Vec3{Random::Value(), Random::Value(), Random::Value()} * 500.0f);
}

void DropItemDisable::SellItem() {
    const eRarity rarity = Item->Rarity;
    // An item without rarity is priced as a normal one.
    const SalePrice price = SalePriceOf(rarity == eRarity_NONE ? eRarity_Normal : rarity);
    const int coinSize = rarity == eRarity_Normal || rarity == eRarity_Rare ? 0 : rarity == eRarity_Epic ? 1 : 2;
    const Vec3 above = Position() + kUp * 1.5f;
    DropMoney(std::make_shared<Item_Gold>(price.gold), above, coinSize);
    if (price.gems > 0) DropMoney(std::make_shared<Item_Gem>(price.gems, false), above, 2);
    Leave();
}

Routine DropItemDisable::DisablebyTime() {
    co_await Seconds(DisableTime);
    Leave();
}

// The display goes first, while the item is still active, and the item is taken off Gamemanager's
// list before its entity is switched off.
void DropItemDisable::Leave() {
    LoseDisplay();
    std::erase(Gamemanager::Instance()->DropItems, Ref(this));
    GetEntity().SetActive(false);
}

}  // namespace ember
