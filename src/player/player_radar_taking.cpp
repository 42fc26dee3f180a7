// Picking things up, and carrying them.

#include "assembly/car_system.h"
#include "assembly/detect_object.h"
#include "assembly/jack.h"
#include "assembly/preliminary_collection.h"
#include "assembly/spray.h"
#include "assembly/wrench_source.h"
#include "interface/interface_system.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "player/control_scheme.h"
#include "player/food_item.h"
#include "player/player_controll.h"
#include "player/player_look.h"
#include "player/player_radar.h"
#include "player/player_role_play.h"
#include "workshop/canister.h"
#include "workshop/cargo.h"
#include "workshop/refuel_pistol.h"
#include "workshop/trailer_script.h"
#include "workshop/vekra_truck_trailer.h"

using namespace Constance::Layers;
using namespace Constance::Tags;
using namespace Constance::Tags::Instruments;

namespace {

/// How far the player can turn either way while dragging the trailer, in degrees.
constexpr float kTrailerYawWindow = 45;

// A thing may bring its own position through its DetectObject. Without a marker, or with the flag
// unset, the usual one applies.
Vec3 HoldPosition(const Object& thing, Vec3 usual) {
    const DetectObject* marker = thing.Get<DetectObject>();
    return marker && marker->specialPos ? marker->specialPosition : usual;
}

// Angles have a flag of their own, so a thing can have a special position and still be held at the
// usual angles.
Vec3 HoldAngles(const Object& thing, Vec3 usual) {
    const DetectObject* marker = thing.Get<DetectObject>();
    return marker && marker->specialRot ? marker->specialRotation : usual;
}

/// What comes away when the player takes hold of `part`: a finished part brings its whole sub-assembly, and one that
/// waits for its bolts comes off as a loose copy.
Object* PieceToLift(DetailData& part) {
    const DetectObject& marker = DetectObject::Of(part);
    Object* piece = &part.Owner();
    if (marker.waiting) {
        auto* host = part.FindParent().Get<PreliminaryCollection>();
        // Without a host there is no copy to give; TakePart takes the null as a refusal and leaves
        // the hand empty.
        return host ? host->TakeOffWaiting(part) : nullptr;
    }
    while (marker.instal && piece->Parent() && piece->Parent()->Get<DetailData>()) piece = piece->Parent();
    // If part A is installed on B, and B on C, whose parent is not a part, the climb stops at C
    // and all three come along. A part that is not installed skips the climb and is lifted by
    // itself.
    return piece;
}

}  // namespace

void PlayerRadar::TakeDetail() {
    // Evaluated afresh for each action. Once one of them has filled the hand, HandsAreEmpty fails
    // for the rest, so two buttons in the same frame do not put two things in it.
    const auto wants = [this](const Action& action) { return detectedThing && HandsAreEmpty() && action.Triggered(); };
    if (wants(Actions::kTake)) TakeAimedThing();
    if (wants(Actions::kTakeWrench)) TakeWrenchFromCase();
    if (wants(Actions::kTakeOffCar)) TakePartOffCar();
    // Not tied to a button: the easing toward the hold pose needs a step on each call for as long
    // as something is carried.
    HoldThings();
}

void PlayerRadar::TakeAimedThing() {
    Object& thing = *detectedThing;
    if (auto* part = Aimed<DetailData>(DETAILTAG)) {
        TakePart(*part);
    } else if (auto* jack = Aimed<Jack>(JACKTAG)) {
        TakeJack(*jack);
    } else if (AimsAt(WRENCHTAG)) {
        takenInstrument = PutInHand(thing, Triggers::Own);
    } else if (auto* trailer = Aimed<Vekra_TruckTrailer>(TRAILERTAG)) {
        TakeTrailer(*trailer);
    } else if (auto* can = Aimed<Spray>(SPRAYTAG)) {
        TakeSpray(*can);
    } else if (AimsAt(CARGOTAG)) {
        TakeCargo(thing);
    } else if (AimsAt(FOODTAG)) {
        Eat(thing);
    } else if (const auto* toolCase = Aimed<WrenchTools>(WRENCHTOOLSTAG)) {
        // The display hides the interact button for an open case by the same test; keep the two in
        // step.
        if (!toolCase->open) takenInstrument = PutInHand(thing, Triggers::All);
    } else if (auto* pistol = Aimed<RefuelPistol>(REFUELPISTOLTAG)) {
        TakePistol(*pistol);
    } else if (auto* canister = Aimed<Canister>(CANISTERTAG)) {
        TakeCanister(*canister);
    }
}

