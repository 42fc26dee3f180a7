/*
 * Assembles the car by choosing the next permitted part from the registry, fitting it on its
 * sub-assembly or on the car, and fetching the wrench once nothing more can be fitted. BuildUntil
 * alternates between FitNextPart and BoltWaitingParts, because bolting can permit further parts.
 * Walking and aiming go through the Pedestrian, key presses and taps through the InputScript, and
 * progress is read back from the game's own lists. AimAtCar stands behind the work on the car and
 * changes the lift or the doors when a part can't be aimed at. A step that shows no effect ends
 * the run by an exception.
 */
#include "scenes/playthrough/mechanic.h"

#include "assembly/assembly_car_order.h"
#include "assembly/bolt.h"
#include "assembly/car_system.h"
#include "assembly/ghost.h"
#include "assembly/lift.h"
#include "assembly/preliminary_collection.h"
#include "assembly/wrench_clip.h"
#include "assembly/wrench_source.h"
#include "platform/physics.h"
#include "player/player_look.h"
#include "scenes/playthrough/album.h"
#include "scenes/playthrough/stuck.h"
#include "workshop/car_door_interractable.h"

using namespace Commands;

namespace {

CarSystem& TheCar() { return *CarSystem::Instance(); }
AssemblyCarOrder& Registry() { return *AssemblyCarOrder::Instance(); }

// A part counts from the moment it is fitted, even while its bolts are still loose.
bool IsOnCar(int id) { return TheCar().CheckInstal(id) || TheCar().CheckWaitingScrewing(id); }

std::vector<PreliminaryCollection*> SubAssemblies() {
    std::vector<PreliminaryCollection*> bases;
    for (const DetailData* base : Registry().preliminaryDetail)
        bases.push_back(base->Owner().Get<PreliminaryCollection>());
    return bases;
}

/// Whether `host` has a place for that kind of part, and nothing in it.
bool Lacks(const PreliminaryCollection& host, int id) {
    return FindKind(host.directlyConnected, id) && !FindKind(host.instaledDetailID, id);
}

/// Whether `part` is a base on which something is still to be fitted or bolted.
bool IsUnfinishedBase(const DetailData& part) {
    const auto* base = part.Owner().Get<PreliminaryCollection>();
    const auto belongsOnIt = [base](const DetailData* loose) { return Lacks(*base, loose->ID); };
    // `base` is null for a part that carries no others, and the lambda dereferences it, so the
    // null check has to stay in front.
    return base && (!base->waitingScrewing.empty() || std::ranges::any_of(Registry().interactDetail, belongsOnIt));
}

// The first base with a free place for the part; null means that the part goes straight onto the
// car.
PreliminaryCollection* HostOf(const DetailData& part) {
    for (PreliminaryCollection* host : SubAssemblies()) {
        if (Lacks(*host, part.ID)) return host;
    }
    return nullptr;
}

std::string MissingParts() {
    std::string names;
    for (const DetailData* part : Registry().details) {
        // Variants, with a version above 0, are no kinds of their own and are not missed.
        if (part->Version > 0 || TheCar().CheckInstal(part->ID)) continue;
        names +=
            fmt::format("\n  {} ({})", part->detailName, Registry().DetailDataIVGet(part->ID) ? "loose" : "not loose");
    }
    return names;
}

}  // namespace

std::size_t Mechanic::KindCount() {
    // Three entries of versions 0, 1 and 2 count as one.
    return std::ranges::count_if(Registry().details, [](const DetailData* part) { return part->Version == 0; });
}

void Mechanic::FinishCar() {
    BuildUntil(KindCount());
    // The count is reached with parts that still wait for their bolts, so a last round with the
    // wrench may be due.
    BoltWaitingParts();
}

// Everything that can go on is fitted before the wrench is fetched.
void Mechanic::BuildUntil(std::size_t partsOnCar) {
    // Fitted and bolted parts count alike: 40 installed and 3 waiting satisfy a wish for 43.
    while (TheCar().installedDetailsID.size() + TheCar().waitingScrewing.size() < partsOnCar) {
        // The order matters: the wrench is fetched only if no part can be fitted, and the run is
        // stuck only if no bolts were waiting either.
        if (!FitNextPart() && !BoltWaitingParts()) throw Stuck("nothing more can be fitted; missing:" + MissingParts());
    }
}

// Most ghosts are aimed at from wherever the player first gets a line on them, often through the shell from the
// far side, where nothing of them shows.
bool Mechanic::InPlainView(const Object& ghost) const {
    constexpr float kTallEnough = 0.5f;  // m, to be made out beside the part in hand.
    const Bounds bounds = ghost.Get<Collider>()->WorldBounds();
    const Vec3 eye = player_.Radar().playerCamera->Owner().Position(), centre = bounds.Centre();
    const std::optional<RayHit> seen = CastRay({eye, DirectionOf(centre - eye)});
    // The near side is judged by distance: the ghost must be closer to the eye than the car's
    // origin is.
    return bounds.Size().y >= kTallEnough &&
           glm::distance(eye, centre) < glm::distance(eye, TheCar().Owner().Position()) && seen &&
           seen->object->IsWithin(ghost);
}

