#include "items/treasure_box.h"

#include "combat/hit_effect_pool.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "items/fortune_spray.h"
#include "items/item_manager.h"
#include "items/item_widgets.h"
#include "items/loot_table.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/entity.h"
#include "services/reward_ads_helper.h"

namespace ember {
namespace {

constexpr int kGemRainRolls = 30;
constexpr int kMostWavePicks = 25;

}  // namespace

void TreasureBox::OnStart() {
    SetLoot();
    if (AsksFirst()) {
        UI_ChestMenu =
            Gamemanager::Instance()->Canvas_Overlay->Find(boxType == Box_Large ? "LargeChestMenu" : "EpicChestMenu");
    }
    // The level's lamps paint their light into the mesh.
    for (const auto& renderer : Renderers) renderer->OwnMesh();
}

// The chest's template decides the figures that its row of the loot table keeps.
void TreasureBox::SetLoot() {
    static constexpr std::array<std::string_view, 5> kRows{"SmallChest", "MediumChest", "LargeChest", "EpicChest",
                                                           "WaveChest"};
    static constexpr std::array<int, 4> kRolls{2, 4, 2, 5};
    const auto box = static_cast<size_t>(boxType);
    TC = LootOf(kRows.at(box), TC);
    nNumTCPick = boxType == Box_Wave ? std::min(8 + Record().nCurrentFloor / 10, kMostWavePicks) : kRolls.at(box);
}

void TreasureBox::OnTriggerEnter(Collider&) {
    if (isOpen) return;
    if (AsksFirst())
        ShowIfPresent(UI_ChestMenu, true);
    else
        Open();
}

void TreasureBox::OnTriggerExit(Collider&) {
    if (!isOpen) HideMenu();
}

void TreasureBox::Open() {
    if (isOpen) return;
    // A chest that appears around the hero is touched before its first update.
    SetLoot();
    Close();
    Sibling<Animator>()->Play("open");
    SoundManager::Instance()->PlaySound("Chest_Open");
    ShowIfPresent(Effect_Open, true);
    Start(DropItem());
    if (AsksFirst()) Start(DropFortune());
}

Routine TreasureBox::Open2() {
    co_await Seconds(0.5f);
    Open();
}

void TreasureBox::Close() {
    isOpen = true;
    ShowIfPresent(Effect_Aura, false);
    HideMenu();
}

void TreasureBox::HideMenu() {
    ShowIfPresent(UI_ChestMenu, false);
}

void TreasureBox::ViewVideo() {
    RewardAdsHelper::Instance()->ShowTreasureBoxAD(*this);
}

// Each piece is thrown a little farther than the last.
Routine TreasureBox::DropItem() {
    float force = boxType == Box_Wave || boxType == Box_Epic ? 1.5f : 1;
    for (int pick = 0; pick < nNumTCPick; ++pick) {
        co_await Seconds(0.2f);
        if (pick == 0) ShowIfPresent(Sound_Open, true);
        force += 0.055f;
        const ItemPtr loot = ItemManager::Instance().RandomGenerateItem(TC);
        if (loot && IsFortune(loot->ItemType))
            Start(DropFortune(loot));
        else
            ItemManager::Drop(loot, Position(), force);
    }
}

Routine TreasureBox::DropFortune(ItemPtr fortune) {
    constexpr int kPlainBound = 6;  // one more than the most pieces, before the experience relics
    const int bound = FortuneBound(*fortune, kPlainBound);
    return SprayFortune(std::move(fortune), bound, 0.15f, GetEntity());
}

// The gem rain: of its rolls, only gems fall.
Routine TreasureBox::DropFortune() {
    for (int roll = 0; roll < kGemRainRolls; ++roll) {
        co_await Seconds(boxType == Box_Wave ? 0.2f : 0.1f);
        const ItemPtr money = ItemManager::Instance().RandomGenerateItem({.Gold = 100});
        if (money->ItemType == eItemType_Gem) Start(DropFortune(money));
    }
}

void TreasureBox::Hit() {
    SoundManager::Instance()->PlaySound("Chest_Hit");
    HitEffectPool::Instance()->Play_HitEffect(HitEffectType::HitType_Fire, *HitPosition, true);
    Start(Shake());
}

// By offsets, so that shakes that overlap still leave the chest where it stood.
Routine TreasureBox::Shake() {
    dir = Normalized(Vec3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)});
    const Vec3 offset = dir * 0.15f;
    GetEntity().Move(offset);
    co_await Seconds(0.04f);
    GetEntity().Move(-offset);
}

}  // namespace ember
