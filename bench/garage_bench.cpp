// What the rules and the physics cost in a frame of the full garage, with no window, and how that cost grows when the
// garage holds ten times its loose parts.

#include "assembly/assembly_car_order.h"
#include "assembly/preliminary_collection.h"
#include "figures.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "scenes/scenes.h"
#include "scenes/site.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

namespace {

constexpr int kSettlingFrames = 600, kTimedFrames = 600;
constexpr int kTimesTheParts = 10;
/// The extra parts lie in rows on the yard in front of the garage door, this far apart, and dropped from this high.
constexpr float kGap = 0.4f, kDrop = 0.1f;
constexpr Vec2 kTurn{6, 0};  ///< Pixels of mouse movement a frame while walking.

/// The median milliseconds of a frame, once what moves has had time to come to rest.
double MedianFrame(const std::function<void()>& eachFrame = [] {}) {
    RunFrames(kSettlingFrames);
    std::vector<double> times;
    for (int i = 0; i < kTimedFrames; ++i) {
        eachFrame();
        times.push_back(MillisecondsOf([] { RunFrames(1); }));
    }
    return Median(times);
}

/// The player walks in circles round the car, looking about as he goes, so that what he aims at changes.
double MedianFrameOfAWalk() {
    The<Input>().SetKey(Key::W, true);
    const double median = MedianFrame([] { The<Input>().MoveMouseBy(kTurn); });
    The<Input>().SetKey(Key::W, false);
    return median;
}

std::size_t AwakeBodies() {
    return std::ranges::count_if(World::Current().FindAll<RigidBody>(),
                                 [](const RigidBody* body) { return !body->kinematic && !body->IsAsleep(); });
}

Bounds BoundsOf(Object& part) {
    Bounds bounds;
    for (const Collider* collider : part.GetAllBelow<Collider>()) bounds.Include(collider->WorldBounds());
    return bounds.IsEmpty() ? Bounds{part.Position(), part.Position()} : bounds;
}

/// Lays rows of parts on the yard, from its south-west corner on, each clear of the others.
class YardRows {
public:
    /// A copy of a loose part, registered as the shop registers a bought one.
    void Lay(AssemblyCarOrder& registry, DetailData& original) {
        Object& part = original.Owner().Clone(original.Owner().Parent());
        registry.ReturnInteractDetail(*part.Get<DetailData>());
        if (part.Get<PreliminaryCollection>()) registry.ReturnPreliminaryDetail(*part.Get<DetailData>());
        const Bounds bounds = BoundsOf(part);
        const Vec3 size = bounds.Size();
        if (x_ + size.x > kEnd.x) {
            x_ = kStart.x;
            z_ += rowDepth_ + kGap;
            rowDepth_ = 0;
        }
        const Vec3 lowestCorner(x_, kStart.y + kDrop, z_);
        part.SetPosition(part.Position() + lowestCorner - bounds.min);
        x_ += size.x + kGap;
        rowDepth_ = std::max(rowDepth_, size.z);
    }

private:
    static constexpr Vec3 kStart = Site::kYard.centre - Vec3(Site::kYard.size.x, 0, Site::kYard.size.y) / 2.f;
    static constexpr Vec3 kEnd = Site::kYard.centre + Vec3(Site::kYard.size.x, 0, Site::kYard.size.y) / 2.f;
    float x_ = kStart.x, z_ = kStart.z + kGap, rowDepth_ = 0;
};

}  // namespace

int main() {
    TemporaryFolder dataFolder;
    World world(WorldSetup{.dataFolder = dataFolder.Path()});
    AddScenes({.firstScene = "Game"});
    world.LoadScene(kLaunchScene);
    if (!RunUntil([&] { return world.SceneName() == "Game"; }, 60)) {
        fmt::print(stderr, "The scene \"Game\" does not load\n");
        return EXIT_FAILURE;
    }

    AssemblyCarOrder& registry = *AssemblyCarOrder::Instance();
    const Refs<DetailData> authored = registry.interactDetail;
    const double standing = MedianFrame(), walking = MedianFrameOfAWalk();
    const std::size_t awake = AwakeBodies();

    YardRows rows;
    for (int copy = 1; copy < kTimesTheParts; ++copy) {
        for (const Ref<DetailData>& part : authored) rows.Lay(registry, *part);
    }
    const std::size_t manyParts = registry.interactDetail.size();
    const double standingAmongMany = MedianFrame(), walkingAmongMany = MedianFrameOfAWalk();
    const std::size_t awakeAmongMany = AwakeBodies();

    fmt::print(
        "Rules and physics, ms a frame, standing and walking: {:.3f} and {:.3f} among {} loose parts ({} bodies "
        "awake), {:.3f} and {:.3f} among {} ({} awake)\n",
        standing, walking, authored.size(), awake, standingAmongMany, walkingAmongMany, manyParts, awakeAmongMany);
    ReportFigure("Rules + physics, garage \"Game\", a frame of walking", walking, "ms", Bound::AtMost, 0.5);
    ReportFigure(fmt::format("Rules + physics, {}x the loose parts / 1x", kTimesTheParts), walkingAmongMany / walking,
                 "x", Bound::AtMost, kTimesTheParts);
    world.Quit();
    return EXIT_SUCCESS;
}