/// Makes `thing` a child of the hand where it is, stills its body if it has one, and answers it.
Object& PlayerRadar::PutInHand(Object& thing, Triggers triggers) {
    thing.SetParent(takenDetailPlace);
    // Otherwise physics would go on moving the body against the pose that Hold writes.
    if (auto* body = thing.Get<RigidBody>()) body->kinematic = true;
    // `All` switches off everything through OffOnCollider, `Own` turns just the thing's own
    // collider into a trigger, and `None` leaves colliders to the caller, as the jack and the
    // spray can have their own switches.
    if (triggers == Triggers::All) OffOnCollider(thing, false);
    if (auto* own = thing.Get<Collider>(); own && triggers == Triggers::Own) own->SetTrigger(true);
    return thing;
}

void PlayerRadar::TakePart(DetailData& part) {
    Object* piece = PieceToLift(part);
    if (!piece) return;
    // Points to the piece that was lifted, which may be the base of the sub-assembly rather than
    // the part aimed at.
    takenDetail = PutInHand(*piece, Triggers::All).Get<DetailData>();
    LogDebug("Took {}", piece->name);
}

void PlayerRadar::TakePartOffCar() {
    auto* part = detectedThing->Get<DetailData>();
    // Limits this to the installed-part and door layers; loose parts go through TakePart.
    if (!part || !(AimsAtLayer(INSTALDETAILLAYER) || AimsAtLayer(DOORLAYER))) return;
    // The car answers with a loose copy, and that copy goes into the hand, not the part aimed at.
    // A null answer leaves the hand as it was.
    Object* looseCopy = CarSystem::Instance()->RemoveDetail(*part);
    if (!looseCopy) return;
    // All of it, or what is mounted on a base would shove the car while the part is carried past it.
    takenDetail = PutInHand(*looseCopy, Triggers::All).Get<DetailData>();
}

void PlayerRadar::TakeJack(Jack& jack) {
    takenInstrument = PutInHand(jack.Owner(), Triggers::None);
    jack.TakedSettings(true);
    // Reverses what InstalJack set at a ghost, so the display no longer offers to lower the jack
    // once it is set down again.
    jack.instal = false;
}

void PlayerRadar::TakeSpray(Spray& can) {
    takenInstrument = PutInHand(can.Owner(), Triggers::None);
    can.EnableCollider(false);
}

void PlayerRadar::TakeWrenchFromCase() {
    auto* slot = Aimed<WrenchSource>(WRENCHSOURCE);
    // A missing slot and a slot that yields no wrench both end in null, and the hand stays empty.
    if (Object* wrench = slot ? slot->TakeWrench() : nullptr) takenInstrument = PutInHand(*wrench, Triggers::All);
}

void PlayerRadar::TakePistol(RefuelPistol& pistol) {
    takenInstrument = PutInHand(pistol.Owner(), Triggers::All);
    usedPistol = pistol;
    InterfaceSystem& display = *InterfaceSystem::Instance();
    // The flags tell where the pistol was. Pulled from a car or a canister, it has to end that
    // filling and clear the indicator tied to it; from elsewhere it starts a new use with Take.
    if (pistol.inCar) {
        pistol.ExitRefuel();
        display.SetCarRefuelIndicator(nullptr, nullptr);
    } else if (pistol.inCanister) {
        pistol.ExitFillingCanister();
        display.SetCarRefuelIndicator(nullptr, nullptr);
    } else {
        pistol.Take();
        display.ShowRefuelIndicator(true);
    }
}

void PlayerRadar::TakeCanister(Canister& canister) {
    // HangPistol sets this while the pistol is in the canister. The test comes before PutInHand,
    // so a refusal leaves nothing half done.
    if (canister.filling) return;
    takenInstrument = PutInHand(canister.Owner(), Triggers::All);
    usedCanister = canister;
    if (canister.inCar) {
        canister.ExitRefuel();
        InterfaceSystem::Instance()->SetCarRefuelIndicator(nullptr, nullptr);
    } else {
        InterfaceSystem::Instance()->ShowRefuelIndicator(true);
    }
    // Lifts the transport mark, without which HangPistol would go on refusing to fill this
    // canister.
    canister.trasport = false;
}

