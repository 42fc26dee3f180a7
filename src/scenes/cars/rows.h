#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "scenes/cars/car_table.h"
#include "scenes/models/mechanical/mechanical.h"

/// The two tables, and the groups of rows that they share. Each group fits itself to the table's body.
namespace Rows {

using enum PartId;

CarTable Z19();
CarTable Vandrel();

struct Side {
    float sign;
    std::string_view word;

    template <class T>
    T Pick(T left, T right) const {
        return sign < 0 ? left : right;
    }
    /// "Left " or "Right ", and then `part`.
    std::string Name(std::string_view part) const { return fmt::format("{} {}", word, part); }
    /// A row that was written for the right-hand side, on this one.
    PartRow Place(const PartRow& right) const { return sign < 0 ? right.Mirrored() : right; }
};

inline constexpr std::array kSides{Side{-1, "Left"}, Side{1, "Right"}};

/// Four sites at the corners of a rectangle that reaches `along` and `across` from its centre.
inline std::vector<Vec3> Corners(Vec3 centre, Vec3 along, Vec3 across) {
    return {centre - along + across, centre + along + across, centre + along - across, centre - along - across};
}

/// Two sites, `reach` to either side of their centre.
inline std::vector<Vec3> Pair(Vec3 centre, Vec3 reach) { return {centre - reach, centre + reach}; }

// running_gear_rows.cpp

void AddFrontAxle(CarTable& table, Colour springs);
/// After the two axle links.
void AddRearAxle(CarTable& table);
/// With the brake drums; after both axles and the rear dampers. The rims are those of the stock, sport and racing
/// wheels.
void AddWheels(CarTable& table, float width, const std::vector<Mechanical::Rim>& rims);

// engine_rows.cpp

/// Adds a row that was written in the engine's space and without which the engine does not start.
void AddToEngine(CarTable& table, PartRow row);
void AddCylinderHead(CarTable& table, Colour coverEnamel);
void AddEngineBlock(CarTable& table, const std::string& name, Colour enamel);
/// After the engine: turbine, gearbox, cooling, battery, tank and exhaust.
void AddDriveline(CarTable& table);

// body_rows.cpp

/// Whatever the table's body has of cabin, glass, panels, lamps and trim.
void AddBody(CarTable& table, std::string_view backDoorName);
void AddRoofRack(CarTable& table);

}  // namespace Rows
