/*
 * Moves the player from one level to another: onward, into a challenge, back to retry, or into the
 * arena. The public calls update the record and mode at once and then start a routine that does
 * the rest. Each routine covers the screen before it clears the defeat, changes the party and
 * builds, so none of this is seen. FadeOut is not called here; _LoadEndAndContinue uncovers the
 * play screen.
 */
#include "allies/friend_base.h"
#include "allies/mercenary.h"
#include "combat/post_effect_grayscale.h"
#include "game/cover_fade.h"
#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "game/top_camera.h"
#include "hero/hero.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"

namespace ember {
namespace {

constexpr float kGlideSeconds = 1.25f;

}  // namespace

void Gamemanager::BuildNextLevel() {
    _CharacterInfo& record = Record();
    // The record counts two floors for each level, as BuildChallenge shows: level 3 is stored as
    // 6, and the next one as 8.
    record.nCurrentFloor += 2;
    record.nMaxFloor = std::max(record.nMaxFloor, record.nCurrentFloor);
    MyInfo::Instance().Save_currentCharInfo();
    bChalangeMode = false;
    ForgetDungeon();
    Start(cBuildLevelWithExitPortal());
}

void Gamemanager::BuildChallenge(int nFloor) {
    Record().nCurrentFloor = 2 * nFloor;
    bChalangeMode = true;
    ForgetDungeon();
    Start(cBuildLevelWithExitPortal());
}

void Gamemanager::BuildCurrentLevel() {
    LogFirstAttempt("FailLevel", CurrentLevel());
    // Leaving a failed challenge returns the player to the deepest floor reached, since
    // BuildChallenge overwrote nCurrentFloor.
    if (bChalangeMode) Record().nCurrentFloor = Record().nMaxFloor;
    bChalangeMode = false;
    ForgetDungeon();
    Start(cBuildCurrentLevel());
}

// Unlike BuildCurrentLevel, this keeps the challenge and the dungeon's name; the routine resets
// only the seed.
void Gamemanager::reBuildCurrentLevel() {
    LogFirstAttempt("FailLevel", CurrentLevel());
    Start(cBuildCurrentLevel());
}

void Gamemanager::BuildWaveMode() {
    // An arena run begun in a challenge ends the challenge, as the level selector does: its clear must not count as
    // the challenge's, and its loot is that of the deepest level reached.
    if (bChalangeMode) Record().nCurrentFloor = Record().nMaxFloor;
    bChalangeMode = false;
    currentGameMode = GameMode_Wave;
    Start(cBuildWaveMode());
}

void Gamemanager::BuildNextWaveLevel() {
    _CharacterInfo& record = Record();
    record.nCurrentWave += 1;
    record.nMaxWave = std::max(record.nMaxWave, record.nCurrentWave);
    MyInfo::Instance().Save_currentCharInfo();
    BuildWaveMode();
}

void Gamemanager::RetryLevel() {
    bWaveRun ? BuildWaveMode() : reBuildCurrentLevel();
}

int Gamemanager::GetLevelByWaveLevel(int nWaveLevel) {
    // The division is on integers and drops its remainder: wave 5 gives 25 / 10 + 100 = 102, and
    // wave 10 gives 10 + 200 = 210.
    return nWaveLevel * nWaveLevel / 10 + 20 * nWaveLevel;
}

Routine Gamemanager::FadeIn() {
    dungeonTimer->HideTimer();
    co_await DrawCover(FadeImage);
    co_await NextFrame();
}

Routine Gamemanager::FadeOut() {
    co_await ClearCover(FadeImage, FadeClock::Real);
    co_await NextFrame();
    FadeImage->GetEntity().SetActive(false);
}

Routine Gamemanager::cBuildLevel() {
    co_await FadeIn();
    Build();
    co_await NextFrame();
}

Routine Gamemanager::cBuildLevelWithExitPortal() {
    const auto portal = FindEntity("ExitPortal");
    const auto camera = FindEntity("Camera")->Get<TopCamera>();
    // The camera glides to the portal only when going on from a level that has one. BuildChallenge
    // sets its flag before starting this routine, so a challenge skips the glide and its 1.25
    // seconds.
    if (portal && !bChalangeMode) {
        camera->GoingTarget(portal->Position());
        co_await Seconds(kGlideSeconds);
    } else {
        camera->NoneTarget();
    }
    co_await FadeIn();
    ClearDefeat();
    EndWaveRun();
    Build();
    camera->PlayerTarget();
}

Routine Gamemanager::cBuildCurrentLevel() {
    co_await FadeIn();
    ClearDefeat();
    EndWaveRun();
    curDungeonSeed = 0;
    Build();
}

Routine Gamemanager::cBuildWaveMode() {
    co_await FadeIn();
    ClearDefeat();
    // A run that follows another still has the last one's party, which goes before the new arena
    // loads.
    DismissWaveParty();
    bWaveRun = true;
    bStartGame = false;
    nGoldInDungeon = 0;
    nSPInDungeon = 0;
    Hero::Instance()->ResetData();
    FindEntity("MiniMap")->Find("WaveMode")->SetActive(true);
    co_await Start(LoadWaveLevel());
}

// Drops both name and seed, so the next build is not tied to the dungeon just left.
void Gamemanager::ForgetDungeon() {
    curDungeonName.clear();
    curDungeonSeed = 0;
}

// However the last level ended, the next one starts in colour, with its play screen and a living hero.
void Gamemanager::ClearDefeat() {
    closeDiePanel();
    Camera::Main()->Sibling<PostEffect_Grayscale>()->SetEnabled(false);
    ShowPlayInterface(true);
    const auto hero = Hero::Instance();
    if (hero->bDie) hero->RevivalImmediate();
}

void Gamemanager::DismissWaveParty() {
    // Destroyed at once, because the next line finds the dismissed members by their references
    // having gone empty.
    for (const auto& member : FindEntity("WaveFriends")->Children()) member->DestroyNow();
    std::erase_if(listFriend, [](const Ref<FriendBase>& member) { return !member; });
}

// The dungeon party must be back before the build places it beside the hero.
void Gamemanager::EndWaveRun() {
    // The flag makes this harmless after an ordinary level, whose party is left as it is and not
    // created a second time.
    if (!bWaveRun) return;
    bWaveRun = false;
    DismissWaveParty();
    Mercenary::Instance()->RecreateMerc();
}

}  // namespace ember
