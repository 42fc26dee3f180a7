#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/scene.h"
#include "support/temporary_folder.h"

inline constexpr float kTestFrameTime = 1.f / 60;

/// Runs frames of the current world.
void RunFrames(int count = 1);
void RunSeconds(float seconds);
/// Runs frames until `done`, for at most `seconds`, and tells whether it came true.
bool RunUntil(const std::function<bool()>& done, float seconds = 10);

/// Matches a position or direction within `tolerance` of `expected`.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-4f);

namespace glm {
void PrintTo(const vec3& vector, std::ostream* stream);
}

/// A world without a window, with a data folder of its own.
class WorldTest : public testing::Test {
protected:
    WorldTest() { Restart(); }

    /// Ends the world as a kill would (call `world->Quit()` first for a normal end), and begins an empty one on the
    /// same data folder.
    void Restart();

    TemporaryFolder dataFolder;
    std::unique_ptr<World> world;
};
