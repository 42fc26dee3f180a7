/*
 * Drives the immediate-mode GUI as a player would and checks what its controls return, what they
 * draw and which input is left for the game. Screen stands in for the game: it adds up the clicks
 * and the wheel turns it sees in its frames, and runs the test's draw function in the GUI pass.
 * Show installs that function and runs frames; later changes to the captured locals are picked up
 * when further frames run. As the function holds references to those locals, no frame may run
 * after they have gone.
 */
#include "platform/gui.h"

#include "platform/window.h"

#include "support/user.h"
#include "support/world_test.h"

namespace {

class Screen : public Component {
public:
    std::function<void()> draw;
    int gameClicks = 0;
    float gameWheel = 0;

    void OnFrame() override {
        gameClicks += The<Input>().WasPressed("mouse 0");
        gameWheel += The<Input>().Axis("Mouse ScrollWheel");
    }
    // Calling an empty function would throw, so Show has to set draw before the first frame runs.
    void OnGuiPass() override { draw(); }
};

class ImmediateGui : public WorldTest {
protected:
    void Show(std::function<void()> draw) {
        screen.draw = std::move(draw);
        RunFrames();
    }

    Gui& gui = The<Gui>();
    Screen& screen = NewObject("Screen").Add<Screen>();
};

TEST_F(ImmediateGui, TheFirstControlTakesAClickAndBoxesTakeNone) {
    world->SetScreenSize({2340, 1080});
    // Both buttons get this rectangle, so a click meant for "Second" lands on "First", which is
    // drawn earlier and takes it.
    constexpr Rect kShared{1400, 10, 150, 30};
    int first = 0, second = 0, untaken = 0, chosen = 0;
    bool on = false;
    Show([&] {
        gui.Box({0, 0, 1560, 720}, "Background");
        first += gui.Button(kShared, "First");
        second += gui.Button(kShared, "Second");
        // With two columns, "C" opens the second row and has index 2. The choice is passed in and
        // handed back at each call, since the caller keeps it.
        chosen = gui.ChoiceGrid({10, 10, 200, 100}, chosen, {"A", "B", "C", "D"}, 2);
        on = gui.Toggle({300, 10, 50, 50}, on, "Toggle");
        // Asked last, after the controls have had their chance to take the press.
        untaken += gui.IsUntakenPress();
    });
    for (const char* text : {"Second", "C", "Toggle"}) ClickGui(text);
    EXPECT_EQ(std::tuple(first, second, chosen, on), std::tuple(1, 0, 2, true));
    EXPECT_EQ(untaken + screen.gameClicks, 0);

    // The box covers this spot but takes no clicks, so the press is reported as untaken and also
    // reaches the game.
    ClickGui("Background");
    EXPECT_EQ(std::tuple(first, untaken, screen.gameClicks), std::tuple(1, 1, 1));
}

TEST_F(ImmediateGui, TooltipsFollowScrollingAndClipping) {
    Vec2 scroll{0, 0};
    std::string tooltip;
    Show([&] {
        // The tooltip and the tint set in one pass must not carry over into the next.
        EXPECT_EQ(gui.Tooltip(), "");
        EXPECT_EQ(gui.backgroundTint, Colour{});
        gui.backgroundTint = {1, 0, 0};
        gui.BeginScrolling({20, 20, 200, 100}, scroll, 400);
        // Twenty rows of 20 fill the content height of 400. The view shows 100 of it, so it
        // scrolls by at most 300.
        for (int row = 0; row < 20; ++row) gui.Box({0, 20.f * row, 200, 20}, "", gui.skin.box, std::to_string(row));
        gui.EndScrolling();
        tooltip = gui.Tooltip();
    });
    const auto tooltipAt = [&](Vec2 point) {
        The<Input>().PlaceMouse(GuiToScreen(point));
        RunFrames();
        return tooltip;
    };
    // The view ends at y = 120. Row 5 would lie under this point but is clipped, so it gives no
    // tooltip.
    EXPECT_EQ(tooltipAt({50, 130}), "");
    EXPECT_EQ(tooltipAt({50, 50}), "1");
    The<Input>().TurnWheel(-100);
    // The wheel is turned far past the end and the scroll stops at 300: 110 - 20 + 300 = 390 falls
    // in row 19.
    EXPECT_EQ(tooltipAt({50, 110}), "19");
    ClickAt(GuiToScreen({215, 22}));
    EXPECT_EQ(tooltipAt({50, 30}), "0") << "after a click at the top of the scroll bar";
}

TEST_F(ImmediateGui, TheGameMissesTheWheelOverAScrolledViewButNotTheMouseOnABoxThatLetsItThrough) {
    constexpr Rect kView{20, 20, 200, 100}, kPassing{400, 150, 300, 100}, kSolid{800, 150, 300, 100};
    Vec2 scroll{0, 0};
    Show([&] {
        gui.BeginScrolling(kView, scroll, 400);
        gui.EndScrolling();
        // The false lets the mouse through to what lies behind the box; the solid one leaves the
        // argument out.
        gui.FittedBox(kPassing, "Passing by", false);
        gui.FittedBox(kSolid, "In the way");
    });
    const auto wheelSeenAt = [&](Vec2 point) {
        The<Input>().PlaceMouse(GuiToScreen(point));
        RunFrames();
        // Cleared after the mouse has settled at its new place, so the sum holds this one turn of
        // the wheel alone.
        screen.gameWheel = 0;
        The<Input>().TurnWheel(-1);
        RunFrames(2);
        return screen.gameWheel;
    };
    EXPECT_EQ(wheelSeenAt(kView.Centre()), 0.f) << "over the view";
    EXPECT_GT(scroll.y, 0.f) << "the view scrolled";
    EXPECT_LT(wheelSeenAt({300, 400}), 0.f) << "beside the view";

    // A fitted box may be lower than its area, so the test looks close to the top left corner
    // instead of the middle.
    const Vec2 corner{10, 10};
    EXPECT_FALSE(gui.HidesWhatLiesAt(Vec2(kPassing.x, kPassing.y) + corner));
    EXPECT_TRUE(gui.HidesWhatLiesAt(Vec2(kSolid.x, kSolid.y) + corner));
}

TEST_F(ImmediateGui, PicturesTurnClockwiseAboutTheirMiddleAndTheTurnEndsWithThem) {
    constexpr Rect kTurned{100, 100, 200, 200}, kUpright{400, 100, 200, 200};
    Texture redTop(8, 8, {0, 0, 0});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) redTop.At(x, y) = ToPixel({1, 0, 0});
    }
    const TexturePtr picture = Finish(std::move(redTop));
    float degrees = 0;
    Show([&] {
        gui.Picture(kTurned, picture, degrees);
        gui.Picture(kUpright, picture);
    });
    // Offsets from the middle of each rectangle, in the GUI's units: down is +y.
    const Vec2 kTop{0, -50}, kRight{50, 0}, kBottom{0, 50}, kLeft{-50, 0};
    // A quarter turn of 90 brings the red top to the right and -90 brings it to the left, which
    // makes positive angles clockwise.
    const std::pair<float, Vec2> redSides[] = {{0, kTop}, {90, kRight}, {180, kBottom}, {-90, kLeft}};
    for (const auto& [turn, redSide] : redSides) {
        degrees = turn;
        RunFrames();
        const Texture screen = The<Window>().Snapshot();
        // Uses GUI units directly as pixels, so the test needs a screen on which the two are
        // equal.
        const auto redAt = [&](Rect area, Vec2 offset) {
            const Vec2 point = area.Centre() + offset;
            return screen.At(static_cast<int>(point.x), static_cast<int>(point.y)).r > 200;
        };
        EXPECT_TRUE(redAt(kTurned, redSide)) << turn;
        EXPECT_FALSE(redAt(kTurned, -redSide)) << turn;
        // The upright picture is drawn after the turned one and must not inherit its turn.
        EXPECT_TRUE(redAt(kUpright, kTop) && !redAt(kUpright, kBottom)) << turn;
    }
}

TEST_F(ImmediateGui, AFittedBoxKeepsItsTopAndWidthAndGrowsWithItsWrappedTextUpToItsArea) {
    constexpr Rect kArea{400, 150, 300, 100};
    std::string text;
    Show([&] { gui.FittedBox(kArea, text); });
    const auto boxFor = [&](std::string shown) {
        text = std::move(shown);
        RunFrames();
        // The fitted box is the one thing this test draws, so the last item shown is that box.
        const GuiItem& box = gui.Shown().back();
        EXPECT_EQ(std::tuple(box.area.x, box.area.y, box.area.width), std::tuple(kArea.x, kArea.y, kArea.width));
        return box.area.height;
    };
    const float oneLine = boxFor("Fit the engine first");
    const float twoLines = boxFor("Fit the engine first, then the gearbox, then the wheels");
    EXPECT_GT(oneLine, 0.f);
    EXPECT_GT(twoLines, oneLine + gui.skin.box.text.size / 2);
    std::string tooLong;
    // 360 characters need more lines than fit into the area, so the height stops at 100.
    for (int word = 0; word < 60; ++word) tooLong += "wheel ";
    EXPECT_EQ(boxFor(tooLong), kArea.height);
}

}  // namespace
