#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/math.h"
#include "platform/render/bitmap.h"

namespace ember {

// Its text is one line for the player.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class SmoothEdges { WithHardware, Always, Never };

// The threads of a software rasteriser: `LP_NUM_THREADS`, else one for each core the process may run on.
int RasteriserThreads();

struct DisplaySettings {
    std::string title;
    std::string icon;  // a texture's name
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // No window and no X server: pictures are only read back.
    bool offscreen = false;
    SmoothEdges smoothEdges = SmoothEdges::WithHardware;
};

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    // Parts of the above.
    int characterTriangles = 0;
    int effectTriangles = 0;
    // Meshes that took point lights, and the lights that the main camera saw.
    int litMeshes = 0;
    int lights = 0;
    // Sent to the driver in this frame.
    long uploadedBytes = 0;
    // Textures that the meshes' draws bound in place of another.
    int textureChanges = 0;
    // Of the window's resolution, at which the world was drawn.
    float worldScale = 1;
    // How long the last frame finished took to draw, as the resolution's scale judged it.
    float drawnMs = 0;
};

// The window, or its off-screen stand-in, and its OpenGL ES 3 context. One at a time; it may outlive worlds.
// It leaves the window's events to the input layer.
class Display {
public:
    // Throws DisplayError.
    explicit Display(const DisplaySettings& settings);
    ~Display();

    static Display* Current();

    // `paint` draws over every frame, with the picture's framebuffer and viewport set and depth test and culling off.
    // `prepare` sends what the overlay needs before the world is drawn, since a texture changed or drawn after the
    // world's draws would wait until their pixels are done; where the world's picture is copied to the window, which
    // waits for them anyway, it runs after the world is sent and before the copy. Either may leave any other GL state
    // behind.
    struct Overlay {
        std::function<void(Vec2 pixelSize)> prepare;
        std::function<void(Vec2 pixelSize)> paint;
    };
    void SetOverlay(Overlay overlay);

    // Copies the window's size to Global<Screen>(). Call it before input and layout.
    void UpdateScreen();
    // Draws the running world's cameras and the overlay.
    void Draw();
    // Draws as Draw does but, on a software rasteriser, leaves the copy to the window, which waits for the frame's
    // pixels, to Present, so that the game may do other work while the rasteriser fills them. Only what reads no
    // texture or buffer that the frame uses may come between, or the driver waits as the copy would. A graphics card's
    // frame is shown at once.
    void Send();
    // Shows the frame drawn or sent last, if it has not been shown, and waits for the next one's turn.
    void Present();
    // Waits until the frame has really been drawn, for timing.
    void Finish();

    // Draws a frame and reads it back.
    Bitmap Capture();
    // Reads back the frame drawn or shown last.
    Bitmap Shown();
    bool SaveScreenshot(const std::filesystem::path& file);

    Vec2 PixelSize() const;
    // Minimised, or hidden by the desktop: nothing drawn would be seen. Never so off-screen.
    bool Unseen() const;
    // The keyboard's input goes to this window. Always so off-screen.
    bool HasFocus() const;
    // Pixels per unit of the window's coordinates, in which the mouse reports: above 1 on dense screens.
    float PixelDensity() const;
    // Off-screen only.
    void Resize(int width, int height);
    void SetSmoothEdges(SmoothEdges smoothEdges);
    // Lets a software rasteriser that falls behind draw the world at a lower resolution. Off by default, so that a
    // picture does not depend on the machine's speed.
    void SetResolutionScaling(bool on);
    // Draws the world at this share of the resolution from now on, however quick the frames are; 0 undoes it.
    void FixWorldScale(float scale);
    DrawStats LastFrame() const;

private:
    void Paint();

    struct State;
    std::unique_ptr<State> state;
};

}  // namespace ember
