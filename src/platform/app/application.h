#pragma once

#include <functional>
#include <string>

namespace ember {

struct ApplicationSetup {
    std::string title;
    std::string icon;  // A texture's name.
    std::string dataFolder;
    bool fullscreen = false;
    // Called once in the new world, to register content and load the first scene.
    std::function<void()> begin;
    // The window was closed or the process told to end: the last chance to save.
    std::function<void()> interrupted;
};

// Runs a world in a real window, on the system's clock, until it quits.
// What keeps it from starting is thrown as one line for the player.
void RunApplication(const ApplicationSetup& setup);

}  // namespace ember