bool Mechanic::FitNextPart() {
    for (DetailData* part : Registry().interactDetail) {
        // A base goes onto the car only when it is complete and bolted.
        if (IsOnCar(part->ID) || IsUnfinishedBase(*part)) continue;
        PreliminaryCollection* host = HostOf(*part);
        const bool permitted =
            host ? host->waitingScrewing.empty() && std::ranges::count(host->resolutionInstal, part->ID)
                 : FindKind(TheCar().resolutionInstalled, part->ID) != nullptr;
        if (!permitted) continue;
        Doing("fitting " + part->detailName, [&] { host ? FitOnBench(*part, *host) : FitOnCar(*part); });
        // Fitting changes the registry's lists, so the loop must not go on after it.
        return true;
    }
    return false;
}

void Mechanic::FitOnCar(DetailData& part) {
    const int id = part.ID;
    player_.Take(part.Owner());
    // The ghost is looked up anew at each aim instead of being held on to while the player moves
    // about.
    AimAtCar({[id] { return TheCar().GetTargetDetail(id); }});
    if (Album::IsOpen() && InPlainView(*TheCar().GetTargetDetail(id))) Album::Take("2-held-part");
    script_.Press(kUse);
    // Both have to hold: the car lists the part, and the hand is empty.
    Require(IsOnCar(id) && !player_.Radar().TakenDetail(), "the car does not accept it");
}

void Mechanic::FitOnBench(DetailData& part, PreliminaryCollection& host) {
    const Pedestrian::Zone atTheBench = Pedestrian::Around(host.Owner(), host.distanceDetectPlayers);
    player_.Take(part.Owner());
    // The walk comes first, because aiming starts by looking up the ghost and fails the run if it
    // does not show yet.
    player_.WalkTo(host.Owner().Position(), host.distanceDetectPlayers, atTheBench);
    player_.Work({[&] { return FindGhost(host.ghostObject, part.ID); }}, kUse, atTheBench);
    Require(!player_.Radar().TakenDetail(), "{} does not accept it", host.Owner().name);
    const auto belongsOnIt = [&](const DetailData* loose) { return Lacks(host, loose->ID); };
    // One picture per base, once no loose part is left that belongs on it.
    if (std::ranges::none_of(Registry().interactDetail, belongsOnIt)) Album::Take("4-bench-" + host.Owner().name);
}

void Mechanic::AimAtCar(const Pedestrian::Target& target) {
    const Object& car = TheCar().Owner();
    const float reach = player_.Radar().checkDistance;
    const Pedestrian::Zone nearCar = Pedestrian::Around(car, reach);
    const auto aim = [&] {
        // Repeated for each attempt, since working the lift or a door leads the player away from
        // the car.
        player_.WalkTo(car.Position(), reach, nearCar);
        return player_.TryToAimAt(target, nearCar);
    };
    if (aim()) return;
    // After the attempt with things as they stand, three heights with the doors as they are, then
    // the same three with them open: seven attempts at most.
    for (const bool withOpenDoors : {false, true}) {
        if (withOpenDoors) OpenDoors();
        for (const float height : {0.37f, 0.f, 1.f}) {
            SetLift(height);
            if (aim()) return;
        }
    }
    throw Stuck("it can be aimed at from nowhere, at any height of the lift");
}

void Mechanic::OpenDoors() {
    for (CarDoorInterractable* door : TheCar().Owner().GetAllBelow<CarDoorInterractable>()) {
        // A door that can't be aimed at is passed over; the other one may be enough.
        if (!door->open && player_.TryToAimAt(door->Owner())) script_.Press(kUse);
    }
    script_.Wait(2);
}

void Mechanic::SetLift(float state) {
    const Lift& lift = *FindInScene<Lift>();
    if (std::abs(lift.State - state) < 0.01f) return;
    const bool up = state > lift.State;
    // Keeps the body more than 1.5 to the side of the car, in its own space, while the lift moves.
    const auto clearOfTheCar = [](Vec3 body) { return std::abs(TheCar().Owner().PointToLocal(body).x) > 1.5f; };
    // Compared in the direction of travel, as the lift may pass the exact value between two
    // frames. From 1 to 0.37 it is reached at any state of 0.37 or less.
    const auto reached = [&] { return up ? lift.State >= state : lift.State <= state; };
    for (LiftButtons* button : World::Current().FindAll<LiftButtons>()) {
        if ((button->buttonType == LiftButtons::ButtonType::UpButton) == up)
            player_.AimAt(button->Owner(), clearOfTheCar);
    }
    script_.PressUntil(kUse, reached, 20);
    Require(reached(), "the lift does not move");
    script_.Wait(1);
}

