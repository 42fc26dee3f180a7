/*
 * Moves the scripted player through the scene and points the view so that the game itself detects
 * the wanted object. Plan searches a floor map for a way, Follow walks its corners, and TurnTo
 * corrects the view frame by frame. TryToAimAt joins these: it plans to a place where a Sighting
 * predicts a clear look, walks there, and asks the radar whether the thing is really detected. The
 * posture is tracked in `posture_` rather than read from the game, so crouching must go through
 * Adopt. Failures on the way are raised with a description of the place.
 */
#include "scenes/playthrough/pedestrian.h"

#include "assembly/detect_object.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "player/player_look.h"
#include "scenes/player_rig/player_rig.h"
#include "scenes/playthrough/stuck.h"

namespace {

constexpr float kAimingRange = 3;  ///< m, as seen from above.
/// How far off the aim may be without missing, in degrees: what a hand on a mouse or a thumb can manage.
constexpr float kAimingSlack = 0.5f;
// Degrees from level. The pitch compared with these is negative when looking up, so it may run
// from -74 to 85.
constexpr float kSteepestLookUp = 74, kSteepestLookDown = 85;

/// What stands within a step of the body toward `corner`, at the height of its knees, middle or head: for a message.
std::string WhatStandsBetween(const Object& body, Vec3 corner) {
    constexpr float kStep = 0.8f;  // m
    const Vec3 way = (corner - body.Position()) * Vec3(1, 0, 1);
    // Straight above or below there is no direction to normalize.
    if (glm::length(way) < 1e-4f) return "nothing in front";
    for (const float height : {0.f, -0.6f, 0.6f}) {
        const Ray ray{body.Position() + kUp * height, glm::normalize(way)};
        const auto hit = CastRay(ray, kStep);
        // The ray starts inside the player, whose own body must not count as an obstacle.
        if (!hit || !hit->object || hit->object.Get() == &body) continue;
        const Object* above = hit->object->Parent();
        return fmt::format("in front: \"{}\"{}", hit->object->name,
                           above ? fmt::format(" of \"{}\"", above->name) : "");
    }
    return "nothing in front";
}

/// Finds a direction in which the game's own look ray meets an object.
class Sighting {
public:
    // `target` may be a piece of the thing: the radar reports the nearest DetectObject at or above
    // it, so that is what gets compared. There must be one, and the target needs a collider.
    Sighting(const PlayerRadar& radar, Object& target)
        : radar_(radar), thing_(target.GetAbove<DetectObject>()->Owner()) {
        constexpr std::size_t kMostPoints = 32;
        const Vec3 centre = target.Get<Collider>()->WorldBounds().Centre();
        // The centre has to stay first, as Centre() returns the front of the list and From prefers
        // earlier points.
        points_.push_back(centre);
        const auto* view = target.Get<MeshView>();
        if (!view) return;
        const auto& vertices = view->mesh->vertices;
        // Takes at most 32 vertices: 1000 of them give a step of 32 and so 32 points, while 10
        // give a step of 1. The added 1 also keeps the step from being 0.
        for (std::size_t i = 0; i < vertices.size(); i += vertices.size() / kMostPoints + 1) {
            // Drawn in toward the centre, since a look at the very edge would miss with the
            // slightest error.
            points_.push_back(Blend(target.PointToWorld(vertices[i].position), centre, 0.2f));
        }
    }

    const Object& Thing() const { return thing_; }
    Vec3 Centre() const { return points_.front(); }

