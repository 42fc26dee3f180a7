#pragma once

#include <vector>

#include "scenes/cars/car.h"
#include "scenes/cars/part_model.h"

class DetailData;

/// Makes the copies of a table's parts, each kind with the tags, layers and components that the rules expect of it.
class PartCopies {
public:
    PartCopies(const CarTable& table, const CarSurroundings& surroundings);

    /// Every version of every row, in the table's order.
    const std::vector<PartModel>& Models() const { return models_; }

    /// Hidden in its place on the car. It has no prerequisites or followers yet.
    DetailData& Mounted(const PartModel& model, Object& car) const;
    /// Free to be taken: a stock part in the garage, or a template of the catalogue.
    LoosePart Loose(const PartModel& model, Object& parent) const;

private:
    /// How a part rests when it is loose, with all that may be mounted on it.
    struct Repose {
        Quat lying;
        Bounds bounds;
    };

    DetailData& Plain(const PartModel& model, Object& parent, Vec3 position) const;
    void AddBolts(const PartModel& model, DetailData& part) const;
    void AddOwnCopies(const PartModel& base, Object& object, bool bolted) const;
    Repose ReposeOf(const PartModel& model) const;
    Bounds BuiltUpBounds(const PartModel& base) const;
    LoosePart::Use UseOf(const PartRow& row) const;

    const CarTable& table_;
    const CarSurroundings& surroundings_;
    std::vector<PartModel> models_;
    std::vector<Repose> reposes_;  ///< One for each model.
    MeshPtr bolt_;
};
