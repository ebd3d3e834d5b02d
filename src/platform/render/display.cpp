#include "platform/render/display.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

#include "platform/render/camera.h"
#include "platform/render/frame_painter.h"
#include "platform/render/resolution_scale.h"
#include "platform/render/texture_recipe.h"
#include "platform/render/window_place.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSmoothSamples = 4;
// Measured with 8 threads: 1000 left the rasteriser's threads waiting on one another; 6000 to 16000 took a quarter
// off the frame of a crowded arena, 10000 a little more than the others.
constexpr int kSoftwareTrianglesPerFlush = 10000;
constexpr int kUsualRefreshRate = 60;
// The screen is updated twice a frame: this gives the window manager about three seconds.
constexpr int kFrameLooks = 400;

}  // namespace

int RasteriserThreads() {
    // The cores this process may run on, as the driver counts them: a game held to four of a machine's cores would
    // otherwise scale its pictures on a thread for every core and crowd out the rasteriser's and the sound's.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    long threads =
        sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : std::thread::hardware_concurrency();
    if (const char* told = std::getenv("LP_NUM_THREADS")) threads = std::strtol(told, nullptr, 10);
    return static_cast<int>(std::clamp(threads, 1L, 64L));
}

namespace {

// Scaling a world drawn smaller up to the window on a software rasteriser, reckoned as 2 ms of processor time at
// 1280 x 720 shared among the rasteriser's threads. The game's own filter costs about that in all: its read and
// sending back take the drawing thread 0.3 to 0.8 ms, the filtering is shared. The plain copy at full size costs next
// to nothing.
float CopyCostMs(int width, int height) {
    constexpr float kMsPerPixel = 2.0f / (1280 * 720);
    return kMsPerPixel * static_cast<float>(width) * static_cast<float>(height) /
           static_cast<float>(RasteriserThreads());
}

// Process-wide because a GL context is.
Display* current = nullptr;

[[noreturn]] void Fail(std::string_view what) {
    throw DisplayError(fmt::format("{} ({})", what, SDL_GetError()));
}

struct VideoSystem {
    explicit VideoSystem(bool offscreen) {
        // Mesa's software rasteriser takes and frees large blocks every frame; giving them back to the system each
        // time makes it three times slower.
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        mallopt(M_TOP_PAD, 64 << 20);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // Left to itself SDL falls back on a driver without a screen, and the game would run unseen.
        // Wayland is tried only where it runs, since its library prints a complaint of its own.
        const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : drivers,
                                offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    }
    // A hint outlives the video system, and the offscreen one outranks any asked for later: left in place, every
    // window the process opens after an offscreen display would be drawn unseen too.
    ~VideoSystem() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
};

// The part of the first screen that windows may cover, less the desktop's panels.
std::optional<ScreenBox> UsableScreen() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || screen.w <= 0 || screen.h <= 0) return std::nullopt;
    return ScreenBox{screen.x, screen.y, screen.w, screen.h};
}

// On a screen smaller than the window asked for, the window would open past its edges, with the corners of the picture
// out of sight; there it opens as large as fits, of the same shape.
SDL_Point WindowSize(const DisplaySettings& settings) {
    const std::optional<ScreenBox> screen = settings.offscreen ? std::nullopt : UsableScreen();
    if (!screen) return {settings.width, settings.height};
    const ScreenBox inside = PlaceWindow(*screen, settings.width, settings.height);
    return {inside.width, inside.height};
}

// The window manager's title bar and edges are known only a few frames after the window is shown, and never without a
// window manager. On a screen little larger than the window they pushed the bottom of the picture, the experience bar
// and the loading screen's last line, off it. True once the frame is known.
bool KeepFrameOnScreen(SDL_Window* window, SDL_Point asked) {
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return false;
    if (frame.top == 0 && frame.left == 0 && frame.bottom == 0 && frame.right == 0) return false;
    const std::optional<ScreenBox> screen = UsableScreen();
    if (!screen) return true;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (const auto inside = RefitWindow(*screen, width, height, asked.x, asked.y, frame)) {
        SDL_SetWindowSize(window, inside->width, inside->height);
        SDL_SetWindowPosition(window, inside->x, inside->y);
    }
    return true;
}

struct WindowKind {
    bool depthAndStencil;
    bool hidden;
};

