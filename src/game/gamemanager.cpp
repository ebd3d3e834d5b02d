/*
 * Sets up the game scene, starts its first level build and cleans up when the scene goes. OnCreate
 * finds the parts and fills the tables; OnStart then raises hero, porter, inventory, stats and
 * mercenaries in an order where later steps rely on earlier ones. The remaining methods serve play
 * in between: they replace the porter, redraw the totals, choose the music and leave for the
 * character selection. Player data comes from Record(), which the methods read afresh instead of
 * keeping a copy.
 */
#include "game/gamemanager.h"

#include "allies/mercenary.h"
#include "allies/porter_base.h"
#include "combat/object_pool.h"
#include "enemies/hero_and_dk_spawn.h"
#include "enemies/waypoint_generator.h"
#include "game/minimap/minimap_generator.h"
#include "game/pause.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "game/sound/ui_sound.h"
#include "game/text/localizer.h"
#include "hero/hero.h"
#include "items/eat_fotune_effect.h"
#include "items/inventory.h"
#include "items/stat_up_element.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/render/lighting.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"
#include "platform/ui/stick.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

// An unlisted type gives an empty template, which CreatePorter takes to mean that there is no
// porter.
Template PorterTemplate(int type) {
    if (type == _CharacterInfo::kBasicPorter) return LoadTemplate("Friend/Porter_Basic");
    if (type == _CharacterInfo::kUpgradedPorter) return LoadTemplate("Friend/Porter_Adv01");
    return {};
}

// One total may stand on several labels; they are set together so that they cannot disagree.
void ShowTotal(const std::vector<Ref<ui::Text>>& labels, int total) {
    for (const auto& label : labels) label->SetText(UI_EatFotuneEffect::GetThousandCommaText(total));
}

}  // namespace

Gamemanager::Gamemanager() = default;
Gamemanager::~Gamemanager() = default;

Ref<Gamemanager> Gamemanager::Instance() {
    return FindSingleton<Gamemanager>();
}

void Gamemanager::OnCreate() {
    WayGen = Sibling<WaypointGenerator>();
    heroAndDKSpawner = Sibling<HeroAndDKSpawn>();
    const Entity& scene = Scenes::MainRoot();
    // This and the lookups below are dereferenced unchecked, so the scene must hold entities with
    // these names and components.
    miniMap = scene.Find("MiniMap")->Get<MiniMapGenerator>();
    DummyAgent = scene.Find("DummyAgent")->Get<NavAgent>();
    const Entity& wallet = *Canvas_Overlay->Find("HealthBar/Fortune");
    UI_GoldEffect = wallet.Find("Gold")->Get<UI_EatFotuneEffect>();
    UI_GemEffect = wallet.Find("Gem")->Get<UI_EatFotuneEffect>();
    UI_RubyEffect = wallet.Find("Ruby")->Get<UI_EatFotuneEffect>();

    bChalangeMode = false;
    ObjectPool::Instance()->SetObjectsInGame();
    UpdateFotuneText();
    DrawXPBar(NeededXP());

    nBGMNumber = {7, 2, 5, 1, 6, 7, 7, 4, 3};
    nMapSeed = {491941952, 210525216, 1328333440, 214905632,  269869088,  1774351104, 344587808,
                626494528, 149753872, 332418848,  2087300608, 1084393856, 1217279872, 2142868480,
                354278944, 302538272, 1506356096, 1848576,    1658939392};
}

void Gamemanager::OnStart() {
    _CharacterInfo& record = Record();
    Localizer::Instance()->Localize_AllTexts();
    CreateHero();
    CreatePorter(record.nPorterType, false);
    Inventory::Instance()->Init();
    MyInfo::Instance().UpdateStat();  // A mercenary's health comes from the hero's, which is not saved.
    Mercenary::Instance()->Init();

    const auto hero = Hero::Instance();
    // The maxima are ready only after UpdateStat above. Health and its destination value are set
    // together, so the hero starts full with no change pending.
    record.stat.fCurHP = record.stat.fDestHP = record.stat.fMaxHP;
    record.stat.fCurMP = record.stat.fMaxMP;
    hero->UpdateHPBar();
    hero->UpdateMPBar();
    // A save may hold enough experience for a level, which can be taken only now that hero and inventory stand.
    AddXP(0);

    nInitpixelDragThreshold = _eventSystem->dragThreshold;
    Joystick_Fix();
    hero->Summon_Drone();

    // The cover goes up before Build, so that the level is not seen while it is put together.
    FadeImage->GetEntity().SetActive(true);
    FadeImage->color = kBlack;
    // The scene starts on nMaxFloor, whatever floor was current when the player left.
    record.nCurrentFloor = record.nMaxFloor;
    Build();
}

void Gamemanager::OnDestroy() {
    // The mesh is held by Navigation under this number, not by an entity of the scene, so it has
    // to be removed by hand.
    Navigation::RemoveMesh(MeshDataInstance);
    // The light outlives the scene, but the routine that would raise it again does not.
    if (lightBeforeDip) Global<Lighting>().ambient = *lightBeforeDip;
}

void Gamemanager::CreateHero() {
    const auto hero = Hero::Instance();
    hero->ChangeDress("basic");
    hero->CreateHero();
}

void Gamemanager::CreatePorter(int nType, bool bSpawn) {
    // Destroyed at once because the new porter takes the same name; with a delayed removal, a
    // lookup by name could find the old one.
    if (const auto previous = FindEntity("Porter")) previous->DestroyNow();
    const Template kind = PorterTemplate(nType);
    // The old porter is already gone here, so a type without a template amounts to dismissing it.
    if (!kind) return;

    porter = Instantiate(kind).SetName("Porter").Get<PorterBase>();
    // OnStart passes false, as no level has been built yet for the porter to stand in.
    if (bSpawn) porter->Warp(Hero::Instance()->GetAroundPoint(Hero::kPorterPoint));
    RefreshDropedItems();
}

void Gamemanager::Joystick_Fix() {
    joystick->SetFixed(Record().bJoystic_Fix);
}

void Gamemanager::UpdateFotuneText() {
    const _CharacterInfo& record = Record();
    ShowTotal(TextFotune_Gold, record.nMoney);
    ShowTotal(TextFotune_SpGem, record.nSP);
    ShowTotal(TextFotune_Ruby, record.nRuby);
}

void Gamemanager::StopMusic() {
    // Switches off every track, so the caller need not know which one is playing.
    for (const auto& track : FindEntity("SoundManager/BGM")->Children()) track->SetActive(false);
}

Entity& Gamemanager::FloorMusic() const {
    // The table turns the template index into a track number: index 1 gives 2, hence BGM_2. An
    // index past the table's nine entries throws.
    return *FindEntity("SoundManager/BGM")->Find("BGM_" + std::to_string(nBGMNumber.at(nSelectDungeonIndex)));
}

void Gamemanager::GoCharacterSelect() {
    StopMusic();
    SoundManager::Instance()->PauseEffectVolmue();
    StopUISound("Boss_Apear");
    Start(LeaveForCharacterSelect());
}

Routine Gamemanager::LeaveForCharacterSelect() {
    // Play resumes first so that a pause does not carry over into the next scene. The scene is
    // loaded only once the screen is covered, which hides the change.
    ResumePlay();
    co_await FadeIn();
    Scenes::Load("CharacterSelect");
}

}  // namespace ember
