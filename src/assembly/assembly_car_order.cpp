// Finding, making and forgetting copies of parts, and the hint that points them out.

#include "assembly/assembly_car_order.h"

#include "assembly/car_system.h"
#include "assembly/detect_object.h"
#include "assembly/preliminary_collection.h"
#include "interface/target_ui_system.h"
#include "platform/animation.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "services/constance.h"
#include "workshop/car_door_interractable.h"

namespace {

constexpr Colour kHintColour{0, 197.f / 255, 10.f / 255, 1};
constexpr float kHintWidth = 5;

/// A loose copy knows nothing of the order of assembly, or of bolts: its mounted copy does.
void ForgetPlaceOnCar(DetailData& part) {
    // The clone carries the mounted copy's lists and flags, so they are emptied here; questions
    // about the order go through DetailDataGet to the mounted copy instead.
    part.pastDetails.clear();
    part.nextDetails.clear();
    part.allBolts.clear();
    part.difficult = part.bolt = false;
    part.mandaloryForGetCar = part.mandatoryForEngine = part.mandatoryForControl = false;
    part.camPoint = nullptr;
    part.maxEulerV = part.minEulerV = part.maxEulerH = part.minEulerH = 0;
}

/// Turns the clone of a mounted copy into a thing that can be picked up and dropped.
void Loosen(DetailData& part) {
    Object& object = part.Owner();
    // Tested before the layer is overwritten below, after which a door could no longer be told
    // from other parts by it.
    if (object.layer == LayerNamed(Constance::Layers::DOORLAYER)) {
        if (auto* door = object.Get<CarDoorInterractable>()) door->Destroy();
        if (auto* animator = object.Get<Animator>()) animator->Destroy();
    }
    ForgetPlaceOnCar(part);
    if (auto* box = object.Get<ColliderBox>()) {
        box->Destroy();
        object.Add<ColliderMesh>();
    }
    DetectObject::Of(part).AddRB();
    object.layer = kDefaultLayer;
    object.tag = Constance::Tags::DETAILTAG;
    // The mounted model may be switched off, as DiactivateDetail leaves it, but the loose copy has
    // to be on regardless.
    object.SetSwitchedOn(true);
}

}  // namespace

// Matches ID and version rather than the object, so a loose copy with ID 7 and version 2 leads to
// the mounted 7/2 and not to the stock 7/0.
DetailData* AssemblyCarOrder::DetailDataGet(const DetailData& _detailData) const {
    return FindVariant(details, _detailData.Variant());
}

DetailData* AssemblyCarOrder::DetailDataGetForIndexAndVersion(int index, int version) const {
    return FindVariant(details, {index, version});
}

DetailData* AssemblyCarOrder::DetailDataGetForIndexAndStockVersion(int index) const {
    return FindVariant(details, {index, 0});
}

void AssemblyCarOrder::ActivateDitail(const DetailData& _dd) {
    LogDebug("Активация");
    DetailData* mounted = DetailDataGet(_dd);
    if (!mounted) return;
    LogDebug("Найден");
    mounted->Owner().SetSwitchedOn(true);
}

void AssemblyCarOrder::DiactivateDetail(int detailID, int Version) {
    if (DetailData* mounted = DetailDataGetForIndexAndVersion(detailID, Version)) mounted->Owner().SetSwitchedOn(false);
}

// Takes no account of the version, so a bought variant answers for its stock part as well.
DetailData* AssemblyCarOrder::DetailDataIVGet(int detailID) const { return FindKind(interactDetail, detailID); }

DetailData* AssemblyCarOrder::DetailDataIVGetForIndexAndVersion(int detailID, int version) const {
    return FindVariant(interactDetail, {detailID, version});
}

// Starts from the mounted copy because Loosen has emptied the lists of the loose one; a variant
// without a mounted copy gives an empty result.
Refs<DetailData> AssemblyCarOrder::GetPastDetailIV(const DetailData& dd) const {
    const DetailData* mounted = DetailDataGet(dd);
    return mounted ? LooseCopiesOf(mounted->pastDetails) : Refs<DetailData>{};
}

Refs<DetailData> AssemblyCarOrder::GetNextDetailIV(const DetailData& dd) const {
    const DetailData* mounted = DetailDataGet(dd);
    return mounted ? LooseCopiesOf(mounted->nextDetails) : Refs<DetailData>{};
}

Refs<DetailData> AssemblyCarOrder::LooseCopiesOf(const Refs<DetailData>& parts) const {
    Refs<DetailData> copies;
    for (const DetailData* part : parts) {
        // Adds at most one loose copy for each listed part, found by ID alone: a loose 4/2 stands
        // for a listed 4/0. Parts with no loose copy are left out.
        if (DetailData* loose = DetailDataIVGet(part->ID)) copies.push_back(loose);
    }
    return copies;
}

void AssemblyCarOrder::DeleteInInteractDetails(const DetailData& looseCopy) {
    // The list of bases is touched only when the loose list held the copy.
    if (RemoveFirst(interactDetail, &looseCopy)) RemoveFirst(preliminaryDetail, &looseCopy);
}

