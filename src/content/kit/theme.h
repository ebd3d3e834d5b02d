#pragma once

#include "platform/core/color.h"

// The interface's colours and measures. The panels and buttons themselves are drawn in
// assets/ui/sprites/.
namespace ember::kit {

inline constexpr Color kInk{0.92f, 0.89f, 0.83f, 1};
inline constexpr Color kMuted{0.63f, 0.65f, 0.70f, 1};
inline constexpr Color kGold{0.98f, 0.81f, 0.45f, 1};
inline constexpr Color kBronze{0.66f, 0.49f, 0.28f, 1};
inline constexpr Color kAccent{0.98f, 0.55f, 0.18f, 1};
inline constexpr Color kGood{0.52f, 0.88f, 0.45f, 1};
inline constexpr Color kBad{0.96f, 0.38f, 0.33f, 1};
inline constexpr Color kHealth{0.88f, 0.19f, 0.17f, 1};
inline constexpr Color kMana{0.22f, 0.50f, 0.98f, 1};
inline constexpr Color kGem{0.45f, 0.78f, 1.0f, 1};

// What a sum of gold, gems or rubies is written with, in thousands by commas; a text that shows one lists them in its
// `mayShow`, since the sum changes in play, after the loading screen painted it.
inline constexpr const char* kSumCharacters = "0123456789, ";

inline constexpr float kSmallFont = 16;
inline constexpr float kBodyFont = 20;
inline constexpr float kHeadingFont = 32;
inline constexpr float kButtonHeight = 56;
inline constexpr float kSlotSize = 72;
// A page that fills the screen is laid out for shapes from 4:3 to 21:9; on a taller or a wider screen it keeps the
// nearest of them, at the middle, rather than stretching its columns and leaving its buttons far from its choices.
inline constexpr Vec2 kLargestPage{1680, 960};
// The fewest units that such a page is laid out in, on a small screen that draws it larger (ReadablePages).
inline constexpr Vec2 kSmallestPage{1040, 720};
// Pixels a unit below which a window smaller than the screen swells, as far as the screen holds it, and a page that
// fills it is laid out in fewer units, so that their text reads at 12 pixels or more: the design has 1280 x 720 units,
// a window 640 x 360 pixels only half one.
inline constexpr float kReadableDensity = 0.75f;
// The play screen's canvases on a tall screen, one that holds 1280 units upright: they are laid out in no fewer than
// 960 units across, drawn at up to kReadableDensity, and what stands between the top corners goes this far down,
// below the hero's bars and purse. A landscape screen keeps the design's layout.
inline constexpr Vec2 kSmallestPlayScreen{960, 1280};
inline constexpr float kBelowTopCorners = 132;
// Pixels a unit below which a key's cap swells about its middle, so that its 13-unit letter reads at 10 pixels.
inline constexpr float kLegibleCap = 10.0f / 13;

// The `order` of each overlay canvas.
inline constexpr int kHudOrder = 0;
inline constexpr int kMenuOrder = 10;
inline constexpr int kWindowOrder = 20;
inline constexpr int kTutorialOrder = 30;
inline constexpr int kNoticeOrder = 40;
inline constexpr int kKeyMarkOrder = 45;  // over every window that the keys can choose in
inline constexpr int kFadeOrder = 50;

}  // namespace ember::kit
