#pragma once

#include "player/player_radar.h"
#include "scenes/playthrough/floor_map.h"
#include "scenes/playthrough/input_script.h"

/// The scripted player on foot: finds its way, and finds somewhere from which a thing can be aimed at.
class Pedestrian {
public:
    /// Tells whether the player may stand there; it is given the middle of the body. An empty one allows any place.
    using Zone = std::function<bool(Vec3)>;
    /// What to aim at: an object, or a way to find it, for a ghost that is made anew whenever the player comes near.
    struct Target {
        Target(Object& object) : find([object = Ref(object)] { return object.Get(); }) {}
        Target(std::function<Object*()> finder) : find(std::move(finder)) {}

        std::function<Object*()> find;
    };

    /// A little less than `distance` from the object.
    static Zone Around(const Object& centre, float distance);

    explicit Pedestrian(InputScript& script);

    PlayerRadar& Radar() const { return *radar_; }
    Vec3 Position() const { return radar_->Owner().Position(); }

    /// To within `range` metres of `goal`. The walk also ends once `arrived` holds.
    void WalkTo(Vec3 goal, float range, const Zone& zone = {}, const std::function<bool()>& arrived = {});
    /// Into the trigger on `area`.
    void WalkInto(const Object& area, const std::function<bool()>& arrived);
    /// One frame's step along a level direction of the world, without turning.
    void Sidestep(Vec3 direction);
    /// As far as the look can go.
    void TurnTo(Vec3 direction);

    /// Walks, crouches and turns until the centre of the view rests on `target`, which may be a child of a detectable
    /// thing. False if it can be seen from nowhere in the zone.
    bool TryToAimAt(const Target& target, const Zone& zone = {});
    void AimAt(const Target& target, const Zone& zone = {});
    /// Aims at it and presses.
    void Work(const Target& target, const Command& command, const Zone& zone = {});
    /// The same with the take command, after which it must be in hand.
    void Take(Object& thing);

private:
    using Posture = FloorMap::Posture;
    struct Route {
        std::vector<Vec3> corners;
        Posture onTheWay = Posture::Standing, atTheEnd = Posture::Standing;
    };

    Object& Eye() const;
    /// Upright if that is possible.
    std::optional<Route> Plan(Vec3 goal, float range, const std::function<bool(Vec3, Posture)>& accepts) const;
    void Follow(const Route& route, const std::function<bool()>& arrived = {});
    void WalkStraightTo(Vec3 corner, const std::function<bool()>& arrived);
    void Adopt(Posture posture);
    /// Degrees right and up.
    Vec2 TurnNeededFor(Vec3 direction) const;
    void Turn(Vec2 degrees);

    InputScript& script_;
    Ref<PlayerRadar> radar_;
    Posture posture_ = Posture::Standing;
};
