#pragma once

#include <string>
#include <vector>

namespace ember {

class Entity;

// Controls bound to nothing, unknown sprites and unknown text keys, in hidden objects too.
std::vector<std::string> WiringFaults(Entity& root);

// Of what is on screen now: missing texts, glyphs and sprites.
std::vector<std::string> ContentFaults();

// Of the controls on screen now, greyed ones too: two of one window whose labels read alike but come from different
// texts, such as a tab and a button of the page below it.
std::vector<std::string> NameClashes();

// Of the controls that a finger can reach now: those that the keys cannot, since they answer no key shown on a chip
// and the arrows do not choose them, and two that answer one key.
std::vector<std::string> KeyFaults();

// Of what is on screen now on the overlays: each text's path and its letters' height in pixels, as drawn.
struct TextSize {
    std::string path;
    std::string text;
    float pixels = 0;
};
std::vector<TextSize> TextSizes();

// Of what is on screen now: what hangs out of its row, column or the screen, and text shrunk beyond reading.
std::vector<std::string> LayoutFaults();

}  // namespace ember
