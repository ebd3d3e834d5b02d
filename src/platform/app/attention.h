#pragma once

namespace ember {

// Whether the player has left the game: its window minimised or hidden, or another window given the keyboard. A phone
// stops a game that goes out of sight or under another app's window, and so does this one while the player is away.
class Attention {
public:
    bool Away(bool unseen, bool focused) {
        // A window manager may open the window without the keyboard: the game waits only once it has had it.
        hadFocus = hadFocus || focused;
        return unseen || (hadFocus && !focused);
    }

private:
    bool hadFocus = false;
};

}  // namespace ember
