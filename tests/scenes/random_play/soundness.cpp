/*
 * Compares two independent accounts of where the parts are: the assembly's own lists, and the
 * objects in the world. Each account is gathered into a sorted multiset, by variant alone or by
 * place and variant, so that two of them can be compared directly and their differences taken in
 * both directions. The helpers at the top serve mainly to describe a difference, down to each
 * copy's path and the lists that hold it. Apart from this, it looks for numbers that are not
 * finite and checks the kit's garage list against its car.
 */
#include "scenes/random_play/soundness.h"

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "assembly/preliminary_collection.h"
#include "constructor/car_constructor_core.h"
#include "platform/physics.h"
#include "platform/reversed.h"
#include "services/constance.h"

namespace {

bool IsFinite(Vec3 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z); }
bool IsFinite(Quat rotation) { return IsFinite(Vec3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w); }

Inventory InventoryOf(const auto& parts) {
    Inventory inventory;
    for (const DetailData* part : parts) {
        // Empty references are passed over. Equal variants are kept, as the multiset counts
        // copies.
        if (part) inventory.insert(part->Variant());
    }
    return inventory;
}

void Add(Inventory& inventory, const Refs<DetailData>& parts, std::size_t skipped = 0) {
    // A list shorter than `skipped` adds nothing, so an empty bench list needs no check before the
    // call.
    for (std::size_t index = skipped; index < parts.size(); ++index) {
        if (parts[index]) inventory.insert(parts[index]->Variant());
    }
}

std::string NameOf(ClassFormat variant) {
    // Looked up by index alone, so every version of a part gets the same name; the version printed
    // beside it tells them apart.
    const DetailData* part = AssemblyCarOrder::Instance()->DetailDataGetForIndexAndStockVersion(variant.index);
    return fmt::format("{} (ID {}, version {})", part ? part->detailName : "?", variant.index, variant.version);
}

/// Its ancestors' names and its own, with "(off)" after the highest that is not active.
std::string PathOf(const Object& object) {
    std::vector<const Object*> line{&object};
    while (line.back()->Parent()) line.push_back(line.back()->Parent());
    std::string path;
    bool off = false;
    for (const Object* each : Reversed(line)) {
        path += (path.empty() ? "" : "/") + each->name;
        if (!off && !each->IsActive()) path += "(off)", off = true;
    }
    return path;
}

bool IsGhost(const DetailData& part) { return part.Owner().tag == Constance::Tags::GHOSTDETAILTAG; }
/// The hand goes with the player's camera, which is put away while the player drives.
bool IsInTheHand(const DetailData& part) {
    // Goes by the name of the parent object. If that object were renamed, a held part would drop
    // out of the parts on show whenever the camera is put away.
    return part.Owner().Parent() && part.Owner().Parent()->name == "TakenDetail";
}

/// The lists that hold `part`.
std::string ListsOf(const DetailData& part) {
    const CarSystem& car = *CarSystem::Instance();
    const AssemblyCarOrder& registry = *AssemblyCarOrder::Instance();
    const auto on = [&](const Refs<DetailData>& list) {
        // Compares addresses, not variants, so it finds this very copy and not another like it.
        return std::ranges::count(list, &part, &Ref<DetailData>::Get) > 0;
    };
    std::string lists;
    const auto add = [&](bool listed, std::string_view name) {
        if (listed) lists += fmt::format("{}{}", lists.empty() ? "" : ", ", name);
    };
    add(on(registry.interactDetail), "loose");
    add(on(registry.preliminaryDetail), "bases");
    add(on(car.installedDetailsID), "installed");
    add(on(car.waitingScrewing), "waiting");
    for (const DetailData* base : registry.preliminaryDetail) {
        const auto* bench = base ? base->Owner().Get<PreliminaryCollection>() : nullptr;
        if (!bench) continue;
        add(on(bench->instaledDetailID), "fitted on " + base->detailName);
        add(on(bench->waitingScrewing), "waiting on " + base->detailName);
    }
    return lists.empty() ? "none" : lists;
}

std::string CopiesOf(ClassFormat variant) {
    std::string copies;
    for (const DetailData* part : World::Current().FindAll<DetailData>(Search::HiddenToo)) {
        if (part->Variant() != variant) continue;
        // The ghost test comes first, so a ghost is called one whether or not it is on show.
        const char* shown = IsGhost(*part) ? "ghost" : part->Owner().IsActive() ? "on show" : "hidden";
        copies += fmt::format("\n    {} \"{}\", listed as {}", shown, PathOf(part->Owner()), ListsOf(*part));
    }
    return copies;
}

}  // namespace

std::string FindNonFinite() {
    for (Object* root : World::Current().Roots()) {
        for (const Object* object : root->Subtree(Search::HiddenToo)) {
            if (!IsFinite(object->Position()) || !IsFinite(object->Rotation()) || !IsFinite(object->LocalScale()))
                return fmt::format("the placement of \"{}\"", object->name);
        }
    }
    // A bad velocity need not have reached the placement yet, so the bodies are checked as well.
    for (const RigidBody* body : World::Current().FindAll<RigidBody>(Search::HiddenToo)) {
        if (!IsFinite(body->Velocity()) || !IsFinite(body->Spin()))
            return fmt::format("the motion of \"{}\"", body->Owner().name);
    }
    return {};
}

