#pragma once

#include "platform/ui/forward.h"

// Everything the controller refers to, by name only: nearly every file of the game includes gamemanager.h.

namespace ember {

class Collider;
class Decimal;
class Dungeon;
class NavAgent;
struct NavSource;

class DropItemDisable;
class DungeonTimer;
class EnemyBase;
class EnemySpawner;
class FotuneEffectDisable;
class FriendBase;
class GuardianMenu;
class HeroAndDKSpawn;
class ItemBase;
class LevelResultWindow;
class LevelWaveResultWindow;
class LocalizedLabel;
class MiniMapEnemyDots;
class MiniMapGenerator;
class PorterBase;
class ScrollStatUpDisable;
class StepBar;
class Title;
class UIMessageBox;
class UI_EatFotuneEffect;
class UI_GoldbyAds;
class UI_RandomBox;
class UI_RubybyAds;
class VertexColor_PointLight;
class WaypointGenerator;
struct StatUpElement;

}  // namespace ember
