#include "Engine/Platform/Window.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Service.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/EventTranslator.h"

#include <SDL.h>

#ifdef __has_feature
#if __has_feature(address_sanitizer)
/// Keeps the graphics driver loaded. Once it is unloaded, the leak checker takes what its globals held for leaks.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
#endif
#endif

namespace Engine {

namespace {

constexpr int SmallestSide = 240;
/// Leaves room for the title bar and the frame.
constexpr float LargestShareOfDesktop = 0.92f;
/// A rumble motor has one speed, so a sharper vibration is a shorter one.
constexpr float DullVibrationMilliseconds = 60;
constexpr float SharpVibrationMilliseconds = 25;

template <auto Destroy>
struct Deleter {
    void operator()(auto* handle) const { Destroy(handle); }
};

[[noreturn]] void Fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Keeps SDL running for as long as it exists.
struct VideoSystem {
    VideoSystem(bool isShown, bool isMobile)
    {
        if (!isShown)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL turns SIGINT and SIGTERM into quit events, which only a shown window reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isShown ? "0" : "1");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, isMobile ? "1" : "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, isMobile ? "0" : "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            Fail("There is no display to open a window on");
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
};

/// Finding no display, SDL falls back on a driver that shows nothing.
void RequireRealDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool wasAskedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!wasAskedFor && (driver == "offscreen" || driver == "dummy"))
        throw std::runtime_error("There is no display to open a window on (neither X11 nor Wayland answers)");
}

Vec2i ShrunkToDesktop(Vec2i size)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) * LargestShareOfDesktop / Vec2(size);
    return glm::round(Vec2(size) * std::min({room.x, room.y, 1.0f}));
}

SDL_Window* CreateWindow(const PlatformOptions& options, bool isShown)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | (isShown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    if (isShown && options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const Vec2i size = isShown && options.shrinkToDesktop ? ShrunkToDesktop(options.screenSize) : options.screenSize;
    return SDL_CreateWindow(
        options.application.name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
}

SDL_Haptic* OpenMotor()
{
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0)
        return nullptr;
    SDL_Haptic* motor = SDL_HapticOpen(0);
    if (motor && SDL_HapticRumbleInit(motor) != 0)
        SDL_HapticClose(std::exchange(motor, nullptr));
    return motor;
}

/// SDL hands the address to the system's opener as one argument; no shell reads it.
void OpenInBrowser(const std::string& address)
{
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

}

struct Window::Native {
    Native(bool isShown, bool isMobile)
        : video(isShown, isMobile)
        , translator(isMobile)
    {
    }

    VideoSystem video;
    std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>> window;
    std::unique_ptr<void, Deleter<SDL_GL_DeleteContext>> context;
    std::unique_ptr<SDL_Haptic, Deleter<SDL_HapticClose>> motor;
    EventTranslator translator;
};

Window::Window(const PlatformOptions& options)
    : _isShown(options.display == EDisplay::Window)
    , _native(std::make_unique<Native>(_isShown, options.mobile))
{
    RequireRealDisplay();
    _native->window.reset(CreateWindow(options, _isShown));
    if (_native->window)
        _native->context.reset(SDL_GL_CreateContext(_native->window.get()));
    if (!_native->context)
        Fail("The graphics driver does not offer OpenGL ES 3.0, which the game needs");
    if (!_isShown)
        return;

    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(_native->window.get(), SmallestSide, SmallestSide);
    PublishSize();
    if (options.mobile)
        _native->motor.reset(OpenMotor());

    Device& device = Service<Device>();
    device.VibrationRequested.Subscribe(*this, &Window::Vibrate);
    device.PageRequested.Subscribe(*this, OpenInBrowser);
}

Window::~Window() = default;

void Window::PollEvents()
{
    if (!_isShown)
        return;
    SDL_PumpEvents();
    PublishSize();
    for (SDL_Event event; SDL_PollEvent(&event);)
        _native->translator.Translate(event);
}

void Window::WaitForEvents()
{
    // A signal does not wake SDL, so the sleep is cut into pieces.
    constexpr int LongestSleepMilliseconds = 100;
    SDL_WaitEventTimeout(nullptr, LongestSleepMilliseconds);
    PollEvents();
}

void Window::Present()
{
    SDL_GL_SwapWindow(_native->window.get());
}

void Window::SetIcon(Vec2i size, std::span<const std::uint8_t> pixels)
{
    // Four bytes a pixel; a picture of another shape is no icon, and the window keeps the one it has.
    if (size.x <= 0 || size.y <= 0 || pixels.size() != std::size_t(size.x) * std::size_t(size.y) * 4) {
        Log::Warning("An icon of {}x{} pixels cannot be made of {} bytes", size.x, size.y, pixels.size());
        return;
    }
    const std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        return;

    // The given bottom row comes first, a surface's top row.
    const std::size_t rowSize = std::size_t(size.x) * 4;
    for (int y = 0; y < size.y; ++y) {
        std::ranges::copy(pixels.subspan((size.y - 1 - y) * rowSize, rowSize),
            static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    }
    SDL_SetWindowIcon(_native->window.get(), surface.get());
}

void Window::PublishSize()
{
    Vec2i points;
    Vec2i pixels;
    SDL_GetWindowSize(_native->window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_native->window.get(), &pixels.x, &pixels.y);
    _native->translator.SetWindowSize(points);
    Service<Device>().SetScreenSize(pixels);
}

void Window::Vibrate(float amplitude, float frequency)
{
    if (!_native->motor)
        return;
    const float milliseconds = Lerp(DullVibrationMilliseconds, SharpVibrationMilliseconds, Clamp01(frequency));
    SDL_HapticRumblePlay(_native->motor.get(), Clamp01(amplitude), static_cast<Uint32>(milliseconds));
}

}
