#pragma once

// What the builders of one kit car share while they work. Everything is authored with the car at the origin.

#include <array>

#include "constructor/parameters_keeper.h"
#include "scenes/constructor/kit_car.h"
#include "scenes/modelling.h"

/// One wheel's corner of the car.
struct KitCorner {
    Ostrel::CarPart::Location location;
    float side;  ///< -1 left, 1 right.
    float end;   ///< -1 rear, 1 front.
    std::string_view name, slot;

    bool IsFront() const { return end > 0; }
    bool IsLeft() const { return side < 0; }
    /// Metres toward the middle of the car, in its space.
    Vec3 Inward() const { return kRight * -side; }
};

inline constexpr std::array kCorners{
    KitCorner{Ostrel::CarPart::Location::FrontLeft, -1, 1, "Front left", "FL"},
    KitCorner{Ostrel::CarPart::Location::FrontRight, 1, 1, "Front right", "FR"},
    KitCorner{Ostrel::CarPart::Location::RearLeft, -1, -1, "Rear left", "RL"},
    KitCorner{Ostrel::CarPart::Location::RearRight, 1, -1, "Rear right", "RR"},
};

struct KitAssembly {
    const KitCarDesign& design;
    const KitWorkshop& workshop;
    Object& root;
    /// The groups. Each also holds the dummies that its parts hang on, so that its checks and toggles reach them.
    Object &body, &engine, &suspension;
    Ostrel::ParametersKeeper& keeper;
    PartBook book;

    const Bodywork::Dimensions& Size() const { return Bodywork::DimensionsOf(design.body); }
    Vec3 WheelCentre(const KitCorner& corner) const { return Size().WheelCentre(corner.side, corner.end); }
    /// A point of the car's space in the world, wherever the car was authored.
    Vec3 World(Vec3 inCar) const { return root.PointToWorld(inCar); }
    Ostrel::aWheel& WheelAt(const KitCorner& corner) const { return *keeper.WheelAt(corner.location); }
    Object& Block() const { return In("engine block").front()->Owner(); }
    const Refs<Ostrel::CarPart>& In(const std::string& slot) const { return book.In(slot); }
};

/// Of the car's parts: mechanical ones are shown in their own colours, bodywork in the car's paint.
enum class Coat { Plain, Paint, Rim };

/// A new part of the car, entered in the book under `slot`: a model on an object of its own, at a pose local to
/// `anchor`. It can be taken off and weighs `mass` kilograms.
Ostrel::CarPart& NewPart(KitAssembly& car, const std::string& slot, std::string name, Object& anchor,
                         const Shape& model, Coat finish, int mass, Vec3 position = kZero, Quat rotation = kNoRotation);
/// Gives a part's view another model, keeping its materials.
void Remodel(Object& part, const Shape& model);

/// For sale: a copy of the first part in `slot`, entered there too, with another name, model and price.
Ostrel::CarPart& NewUpgrade(KitAssembly& car, const std::string& slot, std::string name, const Shape& model, int price,
                            std::string description);

/// Where an absorber stands on its hub, and how far up and in from there its top is.
Vec3 AbsorberFoot(const KitCorner& corner);
Vec3 AbsorberTop(const KitCorner& corner);

// The builders, in the order they run.
void AddDummies(KitAssembly& car);
void AddBodyParts(KitAssembly& car);
void AddEngineParts(KitAssembly& car);
void AddSuspensionParts(KitAssembly& car);
void AddUpgrades(KitAssembly& car);
/// What rests on what, for stock parts and upgrades alike.
void AddDependencies(KitAssembly& car);
