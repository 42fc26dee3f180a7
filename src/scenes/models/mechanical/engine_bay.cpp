/*
 * Builds three separate parts for the engine bay: the radiator, the battery and the brake servo.
 * Each is modelled round its own origin from simple solids and returned with its materials set,
 * leaving the placing to the caller. Only the radiator takes a size.
 */
#include "scenes/models/mechanical/fittings.h"
#include "scenes/models/mechanical/mechanical.h"

using namespace Shapes;
using namespace Palette;

namespace Mechanical {

Shape Radiator(Vec2 size) {
    constexpr float kTankHeight = 0.05f, kFinPitch = 0.02f;
    const Vec2 core{size.x - 0.03f, size.y - 2 * kTankHeight};
    // Rounds down, so part of a pitch is left over. A width of 0.5 gives a core of 0.47 and 23
    // fins; starting at -0.22, they end at 0.22 and stay centred.
    const int fins = static_cast<int>(core.x / kFinPitch);
    const Shape fin = Sheet({kFinPitch / 2, core.y}).With(kCopper).At({(1 - fins) * kFinPitch / 2, 0, -0.016f});
    Shape radiator = Box({core, 0.03f}).With(kCavity) + fin.Repeated(fins, kRight * kFinPitch).Paired(kForward);
    radiator += BevelledBox({size.x, kTankHeight, 0.056f}, 0.01f)
                    .With(kBlack)
                    .At({0, (size.y - kTankHeight) / 2, 0})
                    .Paired(kUp);
    radiator += Box({0.02f, core.y, 0.044f}).With(kBlack).At({core.x / 2, 0, 0}).Paired();
    return radiator + Cylinder(0.022f, 0.016f, 8).With(kBrass).At({size.x * 0.36f, size.y / 2 + 0.006f, 0});
}

Shape Battery() {
    Shape battery = BevelledBox({0.165f, 0.15f, 0.235f}, 0.006f).With(kWhitePlastic).At({0, -0.02f, 0});
    battery += BevelledBox({0.17f, 0.026f, 0.24f}, 0.005f).With(kBlackPlastic).At({0, 0.063f, 0});
    // Wider than the casing by 0.001 on each side, so the label shows on its surface.
    battery += Box({0.167f, 0.06f, 0.16f}).With(kBlue.Masked()).At({0, -0.01f, 0});
    // Six caps from -0.085 to 0.085, just above the lid's top at 0.076.
    battery += Spot(0.011f, 6).With(kYellow).At({-0.045f, 0.077f, -0.085f}).Repeated(6, {0, 0, 0.034f});
    const Shape terminal = Cylinder(0.017f, 0.02f, 8).At({0.048f, 0.085f, 0.088f});
    return battery + terminal.With(kRed.Masked()) + terminal.With(kBlue.Masked()).Mirrored(kForward);
}

Shape BrakeServo() {
    return Spindle({{0.05f, -0.06f}, {0.085f, -0.045f}, {0.09f, -0.015f}, {0.08f, 0.005f}, {0.03f, 0.02f}}, 14)
               .With(kBlack) +
           Rod({0, 0, 0.02f}, {0, 0, 0.14f}, 0.021f).With(kAluminium) +
           BevelledBox({0.05f, 0.045f, 0.08f}, 0.01f).With(kWhitePlastic).At({0, 0.042f, 0.085f}) +
           Cylinder(0.016f, 0.012f, 8).With(kYellow).At({0, 0.068f, 0.085f});
}

}  // namespace Mechanical
