#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_mode.h"
#include "game/gamemanager_parts.h"
#include "platform/core/color.h"
#include "platform/core/curve.h"
#include "platform/scene/component.h"

namespace ember {

// The controller of the game scene: it owns the current level and the interface parts that the rest of the game
// reaches through it. It does no per-frame work. Each group of operations below names the file that holds it.
class Gamemanager : public Component {
public:
    static constexpr int kLevelSeconds = 300;

    Gamemanager();
    ~Gamemanager() override;

    static Ref<Gamemanager> Instance();

    // gamemanager.cpp
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void CreateHero();
    void CreatePorter(int nType, bool bSpawn);
    void Joystick_Fix();
    void UpdateFotuneText();
    void StopMusic();
    // The chosen dungeon's track, which plays from the floor's title on.
    Entity& FloorMusic() const;
    void GoCharacterSelect();

    // gamemanager_experience.cpp
    void AddXP(float fRatio);
    void AddUniqueItemXP(const std::shared_ptr<ItemBase>& item, int xp);
    void LevelUPItem(const std::shared_ptr<ItemBase>& item, int nNeedXp);
    Routine LevelUP(int nNeedXp);
    // A level set outright: the hero, the party and the skills take it at once, without the celebration.
    void TakeGivenLevel();
    // With `titleKey`, the toast's title follows a change of language.
    void ShowScrollStatUp(const std::string& strTitle, bool bIncrease, const Decimal& nNumber,
                          const char* titleKey = nullptr);
    Routine ScrollStatUpRoutine();

    // gamemanager_travel.cpp: the ways from one level to another.
    void BuildNextLevel();
    void BuildChallenge(int nFloor);
    void BuildCurrentLevel();
    void reBuildCurrentLevel();
    void BuildWaveMode();
    void BuildNextWaveLevel();
    void RetryLevel();  // the same arena in a wave run, else the same floor
    static int GetLevelByWaveLevel(int nWaveLevel);
    Routine FadeIn();  // covers the screen; both fades run on real time
    Routine FadeOut();
    Routine cBuildLevel();

    // gamemanager_level.cpp: a level from its continue button to its result.
    void LoadEndAndContinue();
    void IncreaseStepBar();
    void DungeonKeeper_Gen();
    void WaveSpawn();
    void Black_Light();
    void EnterExitPortal();  // opens the result window that fits the run
    void OpenLevelResultWindow();
    void CloseLevelResultWindow();

    // gamemanager_revival.cpp
    void TimeFail();
    void RecoveryMercDieHP();
    void UseRevivalStone();
    void ShowRivivalAD();
    void ShowRivivalADCall(bool result);
    void RevivalHero();
    void closeDiePanel();
    bool DefeatShows() const;
    void ContinueExplore();
    int numDropFortune() const;

    // gamemanager_menus.cpp
    void OpenGuardianMenu(GuardianMenu& guard);
    void CloseGuardianMenu();
    void EnchantSuccess(bool bWeapon);
    void OpenMenuWindow();
    void CloseMenuWindow();
    void OpenLevelSelector();
    void CreateSkillWindow();
    void ReserveChangeWeapon(int nreserveWeapon);
    void ChangeWeapon();
    void ReleaseControls();  // lets go of the stick and of every held action button

    // gamemanager_loot.cpp
    void AddDropItem(DropItemDisable& d);
    void SortColliDropedItem(DropItemDisable& d);
    void RemoveTooltip(DropItemDisable& d);
    // The item in reach whose plate stands largest, which is the one the player sees marked; the focus passes to a
    // newcomer at once, but its plate takes a moment to grow past the old one's.
    Ref<DropItemDisable> ShownDropItem(const Ref<DropItemDisable>& focus) const;
    void InitDropedItem(DropItemDisable& d);
    void RefreshDropedItems();  // applies the loot filter and the porter's kind to what lies in the level

