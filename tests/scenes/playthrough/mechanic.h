#pragma once

#include "assembly/detail_data.h"
#include "scenes/playthrough/pedestrian.h"

class PreliminaryCollection;

/// The scripted player at work on the car, which stands on the lift. Each operation starts and ends with empty hands.
class Mechanic {
public:
    Mechanic(InputScript& script, Pedestrian& player) : script_(script), player_(player) {}

    /// From whatever state the car and the sub-assemblies are in, until every kind of part is installed and bolted.
    void FinishCar();
    /// The same, but stops once that many kinds are on the car.
    void BuildUntil(std::size_t partsOnCar);
    /// Takes off the installed part of the same kind, which nothing may follow, and fits `variant` in its place.
    void Exchange(DetailData& variant);

    /// From 0 (down) to 1 (up).
    void SetLift(float state);
    /// Aims at something on the car, and moves the lift or opens the doors if it can't be seen otherwise.
    void AimAtCar(const Pedestrian::Target& target);

    /// How many kinds of part a finished car has.
    static std::size_t KindCount();

private:
    bool FitNextPart();
    void FitOnCar(DetailData& part);
    void FitOnBench(DetailData& part, PreliminaryCollection& host);
    bool BoltWaitingParts();
    void TurnBolts(DetailData& part, bool in);
    void TakeWrench();
    void ReturnWrench();
    void OpenDoors();
    /// Whether a picture would show the ghost: it stands on the near side of the car, and the view meets it first.
    bool InPlainView(const Object& ghost) const;

    InputScript& script_;
    Pedestrian& player_;
};
