/*
 * Plays mouse, finger and key input into widgets on a canvas, runs frames and checks what the
 * widgets did, what was left over for the game and what was drawn. Input set on `input` takes
 * effect once frames run, so several fingers can be placed for one frame and then handled
 * together. Positions count from the bottom left in canvas units, while pictures count their rows
 * from the top, which is why y is flipped before a pixel is read. The last test needs no world and
 * draws text straight into a texture.
 */
#include "platform/localisation.h"
#include "platform/ui.h"
#include "platform/window.h"
#include "support/user.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;

/// Notes what the game gets to see in its frames.
class Witness : public Component {
public:
    std::vector<std::string> seen;

    void OnFrame() override {
        if (The<ScreenControls>().WasPressed("Use")) seen.push_back("pressed");
        if (The<ScreenControls>().WasReleased("Use")) seen.push_back("released");
        if (The<Input>().WasPressed(Key::MouseLeft)) seen.push_back("click");
        if (The<Input>().WasReleased(Key::Enter)) seen.push_back("enter");
    }
};

class Widgets : public WorldTest {
protected:
    // The centre counts from the parent's bottom left corner, so a square at {100, 100} covers 50
    // to 150 both ways.
    Object& Square(Vec2 centre, Object* parent = nullptr) {
        return NewWidget("Square", parent ? *parent : canvas, CentredOn(Anchor::kBottomLeft, centre, {100, 100}));
    }
    Button& CountingButton(Object& widget) {
        return widget.Add<Button>([this] { ++clicks; });
    }
    // Moves one finger and runs the frames that deliver it, together with whatever was placed
    // since the last frame.
    void MoveFinger(int finger, Vec2 point) {
        input.PlaceFinger(finger, point);
        RunFrames();
    }

    // These references are bound once, when the fixture is built, so they hold for the world that
    // exists then.
    Object& canvas = NewCanvas("Canvas").Owner();
    Input& input = The<Input>();
    ScreenControls& controls = The<ScreenControls>();
    const Witness& game = NewObject("Game").Add<Witness>();
    int clicks = 0;
};

TEST_F(Widgets, KeepTheirCornersAndScaleWithTheScreen) {
    Object& corner = NewWidget("Corner", canvas, Pinned(Anchor::kTopRight, {-16, -16}, {160, 80}));
    Object& inner = NewWidget("Inner", corner, Filling(80, 0, 0, 16));
    CountingButton(inner);
    // The scale is the smaller of width / 1280 and height / 720: 0.625, 1.5 and 1.25 here. Inner
    // is 80 × 64 units, which gives 50 × 40 pixels on the first screen.
    for (const auto& [screen, rect] : {std::pair{Int2{800, 480}, Rect{740, 430, 50, 40}},
                                       {Int2{2340, 1080}, Rect{2196, 960, 120, 96}},
                                       {Int2{1600, 1200}, Rect{1480, 1100, 100, 80}}}) {
        world->SetScreenSize(screen);
        EXPECT_EQ(inner.Get<Widget>()->ScreenRect(), rect);
        ClickAt(rect.Centre());
    }
    EXPECT_EQ(clicks, 3);
}

