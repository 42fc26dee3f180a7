/*
 * Takes parts on and off the car. MountPart and UnMountPart first ask MountRefusal or
 * UnmountRefusal, which hand back a tip with the reason or nothing; a refused part stays where it
 * is. An accepted part moves between the car and the garage list InactiveCarParts, and the three
 * checks then run so that the records match the car. The occupancy tables say which places are
 * taken. RootGO and Parent are set at the start of a mount and read by the helpers, so they hold
 * good only for the part in hand.
 */
#include <fmt/ranges.h>

#include "constructor/car_constructor_core.h"
#include "platform/reversed.h"

namespace Ostrel {
namespace {

using Group = CarPart::PartType;
using EngineKind = CarPart::EnginePartType;

constexpr std::string_view kAlreadyMounted = " is already mounted on car!";

CarPart* LastNamed(std::string_view name, const Refs<CarPart>& parts) {
    for (CarPart* part : Reversed(parts)) {
        if (part->showedname == name) return part;
    }
    return nullptr;
}

/// Of the parts that would each do for `part` to rest on, the last.
CarPart* ChosenSupport(const CarPart& part, const Refs<CarPart>& mounted) {
    // A later name overrides an earlier one: for names A and B, both mounted, the part rests on B.
    CarPart* support = nullptr;
    for (const std::string& name : part.RequiredNames()) {
        if (CarPart* match = LastNamed(name, mounted)) support = match;
    }
    return support;
}

std::string WantedText(const CarPart& part, const Refs<CarPart>& mounted) {
    const std::vector<std::string> names = part.RequiredNames();
    if (!part.DependsOnAll) return fmt::format("{}", fmt::join(names, " or "));
    std::string text;
    for (const std::string& name : names) {
        if (!LastNamed(name, mounted)) text += &name == &names.back() ? name : name + ", ";
    }
    return text;
}

/// What the tip calls the place that a part takes.
std::string PlaceName(const CarPart& part) {
    if (part.parttype == Group::BodyPart) return NameOf(part.bodyparttype);
    if (part.parttype == Group::EnginePart) return NameOf(part.engineparttype);
    return NameOf(part.location) + " " + NameOf(part.suspensionparttype);
}

}  // namespace

void CarConstructorCore::MountPart(CarPart& GO, bool WithSound, int ItemToRemove) {
    RootGO = GroupOf(GO);
    Parent = nullptr;
    // Parent stays null for a part that depends on all its supports, and HangOnCar then uses the
    // group itself for a body part.
    if (CarPart* support = ChosenSupport(GO, PartsBelow(RootGO)); support && !GO.DependsOnAll)
        Parent = support->Owner();
    if (const std::optional<Tip> refusal = MountRefusal(GO)) return Refuse(*refusal);

    // The checks search below the car, so the part has to hang there and be switched on before
    // they run.
    HangOnCar(GO);
    SetOccupied(GO, true);
    GO.Owner().SetSwitchedOn(true);
    if (WithSound) Play(MountSound, "Mount sound of car construction core is not assigned!");
    // The index from the garage list is only a hint: it is bounds-checked and must still point at
    // this part, otherwise the part is looked up in the list.
    if (ItemToRemove >= 0 && ItemToRemove < std::ssize(InactiveCarParts) && InactiveCarParts[ItemToRemove] == &GO) {
        InactiveCarParts.erase(InactiveCarParts.begin() + ItemToRemove);
    } else {
        RemoveFirst(InactiveCarParts, &GO);
    }
    RecalculateMass();
    AddMC(GO.Owner());
    // The checks come before placing, which takes hubs, brake disks and the block from the records
    // they fill.
    checkSuspension();
    checkEngine();
    checkBody();
    PutPartsAtTheirPlaces();
}

std::optional<CarConstructorCore::Tip> CarConstructorCore::MountRefusal(const CarPart& part) {
    const auto mountFirst = [](std::string_view wanted) { return Tip::About("Mount ", wanted, " first!", 156); };

    const Refs<CarPart> mounted = PartsBelow(RootGO);
    if (!CanRestOn(part, mounted)) return mountFirst(WantedText(part, mounted));

    // Where several rules refuse a part, the tip names the first of: a family that does not fit, a place that is
    // taken, a missing block, a copy already on the car.
    const bool inEngine = part.parttype == Group::EnginePart;
    const bool isBlock = part.Is(EngineKind::EngineBlock);
    const CarPart* block = PartOf(ParamsKeeper->Engine.EngineBlock);
    const bool blockMounted = block && engineparttypeindex.at(IndexOf(EngineKind::EngineBlock));
    // A block whose place is free is let past the family test, so that a block still on record
    // cannot stop one of another family from going in.
    if (inEngine && block && !(isBlock && !IsOccupied(part)) && block->EngineType != part.EngineType) {
        return Tip{.text = "This part doesn't fit this engine!", .boxWidth = 250, .fontSize = 14};
    }
    // Kinds named Other have no occupancy entry and pass here, so it is the name test at the end
    // that stops a second copy.
    if (IsOccupied(part)) return Tip::About("", PlaceName(part), kAlreadyMounted, inEngine ? 348 : 336);
    if (inEngine && !isBlock && !blockMounted) return mountFirst(NameOf(EngineKind::EngineBlock));
    if (HasCopyMounted(part)) return Tip::About("", part.showedname, kAlreadyMounted, 336);
    return std::nullopt;
}

/// Only as far as the checks need; placing does the rest.
void CarConstructorCore::HangOnCar(CarPart& part) {
    if (part.parttype == Group::BodyPart) {
        part.AttachTo(Parent ? Parent : RootGO);
    } else if (part.parttype == Group::EnginePart && !part.Is(EngineKind::EngineBlock)) {
        part.AttachTo(ParamsKeeper->Engine.EngineBlock);
    } else if (part.Is(CarPart::SuspensionPartType::Other)) {
        part.AttachTo(RootGO);
    } else if (RootGO) {
        part.Owner().SetParent(RootGO);
    }
}

void CarConstructorCore::UnMountPart(CarPart& GO, bool WithSound, bool ChangePartTypeIndex) {
    RootGO = GroupOf(GO);
    // WithSound also decides whether dependants are minded: a silent removal skips that test,
    // though the engine block test still applies.
    if (const std::optional<Tip> refusal = UnmountRefusal(GO, WithSound)) return Refuse(*refusal);

    if (WithSound) Play(unMountSound, "Unmount sound of car construction core is not assigned!");
    InactiveCarParts.emplace_back(GO);
    GO.IsOpen = false;
    GO.Owner().SetSwitchedOn(false);
    RecalculateMass();
    GO.Owner().SetParent(GarageGO);
    // False when a duplicate is taken off: the entry then stands for the part that stays mounted.
    if (ChangePartTypeIndex) SetOccupied(GO, false);
    checkEngine();
    checkSuspension();
    checkBody();
}

std::optional<CarConstructorCore::Tip> CarConstructorCore::UnmountRefusal(const CarPart& part,
                                                                          bool mindDependants) const {
    for (const CarPart* other : mindDependants ? PartsBelow(RootGO) : Refs<CarPart>{}) {
        if (std::ranges::count(other->RequiredNames(), part.showedname) > 0) {
            return Tip::About("Unmount ", other->showedname, " first!", 192);
        }
    }
    // A bare block has one child, which is no part.
    const Object* block = ParamsKeeper->Engine.EngineBlock;
    if (part.Is(EngineKind::EngineBlock) && block && block->Children().size() >= 2) {
        return Tip{"Unmount all engine parts before unmounting engine block!", 696};
    }
    return std::nullopt;
}

void CarConstructorCore::CheckSameTypePart() {
    bodyparttypeindex = {};
    suspensiontypeindex = {};
    engineparttypeindex = {};
    // Taking a part off gathers `carparts` anew.
    for (CarPart* part : Refs<CarPart>(carparts)) {
        // The first active part of a place claims it and later ones go to the garage: of two
        // carburetors below the car, the second comes off. Kinds named Other are never counted.
        if (IsOccupied(*part)) {
            UnMountPart(*part, false, false);
        } else if (part->Owner().IsActive()) {
            SetOccupied(*part, true);
        }
    }
}

// Parts in the garage are switched off, so the search has to include hidden ones.
void CarConstructorCore::CreateList() { InactiveCarParts = PartsBelow(GarageGO, Search::HiddenToo); }

void CarConstructorCore::AddMC(Object& item) {
    // A trigger, so that a tyre's hull cannot prop the car up on the floor.
    if (!item.Get<ColliderMesh>()) item.Add<ColliderMesh>().SetTrigger(true);
}

void CarConstructorCore::RemoveMC(Object& item) {
    if (ColliderMesh* collider = item.Get<ColliderMesh>()) collider->Destroy();
}

Object* CarConstructorCore::GroupOf(const CarPart& part) const {
    // The array order has to follow the numbering of PartType.
    return std::array{Body, Engine, Suspension}[IndexOf(part.parttype)];
}

bool* CarConstructorCore::OccupancyOf(const CarPart& part) {
    if (part.Is(CarPart::BodyPartType::Other) || part.Is(EngineKind::Other) ||
        part.Is(CarPart::SuspensionPartType::Other)) {
        return nullptr;
    }
    if (part.parttype == Group::BodyPart) return &bodyparttypeindex.at(IndexOf(part.bodyparttype));
    if (part.parttype == Group::EnginePart) return &engineparttypeindex.at(IndexOf(part.engineparttype));
    // Suspension places are per kind and location, so a hub at one corner does not block a hub at
    // another.
    return &suspensiontypeindex.at(IndexOf(part.suspensionparttype)).at(IndexOf(part.location));
}

bool CarConstructorCore::IsOccupied(const CarPart& part) {
    const bool* entry = OccupancyOf(part);
    return entry && *entry;
}

void CarConstructorCore::SetOccupied(const CarPart& part, bool occupied) {
    if (bool* entry = OccupancyOf(part)) *entry = occupied;
}

bool CarConstructorCore::HasCopyMounted(const CarPart& part) const {
    return LastNamed(part.showedname, PartsBelow(Car));
}

bool CarConstructorCore::CanRestOn(const CarPart& part, const Refs<CarPart>& mounted) {
    if (!part.Dependent) return true;
    const auto isMounted = [&](const std::string& name) { return LastNamed(name, mounted) != nullptr; };
    // A dependent part with no names passes under DependsOnAll and fails otherwise, as all_of
    // holds on an empty range and any_of does not.
    return part.DependsOnAll ? std::ranges::all_of(part.RequiredNames(), isMounted)
                             : std::ranges::any_of(part.RequiredNames(), isMounted);
}

}  // namespace Ostrel