Inventory ListedParts() {
    const CarSystem& car = *CarSystem::Instance();
    const AssemblyCarOrder& registry = *AssemblyCarOrder::Instance();
    Inventory parts = InventoryOf(registry.interactDetail);
    Add(parts, car.installedDetailsID);
    Add(parts, car.waitingScrewing);
    for (const DetailData* base : registry.preliminaryDetail) {
        // An empty reference, or a base without a collection, has no bench lists to add.
        const auto* bench = base ? base->Owner().Get<PreliminaryCollection>() : nullptr;
        if (!bench) continue;
        // The base heads its own list, and is loose already.
        Add(parts, bench->instaledDetailID, 1);
        Add(parts, bench->waitingScrewing);
    }
    return parts;
}

Inventory PartsOnShow() {
    Inventory parts;
    // The hidden are searched too, because the part in the hand is not active while the player
    // drives and is owned all the same.
    for (const DetailData* part : World::Current().FindAll<DetailData>(Search::HiddenToo)) {
        // A ghost, which shows where a held part could go, is no part.
        if ((part->Owner().IsActive() || IsInTheHand(*part)) && !IsGhost(*part)) parts.insert(part->Variant());
    }
    return parts;
}

std::string Surplus(const Inventory& more, const Inventory& less) {
    Inventory surplus;
    // Counts copies: with three of a variant in `more` and one in `less`, two remain. Both sets
    // must be in the same order, which the multisets ensure.
    std::ranges::set_difference(more, less, std::inserter(surplus, surplus.end()));
    std::string names;
    for (const ClassFormat variant : surplus) names += "\n  " + NameOf(variant) + CopiesOf(variant);
    return names.empty() ? "none" : names;
}

std::string KindName(int id) {
    // The test joins this name to "on " and compares it with the places from PlacesOnShow, which
    // use the base's detailName, so the two names must agree for a base.
    const DetailData* part = AssemblyCarOrder::Instance()->DetailDataGetForIndexAndStockVersion(id);
    return part ? part->detailName : fmt::format("part {}", id);
}

Placements ListedPlaces() {
    const CarSystem& car = *CarSystem::Instance();
    const AssemblyCarOrder& registry = *AssemblyCarOrder::Instance();
    Placements places;
    const auto add = [&](const std::string& place, const Refs<DetailData>& parts, std::size_t skipped = 0) {
        for (std::size_t index = skipped; index < parts.size(); ++index) {
            if (parts[index]) places.emplace(place, parts[index]->Variant());
        }
    };
    // Installed and waiting parts share the place "car", since the world's side does not tell them
    // apart.
    add("car", car.installedDetailsID);
    add("car", car.waitingScrewing);
    add("loose", registry.interactDetail);
    for (const DetailData* base : registry.preliminaryDetail) {
        const auto* bench = base ? base->Owner().Get<PreliminaryCollection>() : nullptr;
        if (!bench) continue;
        // Skips the base at the head of its list, which is counted under "loose". A base with two
        // parts fitted gives one loose part and two on it.
        add("on " + base->detailName, bench->instaledDetailID, 1);
        add("on " + base->detailName, bench->waitingScrewing);
    }
    return places;
}

Placements PlacesOnShow() {
    const Object& car = CarSystem::Instance()->Owner();
    Placements places;
    for (const DetailData* part : World::Current().FindAll<DetailData>(Search::HiddenToo)) {
        // The same choice as in PartsOnShow, so both accounts of the world cover the same parts.
        if ((!part->Owner().IsActive() && !IsInTheHand(*part)) || IsGhost(*part)) continue;
        std::string place = part->Owner().IsWithin(car) ? "car" : "loose";
        // Starts at the parent, so a base is not placed on itself, and ends at the nearest base,
        // as `place` is then no longer "loose". A part within the car skips the climb, even if it
        // sits below a base there.
        for (const Object* above = part->Owner().Parent(); place == "loose" && above; above = above->Parent()) {
            if (above->Get<PreliminaryCollection>()) place = "on " + above->Get<DetailData>()->detailName;
        }
        places.emplace(place, part->Variant());
    }
    return places;
}

std::string Misplaced(const Placements& more, const Placements& less) {
    Placements surplus;
    // A part listed on the car but shown on the floor comes out as "car" one way round and as
    // "loose" the other, so callers ask both ways.
    std::ranges::set_difference(more, less, std::inserter(surplus, surplus.end()));
    std::string names;
    for (const auto& [place, variant] : surplus) names += "\n  " + NameOf(variant) + " " + place;
    return names.empty() ? "none" : names;
}

std::string KitGarageFaults() {
    const Ostrel::CarConstructorCore* core = FindInScene<Ostrel::CarConstructorCore>();
    if (!core) return "the kit is not in the scene";
    std::set<const Ostrel::CarPart*> seen;
    const Refs<Ostrel::CarPart> mounted = Ostrel::PartsBelow(core->Car.Get());
    for (const Ostrel::CarPart* part : core->InactiveCarParts) {
        if (!part) continue;
        // insert gives false for a part met before. Parts are told apart by address, so two of the
        // same name are no fault.
        if (!seen.insert(part).second) return fmt::format("\"{}\" is twice in the garage list", part->showedname);
        if (std::ranges::count(mounted, part, &Ref<Ostrel::CarPart>::Get))
            return fmt::format("\"{}\" is in the garage list and on the car", part->showedname);
    }
    return {};
}

std::size_t KitPartsInGarage() {
    const Ostrel::CarConstructorCore* core = FindInScene<Ostrel::CarConstructorCore>();
    // Empty entries are not counted, and a scene without the kit gives 0, where KitGarageFaults
    // reports it.
    return core ? std::ranges::count_if(core->InactiveCarParts, [](const Ostrel::CarPart* part) { return part; }) : 0;
}
