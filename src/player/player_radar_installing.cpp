// The ways in which a held thing leaves the hand: installed, placed or dropped.

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "assembly/detect_object.h"
#include "assembly/jack.h"
#include "assembly/preliminary_collection.h"
#include "assembly/spray.h"
#include "interface/interface_system.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "player/control_scheme.h"
#include "player/player_radar.h"
#include "player/player_role_play.h"
#include "services/analytics_manager.h"
#include "services/save_system.h"
#include "workshop/canister.h"
#include "workshop/vekra_truck_trailer.h"

using namespace Constance::Tags;
using namespace Constance::Tags::Instruments;

namespace {

// Gets parts, tools and cargo out of the hand on a button press. InstalDetail offers a part to the
// car and then to the targeted sub-assembly, InstalJack sets a jack on its place, and DropDetail
// lets go of whatever else is held. takenDetail, takenInstrument and takenCargo say what the hand
// has, and each way out clears its pointer, which also stops HoldThings from drawing the thing
// back. Offer and Release are the shared steps: one hands parts to a host, the other gives a thing
// back to physics.
constexpr float kFatiguePerInstall = 0.05f;

/// Offers a held part, or a held sub-assembly with all that is on it, to the car or to a sub-assembly. Tells whether
/// it was accepted.
template <class Host>
bool Offer(DetailData& held, Host& host) {
    // The car and a sub-assembly are both asked through InstalDetail, so one lambda serves either
    // host. A plain part is passed to it directly, while a sub-assembly gets the lambda and works
    // through its own parts.
    const auto install = [&host](const DetailData& part) { return host.InstalDetail(part, false); };
    auto* subAssembly = held.Owner().Get<PreliminaryCollection>();
    return subAssembly ? subAssembly->HandOver(install) : install(held);
}

/// Lets `thing` fall. One that has come to rest before, and so lost its body, gets a new one.
RigidBody& Release(Object& thing, Object* parent = nullptr) {
    thing.SetParent(parent);
    if (!thing.Get<RigidBody>()) thing.Get<DetectObject>()->AddRB();
    RigidBody& body = *thing.Get<RigidBody>();
    // PutInHand made the body kinematic for carrying; left so, it would hang in the air and ignore
    // a push.
    body.kinematic = false;
    return body;
}

void MakeOwnColliderSolid(Object& thing) {
    // Counterpart of Triggers::Own in PutInHand, which turned this collider into a trigger.
    if (auto* collider = thing.Get<Collider>()) collider->SetTrigger(false);
}

}  // namespace

void PlayerRadar::InstalDetail() {
    if (!Actions::kUse.Triggered()) return;
    if (takenDetail && nearCar && resolutionInstal) InstallOnCar();
    // Tests takenDetail anew because InstallOnCar clears it on success, so one press cannot
    // install a part twice. If the car refuses, the part is still held and the same press may go
    // to the sub-assembly.
    if (takenDetail && preliminaryTargetDetail && resolutionPI) InstallOnSubAssembly();
}

void PlayerRadar::InstallOnCar() {
    // A refusal changes nothing here: the part stays in the hand, with no save and no event.
    if (!Offer(*takenDetail, *CarSystem::Instance())) return;
    const bool counts = ControlScheme::Current().countsInstalls;
    if (counts && AnalyticsManager::Instance) {
        AnalyticsManager::Instance->ReportEvent("DetailInstalled", "DetailName", takenDetail->detailName);
    }
    SaveSystem::SaveGame(false);
    // This and the report above read the held part, so DestroyHeldPart has to come last.
    AssemblyCarOrder::Instance()->DeleteInInteractDetails(*takenDetail);
    if (counts) {
        onInstalledDetail.Raise();
        // Charged once per press, however many parts a sub-assembly brought along. Ten installs
        // pass on 0.5 in all.
        PlayerRolePLay::Instance->SubstractFatigue(kFatiguePerInstall);
    }
    DestroyHeldPart();
}

void PlayerRadar::InstallOnSubAssembly() {
    auto* host = preliminaryTargetDetail->GetAbove<PreliminaryCollection>();
    // Without a sub-assembly above the target nothing happens and the part stays held. Unlike an
    // install on the car, success here neither saves nor counts toward fatigue.
    if (!host || !Offer(*takenDetail, *host)) return;
    AssemblyCarOrder::Instance()->DeleteInInteractDetails(*takenDetail);
    DestroyHeldPart();
    preliminaryTargetDetail = nullptr;
    // Near the car, its ghosts were up for this part too.
    CarSystem::Instance()->InviseResolutionInstaled();
}

