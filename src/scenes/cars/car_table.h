#pragma once

// A car is a table of parts. BuildCar turns each row into all the copies of it that the rules need.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "scenes/cars/car.h"
#include "scenes/cars/part_id.h"
#include "scenes/driving/driving.h"
#include "scenes/models/body/body.h"

/// One version of a part, where it sits on the car.
struct PartLook {
    Shape solid, glass;
    int price = 0;  ///< Of a tuning variant.
};

/// A part comes as stock and, if the shop sells its kind, as sport and racing variants: its versions 0, 1 and 2, whose
/// names add these. The bodywork, the turbine and the wheels are modelled in as many, and are empty past them, so a
/// row has at most this many looks; the builder leaves any more out, and the table's check names the part.
inline constexpr std::array kVersionSuffixes{"", " (sport)", " (racing)"};
inline constexpr int kMostVersions = kVersionSuffixes.size();
static_assert(kMostVersions == Bodywork::kVariantCount);

/// A part's bolts, which all point the same way.
struct Bolting {
    Vec3 axis = kUp;  ///< Out of the part.
    /// Roughly: each bolt is moved along the axis until it sits on the part's surface.
    std::vector<Vec3> sites;
    /// Added to the axis, it gives the direction from the bolts to the camera of their close-up.
    Vec3 slant = kZero;
};

/// What the player cannot do without a part.
enum class Need { Nothing, Engine, Control, GettingIn };

struct PartRow {
    PartId id = PartId::None;
    std::string name;
    std::vector<PartLook> looks;  ///< The stock one, then any tuning variants: kMostVersions at most.
    /// Prerequisites, from earlier rows. All of them must be installed, unless `anyOneWillDo` is set.
    std::vector<PartId> after;
    Bolting bolts;
    Need need = Need::Nothing;
    /// The base on which it can be mounted off the car. Such a part follows one part of the same assembly.
    PartId host = PartId::None;
    bool anyOneWillDo = false;

    std::optional<Vec3> pivot;             ///< Its origin, if not its middle.
    std::optional<Bodywork::Hinge> hinge;  ///< It opens about its pivot.

    /// With its shapes, bolts and pivot moved by `offset`.
    [[nodiscard]] PartRow At(Vec3 offset) const;
    /// The same on the other side of the car.
    [[nodiscard]] PartRow Mirrored() const;
};

struct CarTable {
    std::string name;
    Bodywork::Model body;
    DrivingDescription driving;
    /// The shell and its panels take the colour that is chosen in the menu.
    bool menuColoured = false;
    std::vector<PartRow> rows;  ///< In an order in which the car can be built.

    const Bodywork::Dimensions& Size() const { return Bodywork::DimensionsOf(body); }
    /// Where the middle of the crankshaft lies.
    Vec3 EngineOrigin() const { return {0, Size().floor + 0.13f, Size().bay.min.z + 0.47f}; }
    bool Hosts(PartId base) const;
};

CarTable TableOf(CarDesign design);
