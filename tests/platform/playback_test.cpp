/*
 * Runs sounds and animations in a simulated world, then checks what is still playing and where
 * objects stand. Time moves through RunSeconds and RunFrames, with sixty frames to a second. Ramp
 * and SetParameter pose the target at once, with no frame in between.
 */
#include "platform/animation.h"
#include "platform/audio.h"
#include "support/world_test.h"

namespace {

using Playback = WorldTest;

TEST_F(Playback, SoundsOverlapLoopFollowPitchAndEndWithTheirSpeaker) {
    const auto second = std::make_shared<const Sound>(Sound{std::vector<float>(Sound::kSampleRate)});
    auto& speaker = NewObject("speaker").Add<Speaker>();
    speaker.clip = second;
    // At double pitch the one-second sound lasts 0.5 s: three voices sound at 0.4 s and none at
    // 0.6 s.
    speaker.pitch = 2;
    speaker.Play();
    speaker.PlayOnce(second);
    speaker.PlayOnce(second);
    RunSeconds(0.4f);
    EXPECT_EQ(The<Audio>().Voices().size(), 3u);
    RunSeconds(0.2f);
    EXPECT_TRUE(The<Audio>().Voices().empty());

    speaker.loop = true;
    speaker.Play();
    RunSeconds(3);
    EXPECT_TRUE(speaker.IsPlaying());
    speaker.Owner().Destroy();
    RunFrames(2);
    EXPECT_TRUE(The<Audio>().Voices().empty());
}

TEST_F(Playback, ParameterPosesItsTargetAndAClonesOwn) {
    Object& door = NewObject("door");
    door.Add<Animator>().Bind(kStatusParameter, {.target = door, .angles = {{0, kZero}, {1, {0, 60, 0}}}});
    Object& copy = door.Clone();
    auto& animator = *copy.Get<Animator>();
    for (int i = 0; i < 9; ++i) animator.Ramp(kStatusParameter, true, 0.3f);
    // Nine steps of 0.3 would make 2.7, but the ramp rests at the first value past 1: 0.3, 0.6,
    // 0.9, 1.2.
    EXPECT_FLOAT_EQ(animator.Parameter(kStatusParameter), 1.2f);
    EXPECT_THAT(copy.LocalAngles(), IsNear({0, 60, 0}));
    animator.SetParameter(kStatusParameter, 0.5f);
    EXPECT_THAT(copy.LocalAngles(), IsNear({0, 30, 0}));
    EXPECT_THAT(door.LocalAngles(), IsNear(kZero));
}

TEST_F(Playback, StateAskedForEveryFrameKeepsPlayingAndAClipRestsAtItsEnd) {
    Object& handle = NewObject("handle");
    auto& animator = handle.Add<Animator>();
    const Track rise{.target = handle, .positions = {{0, kZero}, {1, kUp}}};
    animator.clips = {{"Pump", {{rise}, true}}, {"Open", {{rise}}}};
    for (int i = 0; i < 90; ++i) {
        animator.EnterState("Pump");
        RunFrames();
    }
    // 90 frames are 1.5 s, halfway through the second lap; restarting in every frame would hold it
    // near 0.
    EXPECT_THAT(handle.Position(), IsNear({0, 0.5f, 0}));
    animator.Play("Open");
    RunSeconds(1.5f);
    EXPECT_EQ(handle.Position(), kUp);
    EXPECT_FALSE(animator.IsPlaying());
}

}  // namespace
