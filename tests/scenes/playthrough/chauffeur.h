#pragma once

#include "scenes/playthrough/pedestrian.h"

/// The scripted player with the finished car and the trailer.
class Chauffeur {
public:
    Chauffeur(InputScript& script, Pedestrian& player) : script_(script), player_(player) {}

    /// Gets in, starts the engine if it is off, drives along `course`, stops at its end and gets out.
    void Drive(const std::vector<Vec3>& course);
    /// The ring road, in its direction, from where it passes `from` to where it passes `to`.
    static std::vector<Vec3> RoadBetween(Vec3 from, Vec3 to);

    /// Drags the trailer over open ground to the back of the car, and hitches it.
    void Hitch();
    void Unhitch();

private:
    void GetIn();
    void Follow(const std::vector<Vec3>& course);
    void Stop();
    void DragCouplingTo(Vec3 goal);

    InputScript& script_;
    Pedestrian& player_;
};
