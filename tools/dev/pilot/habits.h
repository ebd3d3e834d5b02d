#pragma once

namespace ember {

// How well the pilot plays. The poorer players show that the game forgives, and that it also bites.
enum class Habits {
    Sensible,
    Stubborn,  // never changes gear
    Beginner,  // nor dodges, drinks or uses a skill
    Idle,      // walks up to the monsters and stands among them
};

}  // namespace ember
