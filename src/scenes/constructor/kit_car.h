#pragma once

// The kit's two cars. A car's space is that of its body: the origin on the ground midway between the axles, +Z
// forward, +X right.

#include <map>
#include <string>

#include "constructor/car_part.h"
#include "platform/rendering.h"
#include "scenes/models/body/body.h"
#include "scenes/models/mechanical/mechanical.h"

/// What makes one kit car differ from the other.
struct KitCarDesign {
    std::string name;  ///< Also the family of its engine, body and suspension parts.
    Bodywork::Model body;
    Ostrel::CarPart::Drive drive;
    bool transverseEngine;  ///< Across the car, beside its gearbox; else along it, the gearbox behind.
    Vec3 engine;            ///< The middle of the crankshaft.
    Mechanical::Rim rim;
    Colour paint;
};

const KitCarDesign& Hatchback();
const KitCarDesign& Coupe();

/// What the scene hands to every car.
struct KitWorkshop {
    Ref<Object> cars, shop;          ///< The parents of the cars and of the parts for sale.
    MaterialPtr carPaint, rimPaint;  ///< The materials that paint and vinyls take to.
    Ref<Particles> skidSmoke;        ///< Blown at a sliding tyre.
};

/// The parts of one car, stock and for sale, by the slot that they fill ("FL disk", "engine block").
class PartBook {
public:
    void Enter(const std::string& slot, Ostrel::CarPart& part) { slots_[slot].emplace_back(&part); }
    const Refs<Ostrel::CarPart>& In(const std::string& slot) const { return slots_.at(slot); }
    /// Every part of `slot` waits for one of those of `base`.
    void Rest(const std::string& slot, const std::string& base);

private:
    std::map<std::string, Refs<Ostrel::CarPart>> slots_;
};

/// Builds the car below `workshop.cars`, at its origin, with all its stock parts mounted, and its upgrades below
/// `workshop.shop`.
Object& BuildKitCar(const KitCarDesign& design, const KitWorkshop& workshop);
