#pragma once

// The toolkit's widgets by name only, for the game's headers that hold references to them and would rather not
// pull in their definitions.
namespace ember::ui {
class Button;
class Canvas;
class Control;
class Image;
class Interface;
class KeyPlayer;
class RawImage;
class ScrollView;
class Slider;
class Stick;
class Text;
class TextField;
class Toggle;
class Tween;
}  // namespace ember::ui