SDL_Window* OpenWindow(const DisplaySettings& settings, WindowKind kind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kind.depthAndStencil ? 24 : 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (kind.hidden) flags |= SDL_WINDOW_HIDDEN;
    const SDL_Point size = WindowSize(settings);
    const auto open = [&](int stencilBits) {
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencilBits);
        return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags);
    };
    // The stencil keeps shadows off the characters' feet; a screen that has none still shows the game.
    SDL_Window* window = open(kind.depthAndStencil ? 8 : 0);
    if (!window && kind.depthAndStencil) window = open(0);
    if (!window) Fail("Cannot open a window with OpenGL ES 3.0");
    return window;
}

struct GraphicsContext {
    explicit GraphicsContext(SDL_Window* window) : handle(SDL_GL_CreateContext(window)) {
        if (!handle) Fail("The graphics driver does not offer OpenGL ES 3.0");
        gl::ContextCreated();
    }
    ~GraphicsContext() {
        gl::ContextDestroyed();
        SDL_GL_DeleteContext(handle);
    }
    SDL_GLContext handle;
};

void SetIcon(SDL_Window* window, std::string_view textureName) {
    Bitmap icon = TextureRecipe(textureName).Paint();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

bool DrawsInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != name.npos; });
}

}  // namespace

// A software rasteriser fills the world's copy and the interface far quicker into a picture without depth and stencil,
// so there the window has none and the world is drawn into a picture of its own. Which driver answers is known only
// once a context is made, so the first window stays hidden until it is known to be the right one.
struct Surface {
    explicit Surface(const DisplaySettings& settings)
        : window(OpenWindow(settings, {.depthAndStencil = true, .hidden = !settings.offscreen}), SDL_DestroyWindow) {
        context.emplace(window.get());
        software = DrawsInSoftware();
        if (settings.offscreen) return;
        if (software) {
            context.reset();
            window.reset(OpenWindow(settings, {.depthAndStencil = false, .hidden = false}));
            context.emplace(window.get());
        } else {
            SDL_ShowWindow(window.get());
        }
    }

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::optional<GraphicsContext> context;
    bool software = false;
};

struct Display::State {
    explicit State(const DisplaySettings& settings) : video(settings.offscreen), surface(settings) {
        painter.outputHasDepth = !surface.software;
        if (surface.software) painter.ScaleUpOnProcessor(RasteriserThreads());
    }

    VideoSystem video;
    Surface surface;
    SDL_Window* window() const { return surface.window.get(); }
    FramePainter painter;
    TexturePtr offscreenPicture;
    Overlay overlay;
    Clock::time_point nextFrame;
    bool scalesResolution = false;
    float fixedScale = 0;
    ResolutionScale resolution;
    // When the frame being drawn was begun; unset once it is shown or finished.
    std::optional<Clock::time_point> drawing;
    // A frame drawn or sent that the window has not shown.
    bool unshown = false;
    // A frame sent and not yet copied to the window: when, and a fence behind its last command.
    struct Sent {
        Clock::time_point at;
        GLsync fence;
    };
    std::optional<Sent> sent;
    float drawnMs = 0;
    // The window's size asked for, and how many more looks the window manager's frame is given to be known.
    SDL_Point asked{};
    int frameLooksLeft = 0;

    // What the game did between sending a frame and showing it is no part of the drawing. Where the pixels were done
    // by then, that time is left out of the frame's; where they were not, the wait for them tells how long they took.
    void TakeSent() {
        if (!sent) return;
        const GLenum status = glClientWaitSync(sent->fence, 0, 0);
        glDeleteSync(sent->fence);
        const bool done = status == GL_ALREADY_SIGNALED || status == GL_CONDITION_SATISFIED;
        if (drawing && done) *drawing += Clock::now() - sent->at;
        sent.reset();
    }

    void Drawn() {
        if (!drawing) return;
        drawnMs = std::chrono::duration<float, std::milli>(Clock::now() - *drawing).count();
        resolution.Drew(drawnMs);
        drawing.reset();
    }
};

Display::Display(const DisplaySettings& settings) : state(std::make_unique<State>(settings)) {
    SetSmoothEdges(settings.smoothEdges);
    if (state->surface.software) state->painter.pacer.trianglesPerFlush = kSoftwareTrianglesPerFlush;
    if (settings.offscreen) {
        state->offscreenPicture = Texture::Target(settings.width, settings.height);
    } else {
        SDL_GL_SetSwapInterval(1);
        if (!settings.icon.empty()) SetIcon(state->window(), settings.icon);
        state->asked = {settings.width, settings.height};
        if (!settings.fullscreen) state->frameLooksLeft = kFrameLooks;
    }
    current = this;
}

Display::~Display() {
    current = nullptr;
}

Display* Display::Current() {
    return current;
}