bool Mechanic::BoltWaitingParts() {
    // A copy, because the bolting below takes parts out of the lists it was gathered from.
    Refs<DetailData> waiting = TheCar().waitingScrewing;
    for (const PreliminaryCollection* host : SubAssemblies()) {
        waiting.insert(waiting.end(), host->waitingScrewing.begin(), host->waitingScrewing.end());
    }
    if (waiting.empty()) return false;
    // One trip with the wrench serves all waiting parts, on the car and on the benches.
    Doing("fetching the wrench", [&] { TakeWrench(); });
    for (DetailData* part : waiting) Doing("bolting " + part->detailName, [&] { TurnBolts(*part, true); });
    Doing("returning the wrench", [&] { ReturnWrench(); });
    return true;
}

void Mechanic::TurnBolts(DetailData& part, bool in) {
    const PlayerRadar& radar = player_.Radar();
    const PlayerLook& look = *radar.playerLook;
    // The lift and the doors help only with parts that are on the car.
    if (part.Owner().IsWithin(TheCar().Owner())) {
        AimAtCar(part.Owner());
    } else {
        player_.AimAt(part.Owner());
    }
    script_.Press(kUse);
    Require(!look.normal, "the close-up does not begin");
    Require(script_.WaitUntil([&] { return !look.off; }, 5), "the camera never arrives in the close-up");
    // The outcome is not checked; after two seconds the work goes on either way.
    script_.WaitUntil([&] { return std::ranges::none_of(part.allBolts, &Bolt::interact); }, 2);
    Album::Take("3-bolt-close-up");

    for (const Bolt* bolt : part.allBolts) {
        // Bolts already in the wanted state are left alone, so a partly bolted part can be
        // finished.
        if (bolt->Screwing == in) continue;
        Doing("a bolt at " + Describe(bolt->Owner().LocalPosition()), [&] {
            script_.Tap(radar.playerCamera->ToScreen(bolt->Owner().Position()));
            Require(bolt->Screwing == in, "a tap does not turn it");
        });
    }
    Require(look.normal, "the close-up does not end with the last bolt");
    // Aiming is planned with the eye straight above the body, so the next walk must wait until the
    // camera has no sideways offset left.
    const auto offAxis = [&] { return LevelDistance(radar.playerCamera->Owner().LocalPosition(), kZero); };
    Require(script_.WaitUntil([&] { return offAxis() == 0; }, 3), "the camera does not come back");
}

void Mechanic::TakeWrench() {
    WrenchTools& toolCase = *FindInScene<WrenchTools>();
    // Later trips may find the case open, and then the latches are left alone.
    if (!toolCase.open) {
        for (WrenchClip* latch : toolCase.wrenchClips) {
            if (!latch->open) player_.Work(latch->Owner(), kUse);
        }
        Require(toolCase.open, "the tool case does not open");
        script_.Wait(2);
    }
    player_.Work(toolCase.wrenchInBox.front()->Owner(), kTake);
    Require(player_.Radar().TakenInstruments(), "no wrench comes out of the case");
}

void Mechanic::ReturnWrench() {
    WrenchTools& toolCase = *FindInScene<WrenchTools>();
    const Pedestrian::Zone atTheCase = Pedestrian::Around(toolCase.Owner(), toolCase.distanceDetectPlayers);
    // Nearness comes first, as with a ghost on the bench: the slot is expected to show from here,
    // and `front` needs a list that isn't empty.
    player_.WalkTo(toolCase.Owner().Position(), toolCase.distanceDetectPlayers, atTheCase);
    Require(!toolCase.wrenchGost.empty(), "its slot does not show");
    player_.Work(*toolCase.wrenchGost.front(), kUse, atTheCase);
    Require(!player_.Radar().TakenInstruments(), "it does not go back");
}

void Mechanic::Exchange(DetailData& variant) {
    // The variant shares its ID with the part it replaces, and a part of that kind must be
    // installed.
    DetailData& installed = *Ref(FindKind(TheCar().installedDetailsID, variant.ID));
    Doing("taking off " + installed.detailName, [&] {
        // The wrench goes back before the part is taken off, because the hand has to be free for
        // it.
        if (installed.bolt) {
            TakeWrench();
            TurnBolts(installed, false);
            ReturnWrench();
        }
        AimAtCar(installed.Owner());
        script_.Press(kTakeOff);
        Require(player_.Radar().TakenDetail(), "it does not come off");
        const auto wellAway = [](Vec3 body) { return LevelDistance(body, TheCar().Owner().Position()) > 4; };
        // Within 5 of the car but more than 4 away, so the old part is dropped in a ring clear of
        // the work.
        player_.WalkTo(TheCar().Owner().Position(), 5, wellAway);
        script_.Press(kDrop);
    });
    Doing("fitting " + variant.detailName, [&] { FitOnCar(variant); });
    BoltWaitingParts();
}
