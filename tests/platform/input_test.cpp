/*
 * Feeds mouse, key and finger events to the input between frames and checks what frames and
 * physics steps then read. Several events may arrive before one frame, and the tests expect them
 * to be spread over the following frames so that none is lost. MouseReader adds up the same axis
 * in both kinds of update, which lets the two sums be compared.
 */
#include "support/user.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using InputTest = WorldTest;

class MouseReader : public Component {
public:
    float inFrames = 0, inSteps = 0;

    void OnStep() override { inSteps += The<Input>().Axis("Mouse X"); }
    void OnFrame() override { inFrames += The<Input>().Axis("Mouse X"); }
};

TEST_F(InputTest, TapsWithinOneFrameAreAllSeenWhereTheyHappened) {
    Input& input = The<Input>();
    // Both taps arrive before any frame runs. Each must later be seen as a press and a release at
    // its own place, not at the last one.
    for (const float x : {100, 200}) {
        input.PlaceMouse({x, 50});
        input.SetKey(Key::MouseLeft, true);
        input.SetKey(Key::MouseLeft, false);
    }
    std::vector<float> presses, releases;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        if (input.WasPressed("mouse 0")) presses.push_back(input.MousePosition().x);
        if (input.WasReleased(Key::MouseLeft)) releases.push_back(input.MousePosition().x);
    }
    EXPECT_THAT(presses, ElementsAre(100, 200));
    EXPECT_THAT(releases, ElementsAre(100, 200));
}

TEST_F(InputTest, AFlickWithinOneFrameLandsMovesAndLifts) {
    Input& input = The<Input>();
    input.PlaceFinger(7, {10, 10});
    input.PlaceFinger(7, {50, 10});
    input.PlaceFinger(7, {90, 10});
    input.LiftFinger(7);
    using enum Touch::Phase;
    // The two moves are merged: the finger lands at 10, is next seen at 90 and lifts there. The
    // stop at 50 does not appear.
    for (const auto& [phase, x] : {std::pair{Landed, 10}, {Moved, 90}, {Lifted, 90}}) {
        RunFrames();
        ASSERT_EQ(input.Touches().size(), 1u);
        EXPECT_EQ(input.Touches()[0].phase, phase);
        EXPECT_EQ(input.Touches()[0].position.x, x);
    }
    RunFrames();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, PhysicsStepsSeeAllMouseMovementOnceAtAnyFrameRate) {
    for (const float frameTime : {0.004f, 0.07f}) {
        const MouseReader& reader = NewObject("Reader").Add<MouseReader>();
        for (int frame = 0; frame < 13; ++frame) {
            The<Input>().MoveMouseBy({10, 0});
            world->Frame(frameTime);
        }
        RunFrames(3);
        // 13 frames of 10 pixels make 130, whether frames are short or long. The extra frames
        // above let the steps catch up.
        EXPECT_NEAR(reader.inFrames, 130 * Input::kAxisPerPixel, 1e-4);
        EXPECT_NEAR(reader.inSteps, 130 * Input::kAxisPerPixel, 1e-4);
    }
}

TEST_F(InputTest, KeysMakeAxesAndLosingTheKeyboardReleasesEverything) {
    Input& input = The<Input>();
    input.mouseIsFinger = true;
    // W and Up drive the same axis, which must still read 1 and not 2. The mouse button makes a
    // touch because mouseIsFinger is set.
    for (const Key key : {Key::W, Key::Up, Key::A, Key::MouseLeft}) input.SetKey(key, true);
    RunFrames();
    EXPECT_EQ(input.Axis("Vertical"), 1);
    EXPECT_EQ(input.Axis("Horizontal"), -1);
    EXPECT_EQ(input.Touches().size(), 1u);

    input.ReleaseAll();
    // Takes two frames because a finger that lifts is still listed for one frame, as Lifted.
    RunFrames(2);
    EXPECT_EQ(input.Axis("Vertical"), 0);
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_THROW(input.Axis("Sideways"), std::out_of_range);
}

}  // namespace
