/*
 * Checks where the platform meets the engine: which addresses and size texts get through, how SDL
 * events turn into input, and how the main loop ends. Events are built by hand and given to a
 * translator, and Step runs before the test reads Input.
 */
#include "Engine/Input/Input.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/EventTranslator.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Tween/Tween.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, OnlyWebPagesAreOpened)
{
    std::vector<std::string> opened;
    Service<Device>().PageRequested.Subscribe(owner, [&](const std::string& address) { opened.push_back(address); });
    // An address needs a web scheme at its start and no white space anywhere, so a space or a
    // trailing newline is enough to refuse it.
    for (const char* address : {"https://example.org/a?b=c", "file:///etc/passwd", "--help", "", "/bin/sh",
             "http://example.org/ x", "https://example.org/\n", "http://example.org"})
        Service<Device>().OpenPage(address);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a?b=c", "http://example.org"));
}

TEST_F(PlatformTest, ScreenSizesAreReadStrictly)
{
    EXPECT_EQ(ParseScreenSize("1280x720"), Vec2i(1280, 720));
    // Zero, negative and overflowing sizes fail like malformed ones, and nothing may precede or
    // follow the two numbers.
    for (const char* text : {"", "x", "540", "540x", "0x960", "-1x960", "540x960x2", "540 x960", "99999999999x1"})
        EXPECT_FALSE(ParseScreenSize(text)) << text;
}

TEST_F(PlatformTest, KeysAreTranslatedByTheirPlace)
{
    // Scancodes stand for positions on the keyboard, so the result does not depend on the user's
    // layout.
    const std::pair<SDL_Scancode, EKey> keys[] = {{SDL_SCANCODE_W, EKey::W}, {SDL_SCANCODE_0, EKey::Digit0},
        {SDL_SCANCODE_SPACE, EKey::Space}, {SDL_SCANCODE_BACKSPACE, EKey::Backspace},
        {SDL_SCANCODE_LEFT, EKey::LeftArrow}, {SDL_SCANCODE_UP, EKey::UpArrow}};
    EventTranslator translator(false);
    for (const auto& [code, key] : keys) {
        translator.Translate({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code}}});
        Step();
        EXPECT_TRUE(Service<Input>().KeyDown(key)) << NameOf(key);
    }
}

TEST_F(PlatformTest, PointersArriveInPixelsFromTheBottomLeft)
{
    Service<Device>().SetScreenSize({400, 800});
    const SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 50, .y = 100}};
    // The id does not fit in 32 bits, yet the touch arrives as finger 0. SDL gives touch positions
    // as fractions from the top left: 0.25 x 400 = 100 across and 800 - 0.25 x 800 = 600 up.
    const SDL_Event touch{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.25f, .y = 0.25f}};
    const Input& input = Service<Input>();

    // With true, the click is dropped and the finger counts.
    EventTranslator phone(true);
    phone.Translate(click);
    phone.Translate(touch);
    Step();
    EXPECT_FALSE(input.MouseHeld());
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].fingerId, 0);
    EXPECT_EQ(input.Touches()[0].position, Vec2(100, 600));

    EventTranslator denseDesktop(false);
    denseDesktop.SetWindowSize({200, 400});
    denseDesktop.Translate(click);
    Step();
    EXPECT_TRUE(input.MouseDown());
    // The screen has two pixels for each window unit. The click means the middle of its unit: 50.5
    // x 2 = 101 and 800 - 100.5 x 2 = 599.
    EXPECT_LT(Length(input.MousePosition() - Vec2(101, 599)), 0.01f);
}

TEST_F(PlatformTest, TheMainLoopRunsFramesUntilAQuitIsRequested)
{
    CallAfter(owner, 0.03f, [] { EventTranslator(false).Translate({.type = SDL_QUIT}); });
    RunMainLoop(*runtime);
    EXPECT_GE(Time::Now(), 0.029f);
}

}