void PlayerRadar::DestroyHeldPart() {
    // The owner is reached through takenDetail, so the pointer can be cleared only afterwards.
    takenDetail->Owner().Destroy();
    takenDetail = nullptr;
}

void PlayerRadar::InstalJack() {
    const bool aimed = Holds(JACKTAG) && (AimsAt(JACKGHOSTTAG) || AimsAt(JACKPLACETAG));
    // Runs on each call, before the button is looked at and with `aimed` false too, so the
    // highlight follows the aim without a press.
    resolutionInstalInstrument = HighlightPlace(targetInstruments, aimed);
    if (!resolutionInstalInstrument || !Actions::kUse.Triggered()) return;
    const auto* place = targetInstruments->Get<JackPosition>();
    if (!place) return;

    CarSystem& car = *CarSystem::Instance();
    Object& tool = *takenInstrument;
    tool.SetPose(place->Owner().Position(), place->Owner().Rotation());
    // The two places end differently. At a ghost the jack stands without a parent and is marked
    // installed, which makes the display offer lowering. At the other place it becomes a child of
    // the car and travels with it.
    if (targetInstruments->tag == JACKGHOSTTAG) {
        tool.SetParent(nullptr);
        tool.Get<Jack>()->instal = true;
        tool.Get<Jack>()->TakedSettings(false);
    } else {
        tool.SetParent(&car.Owner());
    }
    takenInstrument = nullptr;
    car.InviseGhostJacks();
}

void PlayerRadar::DropDetail() {
    if (!Actions::kDrop.Triggered()) return;
    // One press lets go of one thing, with a part first, then a tool, then cargo.
    if (takenDetail) {
        DropPart();
    } else if (takenInstrument) {
        DropTool();
    } else if (takenCargo) {
        DropCargo();
    }
}

void PlayerRadar::DropPart() {
    const ControlScheme& scheme = ControlScheme::Current();
    Object& part = takenDetail->Owner();
    // PutInHand switched these off; they must be back on before the part falls, or it would meet
    // nothing on the way down.
    OffOnCollider(part, true);
    if (scheme.logsHandling) LogDebug("Выбросил деталь 1");
    RigidBody& body = Release(part, &AssemblyCarOrder::Instance()->Owner());
    if (scheme.throwsParts) body.PushLocal(force);
    takenDetail = nullptr;
    // The car's ghosts were shown for the held part and have no use once the hand is empty.
    CarSystem::Instance()->InviseResolutionInstaled();
}

/// The fuel pistol cannot be dropped.
void PlayerRadar::DropTool() {
    Object& tool = *takenInstrument;
    // Each branch reverses what taking that tool did to its colliders and settings, so a change in
    // a Take method needs its match here.
    if (auto* jack = tool.Get<Jack>()) {
        jack->TakedSettings(false);
        tool.SetParent(nullptr);
        CarSystem::Instance()->InviseGhostJacks();
    } else if (Holds(WRENCHTAG)) {
        MakeOwnColliderSolid(tool);
        Release(tool);
    } else if (Holds(SPRAYTAG)) {
        tool.Get<Spray>()->EnableCollider(true);
        Release(tool);
    } else if (Holds(WRENCHTOOLSTAG)) {
        OffOnCollider(tool, true);
        Release(tool);
    } else if (Holds(TRAILERTAG)) {
        tool.Get<Vekra_TruckTrailer>()->DetachPlayer();
        LetGoOfTrailer();
    } else if (Holds(CANISTERTAG)) {
        OffOnCollider(tool, true);
        Release(tool);
        // Forgotten together with the tool, because RefuelingCanister requires both the tag in
        // hand and this pointer.
        usedCanister = nullptr;
        InterfaceSystem::Instance()->ShowRefuelIndicator(false);
        CarSystem::Instance()->InviseCanistersPlace();
    } else {
        // Returning skips the clearing below, so the pistol stays both a child of the hand and the
        // held instrument.
        return;
    }
    takenInstrument = nullptr;
}

void PlayerRadar::DropCargo() {
    MakeOwnColliderSolid(*takenCargo);
    Release(*takenCargo).PushLocal(force);
    takenCargo = nullptr;
}
