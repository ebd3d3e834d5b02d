#pragma once

#include <string>

namespace ember {

// The record stores floors doubled; this is the number the player sees.
int CurrentLevel();

bool LevelWasPassed(int level);

// The first clear of a level is remembered in the preferences and reported; later ones change nothing.
void MarkLevelPassed(int level);

// Reports `event` ("EnterLevel", "FailLevel") for a level that was never passed.
void LogFirstAttempt(const std::string& event, int level);

void LogClick(const std::string& what);
void LogBuy(const std::string& what);

}  // namespace ember
