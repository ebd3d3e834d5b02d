#pragma once

#include "content/game_scene/game_scene.h"

namespace ember {

class ChalangeMode;
class WaveMode;

// The parts of the game scene that belong to the level loop itself, one file each.

MenuPages AddMenuFrame(Entity& canvas, Gamemanager& manager);
Entity& AddLoadingScreen(Entity& canvas, Gamemanager& manager);
void AddPlayScreen(GameScene& scene, WaveMode& waveWindow, ChalangeMode& challengeWindow);
// Once every window over play is in place: the message log keeps below their panels.
void KeepMessageLogBelowWindows(GameScene& scene);
void AddCountdown(Entity& canvas, Gamemanager& manager);
void AddBanners(Entity& canvas, Gamemanager& manager);
void AddDialogs(GameScene& scene);
void AddResultWindows(GameScene& scene);
void AddLevelSelector(GameScene& scene);
WaveMode& AddWaveWindow(GameScene& scene);
ChalangeMode& AddChallengeWindow(GameScene& scene);
void RegisterLevelObjects();

}  // namespace ember
