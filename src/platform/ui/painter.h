#pragma once

namespace ember {
class Display;
}

namespace ember::ui {

// Makes the display draw the running world's interface over every frame.
void PaintInterfaceOn(Display& display);

}  // namespace ember::ui
