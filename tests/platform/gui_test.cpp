#include "platform/gui.h"

#include "support/user.h"
#include "support/world_test.h"

namespace {

class Screen : public Component {
public:
    std::function<void()> draw;
    int gameClicks = 0;

    void OnFrame() override { gameClicks += The<Input>().WasPressed("mouse 0"); }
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
    constexpr Rect kShared{1400, 10, 150, 30};
    int first = 0, second = 0, untaken = 0, chosen = 0;
    bool on = false;
    Show([&] {
        gui.Box({0, 0, 1560, 720}, "Background");
        first += gui.Button(kShared, "First");
        second += gui.Button(kShared, "Second");
        chosen = gui.ChoiceGrid({10, 10, 200, 100}, chosen, {"A", "B", "C", "D"}, 2);
        on = gui.Toggle({300, 10, 50, 50}, on, "Toggle");
        untaken += gui.IsUntakenPress();
    });
    for (const char* text : {"Second", "C", "Toggle"}) ClickGui(text);
    EXPECT_EQ(std::tuple(first, second, chosen, on), std::tuple(1, 0, 2, true));
    EXPECT_EQ(untaken + screen.gameClicks, 0);

    ClickGui("Background");
    EXPECT_EQ(std::tuple(first, untaken, screen.gameClicks), std::tuple(1, 1, 1));
}

TEST_F(ImmediateGui, TooltipsFollowScrollingAndClipping) {
    Vec2 scroll{0, 0};
    std::string tooltip;
    Show([&] {
        EXPECT_EQ(gui.Tooltip(), "");
        EXPECT_EQ(gui.backgroundTint, Colour{});
        gui.backgroundTint = {1, 0, 0};
        gui.BeginScrolling({20, 20, 200, 100}, scroll, 400);
        for (int row = 0; row < 20; ++row) gui.Box({0, 20.f * row, 200, 20}, "", gui.skin.box, std::to_string(row));
        gui.EndScrolling();
        tooltip = gui.Tooltip();
    });
    const auto tooltipAt = [&](Vec2 point) {
        The<Input>().PlaceMouse(GuiToScreen(point));
        RunFrames();
        return tooltip;
    };
    EXPECT_EQ(tooltipAt({50, 130}), "");
    EXPECT_EQ(tooltipAt({50, 50}), "1");
    The<Input>().TurnWheel(-100);
    EXPECT_EQ(tooltipAt({50, 110}), "19");
    ClickAt(GuiToScreen({215, 22}));
    EXPECT_EQ(tooltipAt({50, 30}), "0") << "after a click at the top of the scroll bar";
}

}  // namespace
