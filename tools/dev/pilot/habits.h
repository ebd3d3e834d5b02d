#pragma once

namespace ember {

// How well the pilot plays. The poorer players show that the game forgives, and that it also bites.
enum class Habits {
    Sensible,
    Stubborn,  // never changes gear
    Careful,   // nor dodges nor uses a skill, but drinks when hurt, buys potions when short and wears better drops
    Beginner,  // nor drinks
    Idle,      // walks up to the monsters and stands among them
};

}  // namespace ember
