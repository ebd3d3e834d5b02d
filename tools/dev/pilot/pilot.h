#pragma once

#include <string>

#include "dev/pilot/hands.h"
#include "dev/pilot/steward.h"

namespace ember {

class Census;

struct Attempt {
    int level = 0;
    bool arena = false;
    bool cleared = false;
    int seconds = 0;
    int kills = 0;
    int deaths = 0;
    int potionsLeft = 0;
    int potionsDrunk = 0;
    int lowestHpPercent = 100;
    // In hundredths of the greatest health: all the blows taken, and what came back other than by a potion.
    float hurtPercent = 0;
    float regainedPercent = 0;
    // A floor's step bar: leaders placed, steps it needs, and the countdown's seconds when it first stood at
    // 80 % and 90 % and when the keeper was called (-1: never).
    int placed = 0;
    int steps = 0;
    int secondsAt80 = -1;
    int secondsAt90 = -1;
    int secondsAtKeeper = -1;
};

// Plays the game as a player must: it may read anything, but acts only through the stick and taps.
class Pilot {
public:
    Pilot(Driver& driver, eWeaponType heroClass, Habits habits = Habits::Sensible)
        : hands(driver), steward(hands, heroClass, habits), habits(habits) {}

    // Plays the level that has begun, until its result window is open or its death or time-out panel has no way on.
    Attempt PlayLevel();

    // Through the loading screen, or whatever lies before a level, until the hero can act.
    void Enter();
    // From the end of an attempt to the start of the next.
    void GoOn();
    void GoTo(int level);

    std::string shotFolder;  // empty: no pictures
    // Draws one frame of play in this many, as a window would all of them, for the drawing's own memory; 0 never.
    int drawEvery = 0;
    // Told what each drawn frame took; none: nobody.
    Census* census = nullptr;

private:
    bool TryRevival();
    void TakePortal();
    void Shoot(const std::string& moment);

    Hands hands;
    Steward steward;
    Habits habits;
    int shots = 0;
    long playedFrames = 0;
};

}  // namespace ember
