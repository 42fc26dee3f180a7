#include "scenes/playthrough/chauffeur.h"

#include <limits>

#include "assembly/car_system.h"
#include "platform/physics.h"
#include "platform/vehicle.h"
#include "platform/wheel.h"
#include "scenes/outdoors/ring_road.h"
#include "scenes/playthrough/album.h"
#include "scenes/playthrough/stuck.h"
#include "workshop/car_door_interractable.h"
#include "workshop/vekra_controll.h"

using namespace Commands;

namespace {

constexpr float kSpacing = 0.5f;                    ///< m between the points that the car is steered by.
constexpr float kSlowest = 9, kFastest = 60;        ///< km/h
constexpr float kWidestStray = kRoadWidth / 2 - 1;  ///< m from the course.

CarSystem& TheCar() { return *CarSystem::Instance(); }
Vehicle& Engine() { return *TheCar().vekra_Car; }
Object& Coupling() { return FindInScene<TrailerCoupling>()->Owner(); }

Vec3 LevelDirection(Vec3 from, Vec3 to) { return DirectionOf((to - from) * Vec3(1, 0, 1)); }

/// Degrees to the right of the car's nose.
float BearingOf(Vec3 point) {
    const Vec3 local = TheCar().Owner().PointToLocal(point);
    return glm::degrees(std::atan2(local.x, local.z));
}

/// Which of the car's installed parts, tyres aside, hangs lowest, and how far above the ground under the wheels: the
/// likely cause when a car's table makes the car stick or stray.
std::string LowestPart() {
    const std::vector<RoadWheel*> wheels = TheCar().Owner().GetAllBelow<RoadWheel>();
    float ground = std::numeric_limits<float>::max();
    for (const RoadWheel* wheel : wheels) {
        if (wheel->TouchesGround()) ground = std::min(ground, wheel->Contact().point.y);
    }
    if (ground == std::numeric_limits<float>::max()) return "no wheel is on the ground";
    const auto isTyre = [&](const Bounds& box) {
        return std::ranges::any_of(wheels, [&](const RoadWheel* wheel) {
            const Vec3 hub = wheel->HubPosition();
            return glm::all(glm::lessThanEqual(box.min, hub)) && glm::all(glm::lessThanEqual(hub, box.max));
        });
    };
    const DetailData* lowest = nullptr;
    float bottom = std::numeric_limits<float>::max();
    for (const DetailData* part : TheCar().installedDetailsID) {
        for (const Collider* collider : part->Owner().GetAllBelow<Collider>()) {
            const Bounds box = collider->WorldBounds();
            if (collider->IsTrigger() || box.min.y >= bottom || isTyre(box)) continue;
            bottom = box.min.y;
            lowest = part;
        }
    }
    if (!lowest) return "it has no solid part";
    return fmt::format("its lowest part, \"{}\", is {:.2f} m above the ground", lowest->detailName, bottom - ground);
}

std::vector<Vec3> FinelySpaced(Vec3 start, const std::vector<Vec3>& course) {
    std::vector<Vec3> points{start};
    for (const Vec3 corner : course) {
        while (points.back() != corner) points.push_back(Approach(points.back(), corner, kSpacing));
    }
    return points;
}

}  // namespace

std::vector<Vec3> Chauffeur::RoadBetween(Vec3 from, Vec3 to) {
    const Path& road = RingRoad();
    const auto nearest = [&](Vec3 place) -> std::size_t {
        return std::ranges::min_element(road, {}, [&](Vec3 point) { return LevelDistance(point, place); }) -
               road.begin();
    };
    std::vector<Vec3> course;
    for (std::size_t i = nearest(from), last = nearest(to); i != last;)
        course.push_back(road[i = (i + 1) % road.size()]);
    return course;
}

void Chauffeur::Drive(const std::vector<Vec3>& course) {
    GetIn();
    if (!Engine().engineRunning) script_.Press(kIgnition);
    Require(script_.WaitUntil([] { return Engine().engineRunning; }, 5), "the engine does not start");
    Follow(FinelySpaced(TheCar().Owner().Position(), course));
    Stop();
    script_.Press(kGetInOrOut);
    Require(!Vekra_Controll::Instance()->registerPlayer, "the player cannot get out");
    script_.Wait(0.5f);
}

// The seat is seen through the open door.
void Chauffeur::GetIn() {
    const Refs<DetailData>& installed = TheCar().installedDetailsID;
    const auto seat =
        std::ranges::find_if(installed, [](const DetailData* part) { return part->Owner().tag == "Seat"; });
    Require(seat != installed.end(), "the car has no driver's seat");
    CarDoorInterractable& door = *player_.Radar().doorInterractable;
    if (!door.open) {
        player_.Work(door.Owner(), kUse);
        script_.Wait(2);
    }
    player_.Work((*seat)->Owner(), kGetInOrOut, Pedestrian::Around(TheCar().Owner(), player_.Radar().checkDistance));
    Require(Vekra_Controll::Instance()->registerPlayer, "the car does not let the player in");
}

