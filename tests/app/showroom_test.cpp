// The menu as a player first sees it in a window: a lit car in the showroom, and widgets that answer the real mouse.

#include <gtest/gtest.h>

#include "app/picture_checks.h"
#include "app/screen_layout.h"
#include "scenes/displays/theme.h"
#include "scenes/menu/car_colours.h"

using namespace std::chrono_literals;

namespace {

/// The spread between the darkest and the brightest tenth.
float MiddleSpread(std::vector<float> levels) {
    if (levels.empty()) return 0;
    std::ranges::sort(levels);
    return levels[levels.size() * 9 / 10] - levels[levels.size() / 10];
}

TEST(Showroom, ShowsALitCarThatTakesTheClickedColourAndOpensTheSettings) {
    ScreenLayout layout;
    const XServer server;
    const TemporaryFolder folder;
    Program program(server.Name(), {"--window", "1280x720", "--data-dir", folder.Path() / "data"}, folder.Path());

    // Right of the menu's panel, and above the swatches.
    const Rect panel = layout.AreaOf("Settings"), swatch = layout.AreaOf("Colour 0");
    const float left = panel.x + panel.width + 40, top = 150;
    const Rect showroom{left, top, XServer::kWidth - left, swatch.y - 10 - top};
    const auto shareOfBody = [&](const Picture& picture, int colour) {
        return ShareOfHue(picture, showroom, kCarColours[colour]);
    };
    ASSERT_TRUE(WaitUntil([&] { return shareOfBody(server.Grab(), 0) > 0.05f; }, 120s)) << program.Output();

    const Picture menu = server.Grab();
    EXPECT_GT(BrightnessSpread(menu, showroom), 80);
    EXPECT_GT(MiddleSpread(BrightnessesOfHue(menu, showroom, kCarColours[0])), 20) << "the body of one paint is shaded";

    const Int2 red = layout.CentreOf("Colour 1");
    server.Click(red.x, red.y);
    EXPECT_TRUE(WaitUntil(
        [&] {
            const Picture picture = server.Grab();
            return shareOfBody(picture, 1) > 0.05f && shareOfBody(picture, 0) < 0.01f;
        },
        60s));

    const Int2 settings = layout.CentreOf("Settings");
    layout.Click("Settings");
    const Rect title = layout.AreaOf("Title", "Settings");
    const float before = ShareOfColour(server.Grab(), title, Theme::kWindow);
    server.Click(settings.x, settings.y);
    EXPECT_TRUE(WaitUntil([&] { return ShareOfColour(server.Grab(), title, Theme::kWindow) > before + 0.3f; }, 60s))
        << "the settings window's title bar, which is " << before << " of its colour before";
    EXPECT_EQ(program.Quit(), EXIT_SUCCESS);
}

}  // namespace
