#pragma once

#include <string_view>

#include "scenes/models/body/body.h"

namespace Bodywork {

/// What closes the back of the car.
enum class Tail { Boot, Tailgate, TwinDoors };

/// How one end of the body departs from a box, in metres.
struct EndShape {
    float taper;  ///< How much narrower each side gets.
    float drop;   ///< How far the top falls.
    float bow;    ///< How far the corners lie behind the middle.
    float lean;   ///< How far the bottom lies behind the top.
    float lift;   ///< How far the lower edge rises.
};

/// The glazed upper body. Its ends are given as Z on the centre line.
struct CabinShape {
    float frontFoot, frontTop, rearTop, rearFoot;
    float frontBow, rearBow;  ///< How far the corners of the screens lie behind their middles.
    float tumblehome;         ///< How far each side leans in.
    float centrePillar;       ///< Z of the front doors' rear edge.
    /// Z of the rear side window's rear edge, at its foot and at its top.
    float quarterFoot, quarterTop;
};

/// Lamps and grille, by X and Y.
struct Face {
    Vec2 lamp;  ///< The centre of the outer right-hand headlamp.
    float lampRadius;
    bool twinLamps;
    Vec2 grille;  ///< Half its width, and its height.
    int bars;
};

/// Everything that makes one body differ from another.
struct Design {
    Dimensions size;
    Tail tail;
    bool fourDoors;
    EndShape front, rear;
    float hips;  ///< How far the belt line swells over the rear wheels.
    CabinShape cabin;
    Face face;
    Vec2 tailLamp;  ///< Width and height.
    float bumperHeight;
    float backSeat;  ///< Z of the middle of its cushion.
    Surface paint, roofPaint, upholstery;
    Surface brightwork;  ///< Bumpers, handles and mouldings.

    std::string_view registration;  ///< Of the few characters that NumberPlate can draw.

    float HalfWidth() const { return size.width / 2; }
    float ArchRadius() const { return size.wheelRadius + 0.055f; }
    float HoodRear() const { return cabin.frontFoot + 0.08f; }
};

const Design& DesignOf(Model model);

}  // namespace Bodywork