// It steers for a point that lies further ahead the faster it goes, and slows down for bends and for the end.
void Chauffeur::Follow(const std::vector<Vec3>& course) {
    constexpr float kPatience = 8;  // Seconds without progress.
    const Object& car = TheCar().Owner();
    std::size_t reached = 0;
    const auto ahead = [&](float metres) {
        return course[std::min(reached + static_cast<std::size_t>(metres / kSpacing), course.size() - 1)];
    };
    for (float idle = 0; reached + 1 < course.size(); idle += InputScript::kFrameTime) {
        while (reached + 1 < course.size() &&
               LevelDistance(car.Position(), course[reached + 1]) <= LevelDistance(car.Position(), course[reached])) {
            ++reached;
            idle = 0;
        }
        // The lowest part is looked for only once the car fails.
        if (idle >= kPatience) Require(false, "the car is stuck at {}; {}", Describe(car.Position()), LowestPart());
        if (LevelDistance(car.Position(), course[reached]) >= kWidestStray) {
            Require(false, "the car leaves its course at {}; {}", Describe(car.Position()), LowestPart());
        }

        const float speed = Engine().Speed(), left = (course.size() - reached) * kSpacing;
        const float bearing = left > 2 ? BearingOf(ahead(4 + speed * 0.2f)) : 0;
        const float bend = std::max(std::abs(bearing), std::abs(BearingOf(ahead(6 + speed * 0.5f))));
        const float pace = std::max(kSlowest, std::min(kFastest - 1.6f * bend, 1.5f * left));
        script_.Hold(kSteerLeft, bearing < -2);
        script_.Hold(kSteerRight, bearing > 2);
        script_.Hold(kThrottle, speed < pace);
        script_.Hold(kBrake, speed > pace + 5);
        if (speed > kFastest - 15) Album::Take("6-road");  // Under way on the open road.
        script_.Frame();
    }
    script_.LetGo();
}

// The brake pedal would go on to reverse.
void Chauffeur::Stop() {
    script_.PressUntil(
        kHandbrake, [] { return Engine().Speed() < 0.1f; }, 10);
    if (Engine().Speed() >= 1) Require(false, "the car does not stop; {}", LowestPart());
}

// The player cannot turn far while dragging, so takes hold facing the way the car does.
void Chauffeur::Hitch() {
    const Vec3 forward = TheCar().Owner().Forward(), ball = TheCar().trailerPoint->Position();
    const Vec3 coupling = Coupling().Position();
    player_.Work(Coupling(), kTake, [&](Vec3 body) {
        const float distance = LevelDistance(body, coupling);
        return distance > 0.8f && distance < 1.6f && glm::dot(LevelDirection(body, coupling), forward) > 0.5f;
    });
    Require(player_.Radar().TakenInstruments(), "the trailer cannot be taken");
    player_.TurnTo(forward);
    DragCouplingTo(ball - forward * 5.f);
    DragCouplingTo(ball - forward * 0.15f);
    script_.Wait(1);
    script_.Press(kHitch);
    Require(TheCar().joinTrail, "it does not hitch with its coupling {:.2f} m from the ball",
            glm::distance(Coupling().Position(), ball));
    // The hitch draws the trailer the last stretch onto the ball, toward the player: a walk planned before it is there
    // may run into it.
    const auto gap = [&] { return glm::distance(Coupling().Position(), ball); };
    Require(script_.WaitUntil([&] { return gap() < 0.03f; }, 3), "the coupling stays {:.2f} m from the ball", gap());
}

void Chauffeur::DragCouplingTo(Vec3 goal) {
    constexpr int kMostFrames = 1200;
    const Object &grip = *player_.Radar().physicTakePoint, &coupling = Coupling();
    for (int frame = 0; LevelDistance(grip.Position(), goal) > 0.12f; ++frame) {
        Require(frame < kMostFrames, "the trailer does not get past {}", Describe(coupling.Position()));
        const bool follows = LevelDistance(coupling.Position(), grip.Position()) < 0.6f;
        player_.Sidestep(follows ? LevelDirection(grip.Position(), goal) : kZero);
    }
    player_.Sidestep(kZero);
}

void Chauffeur::Unhitch() {
    player_.Work(Coupling(), kTake);
    Require(!TheCar().joinTrail && !player_.Radar().TakenInstruments(), "the trailer does not come off");
}
