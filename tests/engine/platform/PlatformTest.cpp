#include <csignal>
#include <cstdlib>
#include <fstream>

#include "engine/platform/Device.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/Window.h"
#include "engine/render/ArtTest.h"
#include "engine/render/DrawList.h"
#include "engine/render/PageFile.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

class PlatformTest : public EngineTest {
protected:
    ~PlatformTest() override {
        for (const auto& [name, value] : mBefore)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    /// For this test only.
    void SetVariable(const char* name, const char* value) {
        const char* before = std::getenv(name);
        mBefore.emplace(name, before ? std::optional<std::string>(before) : std::nullopt);
        setenv(name, value, 1);
    }

private:
    std::map<std::string, std::optional<std::string>> mBefore;
};

using PictureDrawingTest = ArtTest;

class Terminator : public Component {
public:
    int quits = 0;

private:
    void OnUpdate() override { std::raise(SIGTERM); }
    void OnQuit() override { ++quits; }
};

TEST_F(PlatformTest, ASignalEndsTheLoopThroughQuit) {
    const Terminator& terminator = Node::Create("Terminator").Add<Terminator>();
    EXPECT_EQ(RunMainLoop(*Window::OpenOffscreen(48, 96)), 0);
    EXPECT_EQ(terminator.quits, 1);
}

TEST_F(PlatformTest, NoDisplayIsAnErrorAndNotAnInvisibleWindow) {
    SetVariable("SDL_VIDEODRIVER", "");
    SetVariable("WAYLAND_DISPLAY", "");
    for (const char* display : {"", "unix:65000"}) {
        SetVariable("DISPLAY", display);
        EXPECT_THROW(Window::OpenOnDesktop("Test"), std::runtime_error) << display;
    }
}

TEST_F(PlatformTest, AWideWindowShowsNothingOfTheSceneBesideTheScreen) {
    for (const char* renderer : {"opengl", "software"}) {
        SetVariable("SDL_RENDER_DRIVER", renderer);
        const auto window = Window::OpenOffscreen(200, 100);
        DrawList list;
        list.DrawPicture({}, {-5000, 0, 10000, Screen::kHeight / 2}, {}, {.tint = Color::Hex(0xFF0000, 0.5f)});
        window->Draw(list, Color::Black());
        const Bitmap frame = window->ReadPixels();
        for (int x : {74, 125}) EXPECT_EQ(frame.At(x, 75), frame.At(x, 25)) << renderer;
        for (int x : {75, 124}) EXPECT_NEAR(frame.At(x, 75) >> 16 & 255, 128, 2) << renderer;
    }
}

TEST_F(PlatformTest, AnUnchangedFrameIsNotDrawnAgainButAnyChangeIsDrawn) {
    const auto window = Window::OpenOffscreen(48, 96);
    Texture page{.width = 2, .height = 2, .bitmap = Bitmap(2, 2)};
    const auto frame = [&](Color tint, float left) {
        DrawList list;
        list.DrawPicture({}, {left, 0, 100, 100}, {}, {.tint = tint});
        list.DrawTexture(page, {0, 0, 1, 1}, {0, 200, 100, 100}, {}, Color::White());
        return list;
    };
    const Color red = Color::Hex(0xFF0000), black = Color::Black();
    EXPECT_TRUE(window->Show(frame(red, 0), black));
    EXPECT_FALSE(window->Show(frame(red, 0), black));
    struct Change {
        const char* what;
        Color tint;
        float left;
        Color background;
        bool touchesPage;
    };
    const Change changes[] = {
        {"a colour", Color::Hex(0xFF0001), 0, black, false},
        {"a place", red, 0.5f, black, false},
        {"the background", red, 0, Color::White(), false},
        {"the pixels of a texture", red, 0, black, true},
    };
    for (const Change& change : changes) {
        window->Show(frame(red, 0), black);
        if (change.touchesPage) {
            page.bitmap.At(1, 1) = 0xFFFFFFFF;
            page.dirtyBottom = 2;
        }
        EXPECT_TRUE(window->Show(frame(change.tint, change.left), change.background)) << change.what;
        EXPECT_FALSE(window->Show(frame(change.tint, change.left), change.background)) << change.what;
    }
}

// Text keeps its pages as a byte of coverage a pixel; the window draws them as white of that alpha, tinted by the
// text's colour and blended over what lies behind, also where a later character changed them. A small window and a
// large one keep them in the driver differently.
TEST_F(PlatformTest, APageOfCoverageIsDrawnAsWhiteOfThatAlpha) {
    for (const int height : {96, 1280}) {
        const auto window = Window::OpenOffscreen(height / 2, height);
        Texture page{.width = 2, .height = 2, .coverage = {255, 255, 128, 128}};
        const auto pixel = [&](Color tint) {
            DrawList list;
            list.DrawTexture(page, {0, 0, 1, 0.5f}, {0, 0, Screen::kWidth, Screen::kHeight}, {}, tint);
            window->Draw(list, Color::Hex(0x000080));
            return window->ReadPixels().At(height / 4, height / 2);
        };
        const auto channel = [](uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
        EXPECT_NEAR(channel(pixel(Color::White()), 0), 255, 2) << height;
        page.coverage = {64, 64, 128, 128};
        page.dirtyBottom = 1;
        // A quarter of white over a background of half blue; in red, the green channel stays dark.
        EXPECT_NEAR(channel(pixel(Color::White()), 0), 64 + 96, 3) << height;
        const uint32_t red = pixel(Color::Hex(0xFF0000));
        EXPECT_NEAR(channel(red, 16), 64, 3) << height;
        EXPECT_NEAR(channel(red, 8), 0, 2) << height;
        EXPECT_NEAR(channel(red, 0), 96, 3) << height;
    }
}

// A page that the game fills keeps the order of its channels, as it is loaded and where it is copied again later.
// Filtering may round a channel by a level or two.
TEST_F(PlatformTest, APageThatTheGameFillsShowsItsColoursAlsoWhereTheyChange) {
    const auto window = Window::OpenOffscreen(48, 96);
    Texture page{.width = 2, .height = 2, .bitmap = Bitmap(2, 2)};
    const auto expectLeftAndRight = [&](uint32_t left, uint32_t right) {
        DrawList list;
        list.DrawTexture(page, {0, 0, 1, 0.5f}, {0, 0, Screen::kWidth, Screen::kHeight}, {}, Color::White());
        window->Draw(list, Color::Black());
        const Bitmap frame = window->ReadPixels();
        for (const auto& [x, expected] : {std::pair(4, left), std::pair(44, right)}) {
            for (const int shift : {0, 8, 16}) {
                EXPECT_NEAR(frame.At(x, 48) >> shift & 0xFF, expected >> shift & 0xFF, 2) << x << " " << shift;
            }
        }
    };
    page.bitmap.pixels = {0xFFFF0000, 0xFF0000FF, 0xFF000000, 0xFF000000};
    expectLeftAndRight(0xFFFF0000, 0xFF0000FF);
    page.bitmap.pixels = {0xFF00FF00, 0xFFFF0000, 0xFF000000, 0xFF000000};
    page.dirtyBottom = 1;
    expectLeftAndRight(0xFF00FF00, 0xFFFF0000);
}

// The renderer refuses texture positions beyond a page's edge, so such a corner is held to the edge: a quad that
// shows the page from its middle to half a page beyond shows its right half, from the blend of both columns at the
// window's left to the right column.
TEST_F(PlatformTest, ATexturePositionBeyondThePageIsHeldToItsEdge) {
    const auto window = Window::OpenOffscreen(48, 96);
    Texture page{.width = 2, .height = 2, .bitmap = Bitmap(2, 2)};
    page.bitmap.pixels = {0xFFFF0000, 0xFF0000FF, 0xFFFF0000, 0xFF0000FF};
    for (const Rect& uv : {Rect{0.5f, 0, 1, 1}, Rect{0.5f, -0.5f, 1, 1}}) {
        DrawList list;
        list.DrawTexture(page, uv, {0, 0, Screen::kWidth, Screen::kHeight}, {}, Color::White());
        window->Draw(list, Color::Black());
        const Bitmap frame = window->ReadPixels();
        EXPECT_NEAR(frame.At(46, 48) & 0xFFFFFF, 0x0000FF, 2) << uv.y;
        EXPECT_GT(frame.At(1, 48) >> 16 & 0xFF, 100) << uv.y;
        EXPECT_GT(frame.At(1, 48) & 0xFF, 100) << uv.y;
    }
}

// A small window draws a shared page from its reduced sizes, a large one from the whole page.
TEST_F(PictureDrawingTest, AWindowOfEitherSizeDrawsThePicturesOfAPage) {
    for (const int height : {96, 1200}) {
        const auto window = Window::OpenOffscreen(height / 2, height);
        DrawList list;
        for (const char* colour : {"Red", "Blue"}) {
            const float left = colour == std::string_view("Red") ? 0 : Screen::kWidth / 2;
            list.DrawPicture(Picture::Find(fmt::format("Test/Shapes/{}.png", colour)),
                             {left, 0, Screen::kWidth / 2, Screen::kHeight}, {}, {});
        }
        window->Draw(list, Color::Black());
        const Bitmap frame = window->ReadPixels();
        EXPECT_EQ(frame.At(height / 8, height / 2), 0xFFFF0000u) << height;
        EXPECT_EQ(frame.At(height * 3 / 8, height / 2), 0xFF0000FFu) << height;
    }
}

// Opaque pictures that cover the screen, alone or as the tiles of a band, hide what lies below them and the
// background: that is neither drawn nor compared. Where they leave a gap, or let light through, it shows.
TEST_F(PlatformTest, WhatOpaquePicturesCoverWhollyIsNeitherDrawnNorCompared) {
    const std::string pageFile = Folders::UserData() + "/green.page";
    constexpr uint32_t kGreen = 0xFF00FF00;
    Bitmap green(2, 2);
    std::ranges::fill(green.pixels, kGreen);
    std::ofstream(pageFile) << PackBitmap(green);
    Texture page{.width = 2, .height = 2, .file = pageFile};
    const auto window = Window::OpenOffscreen(48, 96);
    constexpr float kSeam = Screen::kWidth / 2;
    const Rect hidden{kSeam - 40, 900, 80, 120};
    struct Cover {
        const char* what;
        std::vector<Rect> tiles;
        float alpha;
        bool covers;
    };
    const Cover covers[] = {
        {"one picture", {{-10, -10, 980, 1940}}, 1, true},
        {"the tiles of a band", {{-300, 0, kSeam + 310, 1920}, {kSeam - 10, 0, 800, 1920}}, 1, true},
        {"the rows of a band", {{0, -5, 960, 1000}, {0, 990, 960, 935}}, 1, true},
        {"tiles with a gap", {{-300, 0, kSeam + 280, 1920}, {kSeam + 20, 0, 800, 1920}}, 1, false},
        {"a translucent picture", {{-10, -10, 980, 1940}}, 0.9f, false},
    };
    for (const Cover& cover : covers) {
        const auto frame = [&](float hiddenShift, Color visible) {
            DrawList list;
            list.DrawPicture({}, {hidden.x + hiddenShift, hidden.y, hidden.width, hidden.height}, {},
                             {.tint = Color::Hex(0xFF0000)});
            for (const Rect& tile : cover.tiles) {
                list.DrawTexture(page, {0, 0, 1, 1}, tile, {}, Color::White().WithAlpha(cover.alpha));
            }
            list.DrawPicture({}, {100, 100, 200, 200}, {}, {.tint = visible});
            return list;
        };
        const Color blue = Color::Hex(0x0000FF), magenta = Color::Hex(0xFF00FF);
        EXPECT_TRUE(window->Show(frame(0, blue), magenta)) << cover.what;
        const Bitmap shown = window->ReadPixels();
        // The middle of the hidden shape, in the gap between the tiles that leave one.
        EXPECT_EQ(shown.At(24, 48) == kGreen, cover.covers) << cover.what;
        EXPECT_EQ(shown.At(4, 2) == kGreen, cover.alpha == 1) << cover.what;
        EXPECT_EQ(window->Show(frame(1, blue), magenta), !cover.covers) << cover.what;
        EXPECT_TRUE(window->Show(frame(1, Color::Hex(0x00FFFF)), magenta)) << cover.what;
    }
}

TEST_F(PlatformTest, AScreenshotThatCannotBeWrittenFails) {
    const std::string file = Folders::UserData() + "/shot.png";
    EXPECT_TRUE(Screenshot(file, 0.1f));
    EXPECT_EQ(ReadWholeFile(file).value().substr(1, 3), "PNG");
    EXPECT_FALSE(Screenshot(file + "/below.png", 0.1f));
    EXPECT_TRUE(LoggedError("below.png"));
}

TEST_F(PlatformTest, OpensOnlyAddresses) {
    EXPECT_TRUE(Device::OpenUrl("https://example.com/?a=1&b=2"));
    for (const char* url : {"", "--help", "/etc/passwd", "FILE:///etc/passwd", ":x", "https://a\nb"}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
    EXPECT_EQ(Device::LastOpenedUrl(), "https://example.com/?a=1&b=2");
}

TEST_F(PlatformTest, ReadsTheLanguageFromTheEnvironment) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) SetVariable(name, "");
    for (auto [locale, language] :
         {std::pair{"zh_TW.UTF-8", "zh-TW"}, {"de@euro", "de"}, {"C.UTF-8", "en"}, {"", "en"}}) {
        SetVariable("LANG", locale);
        EXPECT_EQ(Device::Language(), language);
    }
}

}  // namespace
}  // namespace keld
