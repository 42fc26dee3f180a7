/*
 * Advances the current world in fixed steps of a sixtieth of a second, so that tests don't depend
 * on the real clock.
 */
#include "support/world_test.h"

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) World::Current().Frame(kTestFrameTime);
}

// Rounds to whole frames: 0.15 s is 9, even if the division comes out slightly under.
void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kTestFrameTime))); }

// Asks `done` before the first frame, so a condition that already holds costs no time.
bool RunUntil(const std::function<bool()>& done, float seconds) {
    const double deadline = World::Current().Time() + seconds;
    while (!done()) {
        if (World::Current().Time() >= deadline) return false;
        RunFrames();
    }
    return true;
}

namespace {

MATCHER_P2(IsWithin, tolerance, of, "") { return glm::distance(arg, of) <= tolerance; }

}  // namespace

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) { return IsWithin(tolerance, expected); }

void glm::PrintTo(const vec3& vector, std::ostream* stream) {
    *stream << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}

void WorldTest::Restart() {
    // Without this the assignment would build the new world while the old one still lived.
    world.reset();
    world = std::make_unique<World>(WorldSetup{.dataFolder = dataFolder.Path()});
}