    std::optional<Vec3> From(Vec3 eye) const {
        for (const Vec3 point : points_) {
            const Quat look = Facing(point - eye);
            const float pitch = SignedDegrees(ToAngles(look).x);
            const auto hits = [&](Vec2 error) {
                const Vec3 direction = look * FromAngles({error * kAimingSlack, 0}) * kForward;
                return radar_.ThingAlong({eye + direction * radar_.playerCamera->nearLimit, direction}) == &thing_;
            };
            // Dead on, then half a degree off to each of the four sides. All five looks must meet
            // the thing, so that a small error in turning does no harm.
            const std::initializer_list<Vec2> errors{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            if (pitch > -kSteepestLookUp && pitch < kSteepestLookDown && std::ranges::all_of(errors, hits)) {
                return look * kForward;
            }
        }
        return std::nullopt;
    }

private:
    const PlayerRadar& radar_;
    const Object& thing_;
    std::vector<Vec3> points_;
};

Object& Find(const Pedestrian::Target& target) {
    Object* object = target.find();
    // A null or inactive object ends the attempt here, so callers must bring the player to where
    // the target shows first.
    Require(object && object->IsActive(), "{} does not show", object ? object->name : "its place");
    return *object;
}

Vec3 EyeAt(Vec3 place, FloorMap::Posture posture) {
    return place +
           kUp * (posture == FloorMap::Posture::Standing ? PlayerRig::kEyeHeight : PlayerRig::kCrouchedEyeHeight);
}

// Zones judge the middle of the body, while the floor map deals in places on the floor; this
// converts between them.
Vec3 MiddleAt(Vec3 place, FloorMap::Posture posture) {
    return place + kUp * (posture == FloorMap::Posture::Standing ? 0.9f : 0.45f);
}

}  // namespace

Pedestrian::Zone Pedestrian::Around(const Object& centre, float distance) {
    // Holds `centre` by reference, so the object must outlive the zone. The margin allows for
    // walks that end a little off: a distance of 3 accepts places nearer than 2.8.
    return [&centre, distance](Vec3 body) { return glm::distance(body, centre.Position()) < distance - 0.2f; };
}

Pedestrian::Pedestrian(InputScript& script) : script_(script), radar_(FindInScene<PlayerRadar>()) {}

Object& Pedestrian::Eye() const { return radar_->playerCamera->Owner(); }

void Pedestrian::WalkTo(Vec3 goal, float range, const Zone& zone, const std::function<bool()>& arrived) {
    const auto route =
        Plan(goal, range, [&](Vec3 place, Posture posture) { return !zone || zone(MiddleAt(place, posture)); });
    Require(route.has_value(), "there is no way from {} to {}", Describe(Position()), Describe(goal));
    Follow(*route, arrived);
}

void Pedestrian::WalkInto(const Object& area, const std::function<bool()>& arrived) {
    const Bounds bounds = area.Get<Collider>()->WorldBounds();
    // Less than half of the shorter side, so that the goal lies inside: an area of 2 by 5 gives
    // 0.8.
    WalkTo(bounds.Centre(), std::min(bounds.Size().x, bounds.Size().z) * 0.4f, {}, arrived);
    Require(script_.WaitUntil(arrived, 1), "walking into \"{}\" does nothing", area.name);
}

std::optional<Pedestrian::Route> Pedestrian::Plan(Vec3 goal, float range,
                                                  const std::function<bool(Vec3, Posture)>& accepts) const {
    const FloorMap map(*radar_->Owner().Get<Walker>(), goal);
    // A player crouched under something low can't rise on the spot, which rules out walking
    // upright from here.
    const bool mayStandUp = posture_ == Posture::Standing || map.Fits(Position(), Posture::Standing);
    if (mayStandUp) {
        const auto upright = [&](Vec3 place) { return accepts(place, Posture::Standing); };
        if (auto way = map.FindWay(Posture::Standing, range, upright)) return Route{*way};
    }
    Posture atTheEnd = Posture::Crouched;
    const auto way = map.FindWay(Posture::Crouched, range, [&](Vec3 place) {
        const bool upright = !mayStandUp && map.Fits(place, Posture::Standing) && accepts(place, Posture::Standing);
        // Written by the search itself, so it fits the result only if FindWay asks last about the
        // place it settles on.
        atTheEnd = upright ? Posture::Standing : Posture::Crouched;
        return upright || accepts(place, Posture::Crouched);
    });
    if (!way) return std::nullopt;
    return Route{*way, Posture::Crouched, atTheEnd};
}

void Pedestrian::Follow(const Route& route, const std::function<bool()>& arrived) {
    // The posture is changed at a standstill: before the first corner, and again after the keys
    // are let go and a frame has passed.
    Adopt(route.onTheWay);
    for (const Vec3 corner : route.corners) WalkStraightTo(corner, arrived);
    script_.LetGo();
    script_.Frame();
    Adopt(route.atTheEnd);
}

void Pedestrian::WalkStraightTo(Vec3 corner, const std::function<bool()>& arrived) {
    constexpr float kCloseEnough = 0.08f, kAhead = 10;  // m, degrees
    constexpr int kPatience = 45;                       // Frames without progress.
    float nearest = std::numeric_limits<float>::infinity();
    for (int idle = 0; LevelDistance(Position(), corner) > kCloseEnough && !(arrived && arrived()); ++idle) {
        // Only a new nearest distance, better by 1 cm, counts as progress, so pushing back and
        // forth against an obstacle still runs out of patience.
        if (LevelDistance(Position(), corner) < nearest - 0.01f) {
            nearest = LevelDistance(Position(), corner);
            idle = 0;
        }
        if (idle >= kPatience) {
            // Behind the `if`, because the arguments cast rays and should not be evaluated in each
            // frame.
            Require(false, "at {} the way to {} is blocked ({})", Describe(Position()), Describe(corner),
                    WhatStandsBetween(radar_->Owner(), corner));
        }
        const Vec2 turn = TurnNeededFor((corner - Position()) * Vec3(1, 0, 1));
        Turn(turn);
        // Stands still until the corner is less than 10 degrees off, instead of walking a curve
        // into something.
        script_.Move({0, std::abs(turn.x) < kAhead ? 1 : 0});
        script_.Frame();
    }
}

void Pedestrian::Sidestep(Vec3 direction) {
    const Object& body = radar_->Owner();
    // Splits a direction in the world into the body's right and forward, so the view need not
    // turn. The movement stays on until it is changed or let go.
    script_.Move({glm::dot(direction, body.Right()), glm::dot(direction, body.Forward())});
    script_.Frame();
}

void Pedestrian::Adopt(Posture posture) {
    // The same key goes down and up, so a press without need would put `posture_` and the game at
    // odds.
    if (std::exchange(posture_, posture) == posture) return;
    script_.Press(Commands::kCrouch);
    script_.Wait(0.8f);
}

Vec2 Pedestrian::TurnNeededFor(Vec3 direction) const {
    const Vec3 turn = ToAngles(Facing(direction)) - Eye().Angles();
    // Right and up are positive, while the pitch angle grows downward. From yaw 350 to yaw 10 the
    // difference of -340 becomes 20 to the right.
    return {SignedDegrees(turn.y), -SignedDegrees(turn.x)};
}

// Divides by the look sensitivity so that the view turns by the degrees asked for.
void Pedestrian::Turn(Vec2 degrees) { script_.Turn(degrees / radar_->playerLook->sensitivityHor); }

void Pedestrian::TurnTo(Vec3 direction) {
    constexpr int kMostFrames = 12;
    // One frame can't always bring the whole turn, so the rest is measured and sent again. It may
    // stop short after 12 frames; TryToAimAt checks the result.
    for (int frame = 0; frame < kMostFrames && glm::length(TurnNeededFor(direction)) > 0.05f; ++frame) {
        Turn(TurnNeededFor(direction));
        script_.Frame();
    }
    script_.LetGo();
    script_.Frame();
}

// A walk ends a little off its mark, so the view from there is checked afresh, and the next best place tried.
bool Pedestrian::TryToAimAt(const Target& target, const Zone& zone) {
    constexpr std::size_t kMostPlaces = 8;
    std::vector<Vec3> failedEyes;
    while (failedEyes.size() < kMostPlaces) {
        const Sighting sighting(*radar_, Find(target));
        Vec3 plannedEye = kZero;
        const auto route = Plan(sighting.Centre(), kAimingRange, [&](Vec3 place, Posture posture) {
            plannedEye = EyeAt(place, posture);
            const auto isHere = [&](Vec3 eye) { return glm::distance(eye, plannedEye) < 0.2f; };
            // The rays come last, since they cost the most. An eye within 0.2 of a failed one is
            // refused, or the search would pick the same place again.
            return (!zone || zone(MiddleAt(place, posture))) && std::ranges::none_of(failedEyes, isHere) &&
                   sighting.From(plannedEye);
        });
        if (!route) return false;
        Follow(*route);
        const Sighting actual(*radar_, Find(target));
        if (const auto direction = actual.From(Eye().Position())) TurnTo(*direction);
        // The radar has the last word; the prediction only chose the place.
        if (radar_->DetectedThing() == &actual.Thing()) return true;
        // The planned eye, not the one reached, because later plans are compared with it.
        failedEyes.push_back(plannedEye);
    }
    return false;
}

void Pedestrian::AimAt(const Target& target, const Zone& zone) {
    if (TryToAimAt(target, zone)) return;
    const Object& object = Find(target);
    throw Stuck(fmt::format("\"{}\" at {} can be aimed at from nowhere", object.name, Describe(object.Position())));
}

void Pedestrian::Work(const Target& target, const Command& command, const Zone& zone) {
    AimAt(target, zone);
    script_.Press(command);
}

void Pedestrian::Take(Object& thing) {
    Work(thing, Commands::kTake);
    // The press alone proves nothing; the thing must now hang from the hand's place.
    Require(thing.Parent() == radar_->takenDetailPlace.Get(), "\"{}\" does not come into the hand", thing.name);
}