TEST_F(Widgets, AClickGoesToTheTopmostWidgetAndNotToTheGame) {
    Button& button = CountingButton(Square({100, 100}));
    // On a canvas of higher order, so it lies over the button although both cover the same square.
    // The image has nothing to click, yet it blocks the pointer.
    Object& lid = Square({100, 100}, &NewCanvas("Above", 1).Owner());
    lid.Add<Image>().blocksPointer = true;
    ClickAt({100, 100});
    EXPECT_EQ(clicks, 0);

    // The group's setting wins over the image's own, which still says that it blocks.
    lid.Add<WidgetGroup>().blocksPointer = false;
    ClickAt({100, 100});
    EXPECT_EQ(clicks, 1);

    // A button that cannot be used still swallows the click: it neither counts nor falls through
    // to the game.
    button.interactable = false;
    ClickAt({100, 100});
    EXPECT_THAT(game.seen, ElementsAre());

    button.interactable = true;
    // While the mouse steers the view, its clicks belong to the game, even over a button.
    input.mouseUse = MouseUse::Looking;
    ClickAt({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(game.seen, ElementsAre("click"));
}

TEST_F(Widgets, EachFingerKeepsTheControlItLandedOn) {
    // A gain of the canvas height makes each axis read the canvas units moved.
    NewWidget("Pad", canvas).Add<LookPad>("LookX", "LookY").gain = WholeCanvas().height;
    Square({100, 100}).Add<Stick>("MoveX", "MoveY");
    Square({900, 100}).Add<ScreenButton>("Use");
    CountingButton(Square({600, 100}));
    input.PlaceFinger(1, {100, 100});
    input.PlaceFinger(2, {500, 400});
    input.PlaceFinger(3, {900, 100});
    // Runs the frame in which all four fingers land. Finger 2 is on bare pad, which fills the
    // canvas beneath the other three controls.
    MoveFinger(4, {600, 100});

    // Fingers 1 and 3 trade places, 4 leaves its button and 2 slides onto that button. If a
    // control went by where a finger is now, each check below would turn out differently.
    input.PlaceFinger(1, {900, 100});
    input.PlaceFinger(3, {100, 100});
    input.PlaceFinger(4, {700, 500});
    MoveFinger(2, {600, 100});
    // The finger went 800 units to the right, far past the stick's reach, so the axis stops at 1.
    EXPECT_EQ(controls.Axis("MoveX"), 1);
    // From (500, 400) to (600, 100) is 100 across and 300 down.
    EXPECT_EQ(Vec2(controls.Axis("LookX"), controls.Axis("LookY")), Vec2(100, -300));
    EXPECT_TRUE(controls.IsHeld("Use"));
    RunFrames();
    EXPECT_EQ(controls.Axis("LookX"), 0) << "a resting finger does not turn the view";

    input.ReleaseAll();
    RunFrames();
    EXPECT_EQ(controls.Axis("MoveX"), 0);
    EXPECT_THAT(game.seen, ElementsAre("pressed", "released"));
    EXPECT_EQ(clicks, 0) << "the button's own finger slid off it, and the other did not land on it";
}

TEST_F(Widgets, AButtonThatGoesAwayWhileHeldIsReleasedAndItsKeyThenDoesNothing) {
    const std::function<void(Object&)> waysToGo[] = {[](Object& button) { button.Add<WidgetGroup>().SetShown(false); },
                                                     [](Object& button) { button.SetSwitchedOn(false); },
                                                     [](Object& button) { button.Destroy(); }};
    for (const auto& goAway : waysToGo) {
        // A fresh witness for each round, because older ones go on noting what the later buttons
        // do.
        const Witness& witness = NewObject("Witness").Add<Witness>();
        Object& button = Square({100, 100});
        button.Add<ScreenButton>("Use").key = Key::E;
        input.SetKey(Key::E, true);
        RunFrames();
        EXPECT_TRUE(input.IsHeld(Key::E)) << "the game may read the same key";
        goAway(button);
        // The button is gone while its key is still down. The release has to be noted in these
        // frames, as the real release of the key comes later and must add nothing.
        RunFrames(2);
        input.SetKey(Key::E, false);
        TapKey(Key::E);
        RunFrames();
        EXPECT_THAT(witness.seen, ElementsAre("pressed", "released"));
    }
}

TEST_F(Widgets, AModalCanvasKeepsAllInputToItselfEvenTheKeyThatClosesIt) {
    Square({100, 100}).Add<ScreenButton>("Use").key = Key::E;
    // Without the modal canvas this would capture the mouse, as it does again once the canvas is
    // closed.
    input.mouseUse = MouseUse::Looking;
    Canvas& cover = NewCanvas("Cover", 5);
    cover.modal = true;
    Square({500, 500}, &cover.Owner()).Add<Button>([&] { cover.Owner().SetSwitchedOn(false); }).key = Key::Enter;

    TapKey(Key::E);
    ClickAt({100, 100});
    input.SetKey(Key::W, true);
    input.MoveMouseBy({50, 0});
    MoveFinger(0, {100, 100});
    EXPECT_FALSE(input.WantsMouseCaptured());
    EXPECT_EQ(input.Axis("Vertical"), 0);
    EXPECT_EQ(input.Axis("Mouse X"), 0);
    EXPECT_TRUE(input.Touches().empty());

    // The press closes the canvas, and the release of the same key comes when it is no longer
    // there. The witness listens for just that release, so the key must stay hidden from the game
    // until it is up.
    TapKey(Key::Enter);
    RunFrames();
    EXPECT_TRUE(input.WantsMouseCaptured());
    EXPECT_THAT(game.seen, ElementsAre());
}

TEST_F(Widgets, TogglesOfAGroupExcludeEachOtherAndSlidersFollowTheFinger) {
    ToggleGroup& group = canvas.Add<ToggleGroup>();
    Toggle &first = Square({100, 100}).Add<Toggle>(), &second = Square({300, 100}).Add<Toggle>();
    first.group = second.group = group;
    first.SetOn(true);
    std::vector<bool> firstHeard;
    // Notes the state of the other toggle at the moment this one is told. True means that `second`
    // was already on when `first` heard that it went off.
    first.onChange = [&](bool) { firstHeard.push_back(second.IsOn()); };
    ClickWidget(second.Owner());
    // A click on the toggle that is already on leaves it on, so the group is not left without a
    // choice, and `first` is not told again.
    ClickWidget(second.Owner());
    EXPECT_FALSE(first.IsOn());
    EXPECT_TRUE(second.IsOn());
    EXPECT_THAT(firstHeard, ElementsAre(true));

    Slider& slider = Square({500, 100}).Add<Slider>();
    slider.most = 4;
    slider.fill = NewWidget("Fill", slider.Owner()).Get<Widget>();
    // The track runs from 450 to 550, so 475 is a quarter of the way: 1 out of 4, and 25 units of
    // fill.
    MoveFinger(0, {475, 100});
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(slider.fill->CanvasRect().width, 25);
    // Beyond the track both ways, yet the finger still holds the slider, whose value stops at its
    // most.
    MoveFinger(0, {900, 400});
    EXPECT_EQ(slider.Value(), 4);
}

TEST_F(Widgets, ASliderHandleDragsFromAnyPointOfItAtEitherEnd) {
    // The handle hangs half over each end of the track, as on the settings screen.
    Slider& slider = Square({500, 100}).Add<Slider>();
    slider.most = 4;
    slider.handle = NewWidget("Handle", slider.Owner(), CentredOn(Anchor::kLeft, {0, 0}, {32, 32})).Get<Widget>();
    struct Case {
        float start, pressX, dragX, dragged;
        bool byMouse;
    };
    // What counts is how far the pointer moved, not where it is: 437 to 462 is 25 of 100 units, a
    // quarter of 4, so 0 becomes 1. From 545 to 495 is half the track back, so 4 becomes 2.
    for (const auto& [start, pressX, dragX, dragged, byMouse] : {
             Case{0, 437, 462, 1, false},  // outer half at the low end: handle middle 450, track 450..550
             Case{4, 563, 538, 3, false},  // outer half at the high end
             Case{0, 440, 465, 1, true},
             Case{4, 560, 535, 3, true},
             Case{0, 460, 485, 1, false},  // inner half: taken where it is, not jumped to the finger
             Case{4, 545, 495, 2, true},
         }) {
        SCOPED_TRACE(testing::Message() << "from " << start << " pressed at " << pressX);
        // Also undoes what the round before dragged, since all rounds share one slider.
        slider.SetValue(start);
        if (byMouse) {
            input.PlaceMouse({pressX, 100});
            input.SetKey(Key::MouseLeft, true);
            RunFrames();
        } else {
            MoveFinger(0, {pressX, 100});
        }
        EXPECT_FLOAT_EQ(slider.Value(), start) << "a press on the handle moves nothing";
        if (byMouse) {
            input.PlaceMouse({dragX, 100});
            RunFrames();
            input.SetKey(Key::MouseLeft, false);
        } else {
            MoveFinger(0, {dragX, 100});
            input.LiftFinger(0);
        }
        RunFrames();
        EXPECT_FLOAT_EQ(slider.Value(), dragged);
    }

    // Beyond the handle the slider takes nothing.
    slider.SetValue(4);
    // At value 4 the handle ends at 550 + 16 = 566, so 570 misses it. Sliding onto the track
    // afterwards does not take hold either, as a finger belongs to what it landed on.
    MoveFinger(0, {570, 100});
    MoveFinger(0, {480, 100});
    input.LiftFinger(0);
    RunFrames();
    EXPECT_EQ(slider.Value(), 4);
}

TEST_F(Widgets, AListScrollsWithinItsContentAndADragClicksNothing) {
    Object& view = NewWidget("List", canvas, Pinned(Anchor::kBottomLeft, {0, 300}, {200, 200}));
    Object& content = NewWidget("Content", view, Across(0, 0));
    content.Add<GridArranger>(Vec2{100, 100}, Vec2{0, 0});
    view.Add<ScrollList>().content = content.Get<Widget>();
    // Nine cells of 100 in a view 200 wide make two columns and five rows, 500 units high. The
    // view spans 300 to 500, so the last cell, alone in its row, starts with its middle at y 50.
    for (int i = 0; i < 9; ++i) CountingButton(NewWidget("Cell", content));
    const Object& last = *content.Children().back();
    RunFrames();
    ClickWidget(last);
    EXPECT_EQ(clicks, 0) << "it lies outside the view";

    for (const float y : {320, 340, 400}) MoveFinger(0, {50, y});
    // The finger moved up by 80 and the content with it, from 50 to 130.
    EXPECT_EQ(ScreenCentreOf(last), Vec2(50, 130));
    input.LiftFinger(0);
    input.PlaceMouse({50, 400});
    // Far more than there is to scroll. The content stops after 500 - 200 = 300 units, which puts
    // the last cell's middle at 350.
    input.TurnWheel(-20);
    RunSeconds(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ScreenCentreOf(last), Vec2(50, 350));
    TouchWidget(last);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, LabelsFollowTheLanguageAlsoIfHiddenWhenItChanged) {
    const Translation table[] = {{"Wheel", "Колесо"}};
    The<Localisation>().Add(Language::Russian, table);
    const auto labelFor = [&](const char* term) -> Label& {
        Label& label = Square({0, 0}).Add<Label>();
        label.Owner().Add<LabelTerm>(term);
        return label;
    };
    Label &shown = labelFor("Wheel"), &hidden = labelFor("Wheel"), &unknown = labelFor("Z19");
    // Switched off before the language changes, so it has to catch up when it is switched on
    // again.
    hidden.Owner().SetSwitchedOn(false);
    The<Localisation>().SetLanguage(Language::Russian);
    hidden.Owner().SetSwitchedOn(true);
    // A term without a translation is shown as it stands.
    EXPECT_THAT((std::array{shown.text, hidden.text, unknown.text}), ElementsAre("Колесо", "Колесо", "Z19"));
}

TEST_F(Widgets, AreDrawnWithTheirFillTurnOpacityAndClipping) {
    constexpr Colour kRed{1, 0, 0};
    NewWidget("Ground", canvas).Add<Image>(Sprite{}, Colour{0, 0, 0});
    // Three quarters filled clockwise from the top leave the upper left quarter empty, which the
    // point (75, 125) checks.
    Square({100, 100}).Add<Image>(Sprite{}, kRed).fill = 0.75f;
    Object& turned = Square({300, 100});
    // A quarter turn clockwise carries the strip from the top edge to the right one, so (340, 100)
    // is red and (300, 140) is not.
    turned.SetLocalAngles({0, 0, -90});
    NewWidget("Top", turned, Across(0, 20)).Add<Image>(Sprite{}, kRed);
    Object& faded = Square({500, 100});
    faded.Add<WidgetGroup>().opacity = 0.5f;
    NewWidget("Inner", faded).Add<Image>(Finish(Texture(4, 4, kRed)));
    Object& list = Square({700, 100});
    list.Add<ScrollList>();
    // Reaches 30 units past the list on each side. The list ends at y 150, so 145 shows red and
    // 155 is cut off.
    NewWidget("Too large", list, Filling(-30)).Add<Image>(Sprite{}, kRed);
    Square({900, 100}).Add<Image>(Icon::Disc, kRed);
    RunFrames();

    const Texture picture = The<Window>().Snapshot();
    const std::pair<Int2, int> expected[] = {{{125, 125}, 255}, {{75, 75}, 255},   {{75, 125}, 0},    {{340, 100}, 255},
                                             {{300, 140}, 0},   {{500, 100}, 128}, {{700, 145}, 255}, {{700, 155}, 0},
                                             {{900, 100}, 255}, {{855, 145}, 0}};
    for (const auto& [point, red] : expected) {
        EXPECT_NEAR(picture.At(point.x, picture.height - point.y).r, red, 2) << point.x << ", " << point.y;
    }
}

TEST_F(Widgets, TextOnThePictureLiesOnAPlateOfItsOwnSizeAtEverySize) {
    // Ground and letters are both white, so a darker pixel can come only from the plate or shadow
    // behind the text.
    NewWidget("Ground", canvas).Add<Image>(Sprite{}, Colour{1, 1, 1});
    const TextStyle style{20, {1, 1, 1}, true};
    const Vec2 middle{400, 300};
    NewWidget("Caption", canvas, CentredOn(Anchor::kBottomLeft, middle, {300, 40}))
        .Add<Label>("+100 $", style)
        .shadowed = true;
    const float halfWidth = MeasureText("+100 $", style).x / 2;
    for (const Int2 screen : {Int2{800, 480}, Int2{1280, 720}, Int2{2340, 1080}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        world->SetScreenSize(screen);
        RunFrames();
        const Texture picture = The<Window>().Snapshot();
        const auto redAt = [&](Vec2 point) {
            // The points are in canvas units and must be scaled to pixels for each screen size.
            const Int2 pixel(glm::round(point * CanvasScale()));
            return picture.At(pixel.x, picture.height - 1 - pixel.y).r;
        };
        for (const float side : {-1.f, 1.f}) {
            EXPECT_LT(redAt(middle + Vec2(side * (halfWidth + 4), 0)), 160) << "beside the text";
            EXPECT_EQ(redAt(middle + Vec2(side * (halfWidth + 30), 0)), 255) << "well away from it";
        }
    }
}

TEST_F(Widgets, TheSoftwareCursorHangsFromTheMouseUnlessTheMouseIsCaptured) {
    input.cursor = Finish(Texture(16, 16, {0, 1, 0}));
    input.PlaceMouse({400, 300});
    const auto greenAt = [](Vec2 point) {
        const Texture picture = The<Window>().Snapshot();
        return picture.At(static_cast<int>(point.x), picture.height - static_cast<int>(point.y)).g > 200;
    };
    RunFrames();
    EXPECT_FALSE(input.WantsSystemCursor());
    // The picture's upper left corner sits at the mouse, so it covers 400 to 416 across and 284 to
    // 300 upwards. (408, 292) is its middle; the two points below lie just past opposite corners.
    EXPECT_TRUE(greenAt({408, 292}));
    EXPECT_FALSE(greenAt({392, 308}) || greenAt({420, 280}));

    input.mouseUse = MouseUse::Looking;
    RunFrames();
    EXPECT_FALSE(greenAt({408, 292}));
    // Without a picture of its own to draw, a pointing mouse needs the system's cursor.
    input.cursor = nullptr;
    input.mouseUse = MouseUse::Pointing;
    EXPECT_TRUE(input.WantsSystemCursor());
}

TEST(Text, WrapsAndShrinksToStayInItsRectangle) {
    constexpr std::string_view kText = "Затяните все болты на ступице";
    // Two pixels larger on each side than kArea, so that a slight overhang of the letters is not
    // counted as outside.
    constexpr Rect kArea{40, 40, 120, 60}, kWithOverhang{38, 38, 124, 64};
    const auto inkOutsideAndInside = [&](const TextStyle& style) {
        Texture picture(200, 140, {0, 0, 0, 0});
        StampText(picture, kArea, kText, style);
        std::array<int, 2> ink{};
        for (int y = 0; y < picture.height; ++y) {
            // The bool serves as the index: ink[0] counts pixels outside the rectangle, ink[1]
            // those inside.
            for (int x = 0; x < picture.width; ++x) ink[kWithOverhang.Contains(Vec2(x, y))] += picture.At(x, y).a > 127;
        }
        return ink;
    };
    const auto plain = inkOutsideAndInside({.size = 30, .shrink = false});
    const auto shrunk = inkOutsideAndInside({.size = 30}), wrapped = inkOutsideAndInside({.size = 30, .wrap = true});
    // Shows that the text really is too large at size 30, without which the next check would prove
    // nothing.
    EXPECT_GT(plain[0], 0);
    EXPECT_EQ(shrunk[0] + wrapped[0], 0);
    EXPECT_GT(wrapped[1], 2 * shrunk[1]) << "several lines leave room for larger type";
    // Two letters that the font lacked would both come out as the same placeholder.
    EXPECT_NE(RasteriseText("Ж", {}).pixels, RasteriseText("Щ", {}).pixels);
}

}  // namespace
