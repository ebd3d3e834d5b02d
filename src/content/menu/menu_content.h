#pragma once

namespace ember {

struct GameScene;

// Registers the template "SkillWindow/PaladinSkill".
void RegisterSkillPage();
void AddSkillPage(GameScene& scene);
// After the play screen, whose stick it needs.
void AddTutorials(GameScene& scene);

}  // namespace ember
