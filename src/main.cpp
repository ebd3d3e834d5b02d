/*
 * Fills in the application's setup, lets the command line override parts of it, and runs it. The
 * callbacks are only stored here. An exception on the way is told to the player and ends the
 * program with code 1.
 */
#include <CLI/CLI.hpp>

#include "build_settings.h"
#include "content/content.h"
#include "game/gamemanager.h"
#include "platform/app/application.h"
#include "platform/app/refusal.h"
#include "platform/scene/scenes.h"
#include "platform/storage/data_folder.h"

int main(int argc, char** argv) {
    using namespace ember;
    ApplicationSetup setup{.title = "Emberdelve", .icon = "icon"};
    setup.begin = [] {
        RegisterContent();
        Scenes::Load(kFirstScene);
    };
    // Before the game scene, every change is saved as it is made.
    setup.interrupted = [] {
        if (const auto game = Gamemanager::Instance()) game->QuitGame();
    };

    CLI::App app("Emberdelve: an action RPG of endless dungeons.", "emberdelve");
    app.failure_message(CLI::FailureMessage::help);
    app.set_version_flag("--version", std::string("Emberdelve ") + kVersion);
    app.add_flag("--fullscreen", setup.fullscreen, "Fill the screen");
    app.add_option("--save-dir", setup.dataFolder, "Where the save lives (default: $XDG_DATA_HOME/emberdelve)")
        ->type_name("DIR");
    // Returns from main on a bad option, and also after --help or --version.
    CLI11_PARSE(app, argc, argv);

    try {
        // After parsing, so that the default is sought only when no folder was given, and inside
        // the try, so that a failure to find it is told too.
        if (setup.dataFolder.empty()) setup.dataFolder = DefaultDataFolder();
        RunApplication(setup);
    } catch (const std::exception& error) {
        TellWhyItCannotStart(error.what());
        return 1;
    }
}
