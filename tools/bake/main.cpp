// Renders what is too slow to make at start-up. The build runs it:
//     emberdelve-bake sounds
//     emberdelve-bake icon
//     emberdelve-bake music NAME SOUND_FONT

#include <filesystem>

#include "platform/audio/recipe.h"
#include "platform/audio/score.h"
#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/render/texture_recipe.h"

namespace {

using namespace ember;

// Takes a name without its extension and encodes the samples as WAV. The folder is made first
// because names such as music/NAME carry a subfolder.
void Write(const std::string& bakedName, const Samples& samples) {
    const std::filesystem::path path = BakedPath(bakedName + ".wav");
    std::filesystem::create_directories(path.parent_path());
    if (const std::error_code error = ReplaceFile(path, EncodeWav(samples))) throw std::system_error(error, path);
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name is dropped. The whole list is compared below, so "sounds" with a
    // further word falls through to the usage message.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments == std::vector<std::string>{"sounds"}) {
            for (const auto& [name, recipe] : Recipes()) Write("sounds/" + name, Synthesise(recipe));
        } else if (arguments == std::vector<std::string>{"icon"}) {
            TextureRecipe("icon").Paint().SavePng(BakedPath("emberdelve.png"));
        } else if (arguments.size() == 3 && arguments[0] == "music") {
            // One name serves both ends: for "theme", music/theme.json is read and music/theme.wav
            // is written.
            const std::string name = "music/" + arguments[1];
            Write(name, Perform(Score::Read(LoadAsset(name + ".json")), arguments[2]));
        } else {
            Log::Error("usage: emberdelve-bake sounds | icon | music NAME SOUND_FONT");
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    // A usage mistake and a caught exception are both logged as errors, so either ends with status
    // 1 and the build can tell.
    return Log::ErrorCount() > 0;
}