    // gamemanager_services.cpp
    void FreeGoldAd_Button(Entity& go);
    void FreeGoldAd_ButtonCall(bool result);
    void ClickBuyBoostPack();
    void ShowBoostAD();
    void _ShowBoostADCall(bool result);
    void SaveCloudGame();
    void LoadCloudGame();
    static void LoadSaveDelegate();
    static void SaveQuitDelegate();
    void GetLeatherList();
    void OpenQuitDialog();
    void QuitGame();
    void SaveQuitGame();
    void CancelQuitGame();

    // gamemanager_build*.cpp and gamemanager_teardown.cpp
    void Build();
    Routine RebuildDungeonLevel();
    Routine LoadWaveLevel();
    void DestroyDungeon();
    void DestroyOldEnemies();
    void DestoryLevelData();
    Routine DestroyData();
    void BuildNavigationMesh();
    static void AddNavigationSrc(Entity& trans, std::vector<NavSource>& source);
    static void _AddNavigationSrc(Entity& trans, std::vector<NavSource>& source);  // its mesh, not its collider
    void newColor(Entity& obj);
    void CombineMesh(const std::string& strNodeName, int gridSize, bool bMinimap);

    // Which level this is.
    GameMode currentGameMode = GameMode_Floor;
    bool bChalangeMode = false;
    bool bWaveRun = false;  // an arena chosen in the wave window, as opposed to every fifth level
    bool bStartGame = false;
    bool bClickBuyBoostPack = false;
    int nSelectDungeonIndex = 0;
    std::string curDungeonName;        // empty: the next build chooses a template
    std::uint32_t curDungeonSeed = 0;  // 0: the next build derives the seed from the level
    std::string currentWaveSceneNamae;

    // Tables.
    std::vector<std::string> DungeonResource;
    std::vector<std::string> DungeonName;
    std::vector<std::string> WaveSceneNames;
    std::array<std::uint32_t, 19> nMapSeed{};  // levels 2 to 20
    std::array<int, 9> nBGMNumber{};           // by template index
    Curve ChangeMonAttByLevelCurve;
    Curve ItemRarityByFloor_Curve;
    Curve AttackSpeedByLevel_Curve;

    // What the current level holds.
    Ref<Dungeon> dungeon;
    Ref<EnemySpawner> enemySpawner;
    Ref<WaypointGenerator> WayGen;
    Ref<HeroAndDKSpawn> heroAndDKSpawner;
    Ref<MiniMapGenerator> miniMap;
    Ref<NavAgent> DummyAgent;
    int MeshDataInstance = 0;
    Color AmbientColor;
    std::vector<Ref<VertexColor_PointLight>> pointlight;
    std::vector<Ref<Collider>> TempColliders;
    std::vector<Ref<FriendBase>> listFriend;
    Ref<PorterBase> porter;
    Ref<GuardianMenu> guardian;
    std::vector<Ref<DropItemDisable>> DropItems;
    std::vector<Ref<FotuneEffectDisable>> DropFotunes;
    std::vector<std::shared_ptr<ItemBase>> delayDropItems;
    std::vector<Ref<DropItemDisable>> ColliDropedItem;
    std::vector<Ref<DropItemDisable>> RemovingToolTip;
    bool SortTooltipRoutine = false;
    int nGoldInDungeon = 0;
    int nSPInDungeon = 0;

    // The play screen.
    Ref<Entity> Canvas_Overlay;
    Ref<Entity> Canvas_World;
    Ref<ui::Stick> joystick;
    ui::Interface* _eventSystem = nullptr;  // the world's, so it outlives the scene
    int nInitpixelDragThreshold = 0;
    Ref<DungeonTimer> dungeonTimer;
    Ref<StepBar> stepBar;
    Ref<Entity> NextLevelButton;
    Ref<Entity> RootModeButton;
    Ref<Entity> ChalangeModeButton;
    Ref<ui::Button> ButtonLevelSelector;
    Ref<ui::Image> fillXP;
    Ref<ui::Text> stringXP;
    Ref<UI_EatFotuneEffect> UI_GoldEffect;
    Ref<UI_EatFotuneEffect> UI_GemEffect;
    Ref<UI_EatFotuneEffect> UI_RubyEffect;
    std::vector<Ref<ui::Text>> TextFotune_Gold;
    std::vector<Ref<ui::Text>> TextFotune_SpGem;
    std::vector<Ref<ui::Text>> TextFotune_Ruby;
    Ref<MiniMapEnemyDots> minimapEnemy;
    Ref<MiniMapEnemyDots> WaveExitPortalMinimap;
    Ref<Entity> minimapPlayerMask;
    Ref<Entity> minimapUI;
    Ref<ui::Text> minimapFloorInfo;

