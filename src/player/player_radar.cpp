/*
 * Runs the steps of the player's frame and holds the small helpers they share. The steps pass
 * results to one another through member fields, so moving one can make another work with the last
 * frame's values.
 */
#include "player/player_radar.h"

#include "assembly/detail_data.h"
#include "platform/log.h"
#include "platform/physics.h"

void PlayerRadar::OnStart() { characterController = Owner().Get<Walker>(); }

void PlayerRadar::OnFrame() {
    // Goes first because the later steps judge the aim by detectedThing.
    ThingDetected();
    TakeDetail();
    PressButton();
    UseJack();
    // Must precede FindTargetDetail, which looks for a ghost only while nearCar is set.
    CheckDistanceForUseCar();
    FindTargetDetail();
    InstalDetail();
    InstalJack();
    DropDetail();
    DetailMode();
    Screwing();
    // Comes before NormalazeCam, so the camera starts back in the same frame that the close-up
    // ends.
    ExitDetailMode();
    NormalazeCam();
    InterfaceControll();
    Zoom();
    SitDown();
    UseCar();
    CarControl();
    ViewTriggerJoinTrailer();
    JoinTrailer();
    ViewLine();
    InputCargo();
    RepaintDetail();
    UseShop();
    InteractCase();
    PutWrench();
    Refueling();
    ShowFullIndicator();
    RefuelingCanister();
}

DetailData* PlayerRadar::TakenDetail() const { return takenDetail; }

void PlayerRadar::PreliminaryTargetDetail(Object* value) {
    LogDebug("{0}", value ? value->name : "");
    preliminaryTargetDetail = value;
}

// A dragged trailer fills the hands too, since it is kept in takenInstrument.
bool PlayerRadar::HandsAreEmpty() const { return !takenDetail && !takenInstrument && !takenCargo; }

void PlayerRadar::OffOnRigidbody(Object& obj, bool onOff) {
    for (RigidBody* body : obj.GetAllBelow<RigidBody>()) body->kinematic = !onOff;
}

void PlayerRadar::OffOnCollider(Object& obj, bool onOff) {
    for (Collider* collider : obj.GetAllBelow<Collider>()) collider->SetTrigger(!onOff);
}

void PlayerRadar::SetConfigurableJoint(Joint& cJ) {
    cJ.partnerAnchor = kZero;
    cJ.holdAsTied = false;
    cJ.freedoms = {
        .moveX = Freedom::Limited, .moveY = Freedom::Limited, .moveZ = Freedom::Limited, .turnZ = Freedom::Locked};
}