void AssemblyCarOrder::DeleteInInteractDetails(int detailID, int version) {
    DetailData* loose = DetailDataIVGetForIndexAndVersion(detailID, version);
    if (!loose) return;
    // A part that is no base gives null here, and then only the loose list shrinks.
    DetailData* base = FindVariant(preliminaryDetail, {detailID, version});
    RemoveFirst(interactDetail, loose);
    if (base) RemoveFirst(preliminaryDetail, base);
}

// The mounted copy is the model even for an own copy, since nothing is ever mounted on it.
DetailData& AssemblyCarOrder::CreateLooseCopy(const DetailData& source, Object* parent) {
    DetailData* loose = nullptr;
    World::Current().Author([&] {
        const Object& place = source.Owner();
        // Needs a mounted copy of the source's variant in details. The model comes from that copy,
        // the position and rotation from the source.
        loose = DetailDataGet(source)->Owner().Clone(parent, place.Position(), place.Rotation()).Get<DetailData>();
        Loosen(*loose);
        loose->SetMaterial(source.colorID, false);
        AddOutlineCurrentInteractDetail(*loose);
    });
    ReturnInteractDetail(*loose);
    // A base is a clone of the mounted sub-assembly, so it is also listed among the bases, emptied
    // and marked as off the car.
    if (auto* subAssembly = loose->Owner().Get<PreliminaryCollection>()) {
        ReturnPreliminaryDetail(*loose);
        subAssembly->BeginBare();
        subAssembly->instalInCar = false;
    }
    return *loose;
}

Refs<DetailData> AssemblyCarOrder::LoosePartsToSave() const {
    // A copy, so that adding the waiting parts leaves the registry's own list as it was.
    Refs<DetailData> parts = interactDetail;
    for (const PreliminaryCollection* subAssembly : SubAssemblies()) {
        parts.insert(parts.end(), subAssembly->waitingScrewing.begin(), subAssembly->waitingScrewing.end());
    }
    return parts;
}

bool AssemblyCarOrder::HoldsOffTheCar(ClassFormat variant) const {
    // LoosePartsToSave covers the loose and the waiting parts; the second test covers those
    // already installed on a sub-assembly.
    return FindVariant(LoosePartsToSave(), variant) ||
           std::ranges::any_of(SubAssemblies(), [&](const PreliminaryCollection* subAssembly) {
               return FindVariant(subAssembly->instaledDetailID, variant);
           });
}

std::vector<PreliminaryCollection*> AssemblyCarOrder::SubAssemblies() const {
    std::vector<PreliminaryCollection*> found;
    for (const DetailData* base : preliminaryDetail) {
        // Empty entries and parts without the component are left out, so callers can use the
        // pointers unchecked.
        if (auto* subAssembly = base ? base->Owner().Get<PreliminaryCollection>() : nullptr)
            found.push_back(subAssembly);
    }
    return found;
}

void AssemblyCarOrder::Physics(bool status) {
    for (const DetailData* loose : interactDetail) {
        // A kinematic body is not moved by forces, hence the negation: a status of true lets the
        // parts fall.
        if (auto* body = loose ? loose->Owner().Get<RigidBody>() : nullptr) body->kinematic = !status;
    }
}

void AssemblyCarOrder::AddOutlineCurrentInteractDetail(DetailData& dd) {
    Outline& outline = dd.Owner().Add<Outline>();
    outline.colour = kHintColour;
    outline.width = kHintWidth;
    outline.SetEnabled(false);
}

void AssemblyCarOrder::UpdateResolutionList() {
    // Rebuilt from the car's permitted parts and the loose copies as they are now, so it has to be
    // called again after either changes.
    resolutionInstalInteractDetail.clear();
    for (const DetailData* permitted : CarSystem::Instance()->resolutionInstalled) {
        Refs<Outline> outlines;
        for (const DetailData* loose : interactDetail) {
            // The ID alone decides: if ID 4 is permitted and both 4/0 and 4/2 lie loose, both
            // outlines are listed.
            if (loose && loose->ID == permitted->ID) outlines.push_back(loose->Owner().Get<Outline>());
        }
        if (outlines.empty()) LogDebug("{} не найден", permitted->ID);
        if (outlines.size() == 1) {
            LogDebug("{}", outlines.front() ? "Outline найден" : "Outline не найден");
            // A single match without an outline adds nothing. Among several matches a missing
            // outline goes in as an empty entry, which ShowPrompt skips.
            if (!outlines.front()) continue;
        }
        resolutionInstalInteractDetail.insert(resolutionInstalInteractDetail.end(), outlines.begin(), outlines.end());
    }
}

void AssemblyCarOrder::ShowPrompt(bool on) {
    for (Outline* outline : resolutionInstalInteractDetail) {
        if (outline) outline->SetEnabled(on);
    }
    const CarSystem& car = *CarSystem::Instance();
    for (const DetailData* mounted : details) {
        auto* marker = mounted->Owner().Get<TargetUISystem>();
        if (!marker) continue;
        // Switching off hides the marker of every mounted copy that has one; switching on shows
        // just those of parts that may be installed or await their bolts.
        if (!on) {
            marker->HideTargetImage();
        } else if (car.CheckInstal(mounted->ID) || car.CheckWaitingScrewing(mounted->ID)) {
            marker->ShowTargetImage();
        }
    }
}
