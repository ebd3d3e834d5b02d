#pragma once

namespace ember {

class Driver;
class Hands;

// Whether a level runs and nothing covers it.
bool HeroCanAct();

// Taps a tutorial, a notice or any other window that has stopped play away. False when there is none.
bool DismissWindow(Hands& hands);

// Taps through the logo, creation, start, loading and tutorials, whichever lie ahead, until the hero can act.
// With `takeFreeBoost`, watches the video that the loading screen offers for a boost. Throws when that takes more than
// a minute.
void EnterLevel(Driver& driver, bool takeFreeBoost = false);

}  // namespace ember
