// What fills the registry's lists while a scene is built.

#include "assembly/assembly_car_order.h"
#include "assembly/detect_object.h"
#include "assembly/preliminary_collection.h"
#include "platform/log.h"

// Rebuilds both lists from nothing, so a repeated call leaves no duplicates. A base ends up in
// both, as DeleteInInteractDetails expects.
void AssemblyCarOrder::AddInteractDetails() {
    interactDetail.clear();
    preliminaryDetail.clear();
    for (DetailData* part : Owner().GetAllBelow<DetailData>()) {
        ReturnInteractDetail(*part);
        if (part->Owner().Get<PreliminaryCollection>()) ReturnPreliminaryDetail(*part);
    }
}

void AssemblyCarOrder::AddMadaloryDetail() {
    // Takes a pointer to the flag, so that one filter serves all three lists. A part with two
    // flags set lands in two lists, and the old content is replaced.
    const auto flagged = [&](bool DetailData::*flag) {
        Refs<DetailData> parts;
        std::ranges::copy_if(details, std::back_inserter(parts), [&](const DetailData* part) { return part->*flag; });
        return parts;
    };
    mandaloryForEngineDetail = flagged(&DetailData::mandatoryForEngine);
    mandaloryForControlDetail = flagged(&DetailData::mandatoryForControl);
    mandaloryForGetCarDetail = flagged(&DetailData::mandaloryForGetCar);
}

void AssemblyCarOrder::AddDetectObjectScript() {
    for (const DetailData* mounted : details) DetectObject::Of(*mounted);
}

void AssemblyCarOrder::AddOutlineInteractDetail() {
    for (DetailData* loose : interactDetail) AddOutlineCurrentInteractDetail(*loose);
}

// Only reports: a loose copy without a mounted one stays in the list.
void AssemblyCarOrder::AddAllDetails() {
    for (const DetailData* loose : interactDetail) {
        if (!DetailDataGet(*loose)) LogDebug("{} not found", loose->Owner().name);
    }
}

// DetectObject::Of supplies a missing component, so AddDetectObjectScript need not have run first.
void AssemblyCarOrder::SetDetectObjectNameForDetail() {
    for (const DetailData* mounted : details) DetectObject::Of(*mounted).NameObject = mounted->detailName;
}