    // Banners and toasts.
    Ref<Title> title;
    Ref<ui::Tween> DKAppearText;
    Ref<ui::Tween> WaveText;
    Ref<ui::Tween> Lv5Open, Lv10Open, Lv15Open, Lv20Open;
    Ref<ScrollStatUpDisable> scrollStatUp;
    std::vector<StatUpElement> scroll_StatUps;
    bool bShowScrollStatUp = false;

    // The loading screen.
    Ref<ui::Image> FadeImage;
    Ref<Entity> LoadingRoot;
    Ref<ui::Image> loadingAmountImage;
    Ref<ui::Text> loadingTitle;
    Ref<LocalizedLabel> loadingHint;
    Ref<ui::Text> loadingText;
    Ref<Entity> LoadingContinueBtn;

    // Windows.
    Ref<UIMessageBox> MessageBox;
    Ref<LevelResultWindow> FloorlevelResultWindow;
    Ref<LevelWaveResultWindow> WavelevelResultWindow;
    Ref<Entity> levelSelector;
    Ref<Entity> quitDialog;
    Ref<Entity> menuWindow;
    std::vector<Ref<Entity>> HideObjects;  // hidden while the menu is open
    Ref<Entity> guardianMenu;
    Ref<Entity> FreeGoldAd_ButtonObject;
    Ref<UI_RandomBox> UI_randBox;
    Ref<UI_RubybyAds> UI_rubyBox;
    Ref<UI_GoldbyAds> UI_goldBox;

private:
    Routine LeaveForCharacterSelect();
    static int NeededXP();
    void DrawXPBar(int need);
    Routine UnlockSkills();
    bool AlarmShows() const;

    Routine cBuildLevelWithExitPortal();
    Routine cBuildCurrentLevel();
    Routine cBuildWaveMode();
    void ForgetDungeon();
    void ClearDefeat();

    void DismissWaveParty();
    void EndWaveRun();

    Routine _LoadEndAndContinue();
    Routine TitleTween();
    void BeginPlay();
    Routine DKGen();
    Routine ShowKeeperBar(Ref<EnemyBase> keeper);
    Routine DKGen_Light();
    Routine _WaveSpawn();
    void RetireHero();

    void ShowPlayInterface(bool shown);
    Routine cSortTooltip();
    bool SaveBeforeLeaving();
    bool toldQuitUnsaved = false;  // since the quit dialog opened

    std::optional<Color> lightBeforeDip;  // set while the light dips

    Routine BeginLoading();
    void CreateDungeon();
    void ChooseDungeon(int level);
    std::uint32_t ChooseSeed(int level);
    static void ScaleLevel(Vec3 scale);
    Routine WalkFloor();
    bool FloorIsConnected();
    void TryAnotherFloor();
    void PopulateFloor();
    Routine CallBossAtOnce(Ref<Dungeon> floor);
    void PaintAmbient(const char* rootName);
    void BakeLights();
    void RetireTempColliders();
    void StopAllies();
    void EndAlarms();
    void GatherParty();
    Routine AwaitContinue();
    void ShowProgress(float fill, const char* stepKey);
    void NameLevelOnMinimap(const std::string& nameKey);

    int nFailedBuilds = 0;  // layouts of this level that failed the path test
};

}  // namespace ember