void Display::SetOverlay(Overlay overlay) {
    state->overlay = std::move(overlay);
}

void Display::UpdateScreen() {
    if (state->frameLooksLeft > 0)
        state->frameLooksLeft = KeepFrameOnScreen(state->window(), state->asked) ? 0 : state->frameLooksLeft - 1;
    const Vec2 size = PixelSize();
    Global<Screen>() = {static_cast<int>(size.x), static_cast<int>(size.y)};
}

void Display::Paint() {
    state->TakeSent();
    state->drawing = Clock::now();
    state->unshown = true;
    state->painter.worldScale = state->fixedScale > 0     ? state->fixedScale
                                : state->scalesResolution ? state->resolution.Scale()
                                                          : 1;
    UpdateScreen();
    const Screen screen = Global<Screen>();
    state->resolution.SetCopyCost(CopyCostMs(screen.width, screen.height));
    state->painter.Paint(state->offscreenPicture, screen.width, screen.height, [&] {
        if (state->overlay.prepare) state->overlay.prepare(screen.Size());
    });
    if (state->overlay.paint) state->overlay.paint(screen.Size());
}

void Display::Draw() {
    Paint();
    state->painter.Deliver();
}

void Display::Send() {
    Paint();
    // A graphics card fills the pixels while the copy and the swap wait for the screen: there the frame is shown at
    // once, since showing it after the next step would only add that step to what the player sees late.
    if (!state->surface.software) return Present();
    state->sent = State::Sent{Clock::now(), glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)};
    // What the pacer has not flushed yet goes to the rasteriser's threads now, not at the copy.
    glFlush();
}

void Display::Present() {
    if (!std::exchange(state->unshown, false)) return;
    state->TakeSent();
    state->painter.Deliver();
    if (state->offscreenPicture) return;
    // A software rasteriser waits for its pixels at the swap anyway; timed before it, no wait for the screen counts.
    if (state->scalesResolution) Finish();
    SDL_GL_SwapWindow(state->window());

    // Drivers may ignore the swap interval, always or while the window is hidden. The cap lies a little above the
    // screen's rate, so that it never fights a vertical sync that works.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state->window()), &mode);
    const int rate = (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate) + 1;
    state->nextFrame = std::max(state->nextFrame + std::chrono::microseconds(1'000'000 / rate), Clock::now());
    std::this_thread::sleep_until(state->nextFrame);
}

void Display::Finish() {
    glFinish();
    state->Drawn();
}

Bitmap Display::Capture() {
    Draw();
    return Shown();
}

Bitmap Display::Shown() {
    const Screen screen = Global<Screen>();
    Bitmap picture(screen.width, screen.height);
    glReadPixels(0, 0, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](int y) { return picture.pixels.begin() + std::ptrdiff_t{y} * screen.width * 4; };
    for (int y = 0; y < screen.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(screen.height - 1 - y));
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

bool Display::SaveScreenshot(const std::filesystem::path& file) {
    return Capture().SavePng(file);
}

Vec2 Display::PixelSize() const {
    if (const TexturePtr& picture = state->offscreenPicture) return {picture->Width(), picture->Height()};
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(state->window(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

bool Display::Unseen() const {
    if (state->offscreenPicture) return false;
    return (SDL_GetWindowFlags(state->window()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

bool Display::HasFocus() const {
    return state->offscreenPicture || (SDL_GetWindowFlags(state->window()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

float Display::PixelDensity() const {
    if (state->offscreenPicture) return 1;
    int width = 0;
    SDL_GetWindowSize(state->window(), &width, nullptr);
    return PixelSize().x / std::max(width, 1);
}

void Display::Resize(int width, int height) {
    if (state->offscreenPicture && PixelSize() != Vec2(width, height)) {
        state->offscreenPicture = Texture::Target(width, height);
    }
}

void Display::SetSmoothEdges(SmoothEdges smoothEdges) {
    const bool smooth =
        smoothEdges == SmoothEdges::Always || (smoothEdges == SmoothEdges::WithHardware && !state->surface.software);
    state->painter.samples = smooth ? kSmoothSamples : 1;
}

void Display::SetResolutionScaling(bool on) {
    // Hardware that falls behind is better helped by its own settings than by a blurred world.
    state->scalesResolution = on && state->surface.software;
}

void Display::FixWorldScale(float scale) {
    state->fixedScale = scale;
}

DrawStats Display::LastFrame() const {
    DrawStats stats = state->painter.Stats();
    stats.drawnMs = state->drawnMs;
    return stats;
}

}  // namespace ember
