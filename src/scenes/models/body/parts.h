#pragma once

// The makers of the body's parts. Of a pair they make the right-hand one.

#include "scenes/modelling/shapes.h"
#include "scenes/models/body/form.h"

namespace Bodywork {

// shell.cpp
Piece MakeShell(const Form& form);
Piece MakeWing(const Form& form);

// underbody.cpp: what the shell holds below its skin.
Shape Underbody(const Form& form);

// doors.cpp
Piece MakeFrontDoor(const Form& form);
Piece MakeBackDoor(const Form& form);
Piece MakeTailgate(const Form& form);
Piece MakeFillerFlap(const Form& form);

// lids.cpp
Piece MakeHood(const Form& form, int variant);
Piece MakeBootLid(const Form& form);

// glazing.cpp
/// A pane in its seal, filling an opening of the upper wall.
Piece Window(const Form& form, const Contour& opening);
Piece MakeWindscreen(const Form& form);

// lamps.cpp
Piece MakeGrille(const Form& form);
Piece MakeHeadlamp(const Form& form);
Piece MakeTailLamp(const Form& form);
/// The holes in the shell that the right-hand lamps cover.
Shape LampSockets(const Form& form);
/// A lamp with its bezel, facing +Z from the origin.
Shape RoundLamp(float radius, const Surface& lens);

// bumpers.cpp
Piece MakeBumper(const Form& form, End end, int variant);

// trim.cpp
Piece MakeMirror(const Form& form);
Piece MakeSill(const Form& form, int variant);
Piece MakeSpoiler(const Form& form, int variant);
Piece MakeRoofRack(const Form& form);
/// The bright strip along the shoulder, between two places of the lower wall's chart.
Shape WaistStrip(const Form& form, float from, float to);
/// Facing +Z from the origin.
Shape NumberPlate(const Form& form);

// seats.cpp
Piece MakeFrontSeat(const Form& form, int variant);
Piece MakeBackSeat(const Form& form, int variant);

// dashboard.cpp
Piece MakeInstrumentPanel(const Form& form, int variant);
Piece MakeSteeringWheel(const Form& form);

}  // namespace Bodywork