void PlayerRadar::TakeCargo(Object& box) {
    takenCargo = PutInHand(box, Triggers::Own);
    auto* cargo = box.Get<Cargo>();
    // A box that lies on the trailer is also signed off there, or the trailer would still count it
    // as loaded.
    if (cargo && cargo->putStatus) TrailerScript::Instance()->UnputCargoOfPlayer(*cargo);
}

void PlayerRadar::TakeTrailer(Vekra_TruckTrailer& trailer) {
    // A hitched trailer is only unhitched by this press, and the car's two records of it are
    // cleared to match. The hand stays empty, so taking hold needs another press.
    if (trailer.attached) {
        trailer.PredetachTrailer();
        CarSystem::Instance()->joinTrail = false;
        CarSystem::Instance()->truckTrailer = nullptr;
    } else if (trailer.AttachPlayer(physicTakePoint->Get<RigidBody>())) {
        const float yaw = Owner().Angles().y;
        playerControll->SetMinSpeed();
        // The window is centred on where the player faces at this moment, upper limit first: a yaw
        // of 90 gives 135 and 45.
        playerLook->SetTM(true, yaw + kTrailerYawWindow, yaw - kTrailerYawWindow);
        // Set only when the joint was made. The trailer does not go through PutInHand, so it gets
        // no hand as parent and its body stays dynamic for the joint to pull.
        takenInstrument = trailer.Owner();
    }
}

void PlayerRadar::Eat(Object& food) {
    LogDebug("Eating");
    const auto* item = food.Get<FoodItem>();
    // Something tagged as food but without a FoodItem is not used up.
    if (!item) return;
    PlayerRolePLay::Instance->AddHealth(item->foodValue);
    PlayerRolePLay::Instance->AddThirst(item->thirstValue);
    // Comes last because `item` is a component of the food and must still exist for the two values
    // above.
    food.Destroy();
}

void PlayerRadar::HoldThings() {
    if (takenDetail) {
        Object& part = takenDetail->Owner();
        Hold(part, HoldPosition(part, localPositionTD), HoldAngles(part, localRotationTD));
    }
    if (takenInstrument) HoldTool(*takenInstrument);
    // Cargo can have a special position but not special angles.
    if (takenCargo) Hold(*takenCargo, HoldPosition(*takenCargo, localPositionTI), localRotationTD);
    if (!HandsAreEmpty() && !Holds(REFUELPISTOLTAG) && !Holds(TRAILERTAG)) {
        InterfaceSystem::Instance()->ButtonControll(Constance::ButtonNames::DROPBUTTON, true);
    }
}

/// The trailer has no hold pose: its joint pulls it.
void PlayerRadar::HoldTool(Object& tool) {
    if (Holds(JACKTAG)) {
        Hold(tool, localPositionTI, localRotationTD);
    } else if (Holds(WRENCHTAG)) {
        Hold(tool, localPositionTD, localRotationTD);
    } else if (Holds(SPRAYTAG)) {
        Hold(tool, localPositionTD, kZero);
    } else if (Holds(WRENCHTOOLSTAG) || Holds(CANISTERTAG) || Holds(REFUELPISTOLTAG)) {
        // Of the tools, only these three can bring a hold pose of their own; the others use fixed
        // ones.
        Hold(tool, HoldPosition(tool, localPositionTD), HoldAngles(tool, localRotationTD));
    }
}

/// One frame of easing toward a pose local to the hand.
void PlayerRadar::Hold(Object& thing, Vec3 position, Vec3 angles) const {
    if (!Coincide(thing.LocalPosition(), position)) {
        // The step is scaled by frame time to keep the pace the same at any frame rate: a speed of
        // 5 and a frame of 0.02 s give 0.1.
        thing.SetLocalPosition(Approach(thing.LocalPosition(), position, speedTaken * FrameTime()));
    }
    if (!Coincide(thing.LocalAngles(), angles)) {
        thing.SetLocalRotation(Blend(thing.LocalRotation(), FromAngles(angles), speedTaken));
    }
}
