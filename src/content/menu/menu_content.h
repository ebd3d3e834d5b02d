#pragma once

namespace ember {

struct GameScene;

// Registers the template "SkillWindow/PaladinSkill".
void RegisterSkillPage();
void AddSkillPage(GameScene& scene);
// The menu's options page: loot filters, sound, language, the cloud copy and coupons.
void AddOptionsPage(GameScene& scene);
// After the play screen, whose stick it needs.
void AddTutorials(GameScene& scene);

}  // namespace ember
