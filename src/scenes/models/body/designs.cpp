/*
 * Holds the measurements and finishes of the four bodies as compile-time constants, and looks them
 * up by model. DesignOf is the one place that maps a model to its data; DimensionsOf and
 * FactoryColour read through it. The references returned stay valid for the whole run. Several
 * values depend on each other and must be changed together: in every design the bay's bottom
 * equals `floor`, the seat, the eye and the steering wheel share one X, and the hitch lies 0.22
 * behind `tail`, as in -2.12 - 0.22 = -2.34.
 */
#include "scenes/models/body/design.h"

namespace Bodywork {
namespace {

// clang-format off
constexpr Design kZ19{
    .size = {.wheelbase = 2.44f, .track = 1.38f, .wheelRadius = 0.3f, .width = 1.64f, .height = 1.45f,
             .nose = 1.94f, .tail = -2.12f, .sill = 0.25f, .belt = 0.9f,
             .floor = 0.27f, .bootFloor = 0.52f, .floorStep = -0.78f,
             .bay = {{-0.44f, 0.27f, 0.76f}, {0.44f, 0.87f, 1.8f}},
             .driversSeat = {-0.38f, 0.47f, 0}, .driversEye = {-0.38f, 1.17f, -0.14f},
             .steeringWheel = {-0.38f, 0.83f, 0.27f}, .filler = {-0.8f, 0.68f, -1.74f}, .hitch = {0, 0.4f, -2.34f}},
    .tail = Tail::Boot,
    .fourDoors = true,
    .front = {.taper = 0.05f, .drop = 0.07f, .bow = 0.07f, .lean = 0.07f, .lift = 0.04f},
    .rear = {.taper = 0.06f, .drop = 0.05f, .bow = 0.05f, .lean = 0.03f, .lift = 0.09f},
    .hips = 0,
    .cabin = {.frontFoot = 0.78f, .frontTop = 0.36f, .rearTop = -1.04f, .rearFoot = -1.44f,
              .frontBow = 0.12f, .rearBow = 0.08f, .tumblehome = 0.14f,
              .centrePillar = -0.3f, .quarterFoot = -1.07f, .quarterTop = -0.84f},
    .face = {.lamp = {0.6f, 0.675f}, .lampRadius = 0.078f, .twinLamps = true, .grille = {0.71f, 0.215f}, .bars = 6},
    .tailLamp = {0.36f, 0.12f},
    .bumperHeight = 0.45f,
    .backSeat = -0.76f,
    .paint = Palette::kFactoryTurquoise,
    .roofPaint = Palette::kFactoryTurquoise,
    .upholstery = Palette::kTanLeather,
    .brightwork = Palette::kChrome,
    .registration = "Z 1974",
};

// TwinDoors makes the back doors a pair at the tail, although fourDoors is false, and puts the
// rear number plate on the bumper. The negative lean in front sets the nose's lower edge ahead of
// its top. The lamps stand outside the grille: their inner edge is at 0.63 - 0.115 = 0.515 and the
// grille ends at 0.43. On the other bodies the grille reaches past the lamps. This is also the
// only roof in a colour of its own.
constexpr Design kVandrel{
    .size = {.wheelbase = 2.64f, .track = 1.52f, .wheelRadius = 0.34f, .width = 1.8f, .height = 1.94f,
             .nose = 2.04f, .tail = -2.14f, .sill = 0.31f, .belt = 1.16f,
             .floor = 0.36f, .bootFloor = 0.6f, .floorStep = -0.84f,
             .bay = {{-0.48f, 0.36f, 0.94f}, {0.48f, 1.02f, 1.88f}},
             .driversSeat = {-0.42f, 0.72f, 0.22f}, .driversEye = {-0.42f, 1.48f, 0.1f},
             .steeringWheel = {-0.42f, 1.1f, 0.52f}, .filler = {-0.88f, 0.88f, -1.8f}, .hitch = {0, 0.42f, -2.36f}},
    .tail = Tail::TwinDoors,
    .fourDoors = false,
    .front = {.taper = 0.09f, .drop = 0.16f, .bow = 0.14f, .lean = -0.03f, .lift = 0.03f},
    .rear = {.taper = 0.03f, .drop = 0, .bow = 0.04f, .lean = 0, .lift = 0.06f},
    .hips = 0,
    .cabin = {.frontFoot = 1.06f, .frontTop = 0.7f, .rearTop = -1.99f, .rearFoot = -2.08f,
              .frontBow = 0.14f, .rearBow = 0, .tumblehome = 0.1f,
              .centrePillar = -0.12f, .quarterFoot = -0.98f, .quarterTop = -0.98f},
    .face = {.lamp = {0.63f, 0.85f}, .lampRadius = 0.115f, .twinLamps = false, .grille = {0.43f, 0.3f}, .bars = 5},
    .tailLamp = {0.11f, 0.3f},
    .bumperHeight = 0.48f,
    .backSeat = -0.66f,
    .paint = Palette::kFactoryOchre,
    .roofPaint = Palette::kCream,
    .upholstery = Palette::kTanLeather.Coloured(0x6e4631),
    .brightwork = Palette::kChrome,
    .registration = "V 4719",
};

// The filler lies ahead of the rear wheel, unlike on the other bodies. The axle is at -1.18 and
// the arch radius is 0.355, so the arch begins at -0.825 and the filler at -0.76 has to fit
// between it and the door. The brightwork is not chrome, which also changes the rim of the
// steering wheel.
constexpr Design kHatchback{
    .size = {.wheelbase = 2.36f, .track = 1.38f, .wheelRadius = 0.3f, .width = 1.62f, .height = 1.44f,
             .nose = 1.86f, .tail = -1.76f, .sill = 0.24f, .belt = 0.91f,
             .floor = 0.26f, .bootFloor = 0.52f, .floorStep = -0.74f,
             .bay = {{-0.44f, 0.26f, 0.72f}, {0.44f, 0.86f, 1.72f}},
             .driversSeat = {-0.37f, 0.46f, -0.04f}, .driversEye = {-0.37f, 1.16f, -0.18f},
             .steeringWheel = {-0.37f, 0.83f, 0.23f}, .filler = {-0.8f, 0.69f, -0.76f}, .hitch = {0, 0.4f, -1.98f}},
    .tail = Tail::Tailgate,
    .fourDoors = false,
    .front = {.taper = 0.05f, .drop = 0.12f, .bow = 0.07f, .lean = -0.03f, .lift = 0.01f},
    .rear = {.taper = 0.03f, .drop = 0, .bow = 0.04f, .lean = -0.02f, .lift = 0.07f},
    .hips = 0,
    .cabin = {.frontFoot = 0.76f, .frontTop = 0.26f, .rearTop = -1.26f, .rearFoot = -1.7f,
              .frontBow = 0.12f, .rearBow = 0, .tumblehome = 0.14f,
              .centrePillar = -0.46f, .quarterFoot = -1.3f, .quarterTop = -1.02f},
    .face = {.lamp = {0.57f, 0.69f}, .lampRadius = 0.09f, .twinLamps = false, .grille = {0.7f, 0.215f}, .bars = 5},
    .tailLamp = {0.3f, 0.13f},
    .bumperHeight = 0.46f,
    .backSeat = -0.76f,
    .paint = Palette::kYellow,
    .roofPaint = Palette::kYellow,
    .upholstery = Palette::kBlackLeather.Coloured(0x555a63),
    .brightwork = Palette::kBlackPlastic.Masked(),
    .registration = "H 7791",
};

// The only body with hips, so its belt line swells over the rear wheels. Its nose also leans the
// most: the bottom lies 0.17 behind the top, so parts fitted to the nose move back noticeably as
// they are set lower.
constexpr Design kCoupe{
    .size = {.wheelbase = 2.56f, .track = 1.48f, .wheelRadius = 0.31f, .width = 1.74f, .height = 1.34f,
             .nose = 2.12f, .tail = -2.16f, .sill = 0.22f, .belt = 0.88f,
             .floor = 0.24f, .bootFloor = 0.52f, .floorStep = -0.84f,
             .bay = {{-0.46f, 0.24f, 0.66f}, {0.46f, 0.85f, 1.9f}},
             .driversSeat = {-0.39f, 0.41f, -0.26f}, .driversEye = {-0.39f, 1.09f, -0.42f},
             .steeringWheel = {-0.39f, 0.79f, 0.05f}, .filler = {-0.85f, 0.67f, -1.8f}, .hitch = {0, 0.4f, -2.38f}},
    .tail = Tail::Boot,
    .fourDoors = false,
    .front = {.taper = 0.07f, .drop = 0.1f, .bow = 0.13f, .lean = 0.17f, .lift = 0.05f},
    .rear = {.taper = 0.08f, .drop = 0.02f, .bow = 0.04f, .lean = 0.1f, .lift = 0.12f},
    .hips = 0.045f,
    .cabin = {.frontFoot = 0.6f, .frontTop = 0.04f, .rearTop = -0.86f, .rearFoot = -1.68f,
              .frontBow = 0.14f, .rearBow = 0.06f, .tumblehome = 0.18f,
              .centrePillar = -0.62f, .quarterFoot = -1.2f, .quarterTop = -0.78f},
    .face = {.lamp = {0.64f, 0.665f}, .lampRadius = 0.072f, .twinLamps = true, .grille = {0.75f, 0.19f}, .bars = 3},
    .tailLamp = {0.5f, 0.09f},
    .bumperHeight = 0.47f,
    .backSeat = -0.84f,
    .paint = Palette::kRed,
    .roofPaint = Palette::kRed,
    .upholstery = Palette::kBlackLeather,
    .brightwork = Palette::kChrome,
    .registration = "C 9147",
};

// clang-format on

}  // namespace

// Throws std::out_of_range for a value outside the enumeration.
const Design& DesignOf(Model model) {
    // The order must be that of Model, because the enumerator's value is the index: Hatchback is 2
    // and finds the third entry. A new model needs its entry at the same place here.
    static constexpr std::array kDesigns{&kZ19, &kVandrel, &kHatchback, &kCoupe};
    return *kDesigns.at(static_cast<std::size_t>(model));
}

// Refers into the design itself, so nothing is copied and the address stays the same for each
// model.
const Dimensions& DimensionsOf(Model model) { return DesignOf(model).size; }

// The colour of the body's paint only; the Vandrel's cream roof is not reflected in it.
Colour FactoryColour(Model model) { return DesignOf(model).paint.colour; }

}  // namespace Bodywork
