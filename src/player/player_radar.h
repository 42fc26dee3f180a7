#pragma once

#include <string_view>

#include "platform/rendering/material.h"
#include "platform/scene.h"

class Camera;
class Canister;
class CarDoorInterractable;
class DetailData;
class Jack;
class Joint;
class LineView;
class PistolPlace;
class PlayerControll;
class PlayerLook;
class RefuelPistol;
class Spray;
class Vekra_TruckTrailer;
class Walker;

/// The player's eyes and hands: aims, takes, holds, installs, drops, screws, paints, refuels, and gets in and out of
/// the car. Every frame runs the same steps in the same order, in the car too; each tests its own conditions and sees
/// what the earlier ones did.
class PlayerRadar : public Component {
public:
    /// How far the look ray and taps on bolts reach, in metres.
    static constexpr float kReach = 4;

    /// After a part was installed on the car in the touch scheme.
    static inline Event onInstalledDetail;

    Ref<Camera> playerCamera;
    Ref<PlayerLook> playerLook;
    Ref<PlayerControll> playerControll;
    Ref<Object> takenDetailPlace;  ///< The hand: what is held becomes its child.
    Ref<LineView> lineRenderer;    ///< Leads from a held part to its ghost.
    Ref<Object> physicTakePoint;   ///< Carries the body that drags the trailer.
    Ref<Object> playerCollider;    ///< Inactive while driving.

    Vec3 localPositionTD{0, 0.5f, 0.5f};     ///< Where parts and most tools are held, local to the hand.
    Vec3 localRotationTD{-90, 0, 0};         ///< How they are turned, in degrees.
    Vec3 localPositionTI{0.3f, 0.5f, 0.5f};  ///< Where the jack and cargo are held.
    float speedTaken = 0;     ///< Toward the hold pose: metres a second, and the share of the turn made each frame.
    float checkDistance = 2;  ///< Metres from the car's origin within which it can be worked on.
    Vec3 force = kZero;       ///< Newtons for one physics step, along the thrown thing's own axes.

    MaterialPtr targetMaterial;           ///< A ghost that is aimed at.
    MaterialPtr baseTargetMaterial;       ///< One that is not.
    MaterialPtr tutorBaseTargetMaterial;  ///< One that is not, in the tutorial.

    float normalZoom = 60, maxZoom = 15;        ///< Fields of view, in degrees.
    float speedZoom = 0.5f;                     ///< Degrees per frame.
    float stayHeight = 1.8f, sitHeight = 0.9f;  ///< Of the body, in metres.
    float cameraStay = 0.7f, cameraSit = 0.2f;  ///< Of the camera above the body's middle, in metres.
    float sitSpeed = 1;                         ///< Metres per frame.
    float speedSwitchPosCam = 0;                ///< The flight to and from a close-up, in metres a second.
    float speedSwitchRotCam = 0;                ///< Degrees a second.

    Ref<CarDoorInterractable> doorInterractable;  ///< Swings when the player gets in or out.
    Ref<Object> playerCanvas, carCanvas;          ///< The displays of walking and of driving.
    Ref<Object> carMainCamera, carCinematicCamera, carFixedCamera;

    DetailData* TakenDetail() const;
    /// Crouching was switched on, whether or not the body has got all the way down; or it was switched off where
    /// there is no room to stand, and the body is still down.
    bool IsCrouching() const;
    /// The held tool, or the dragged trailer.
    Object* TakenInstruments() const { return takenInstrument; }
    Object* TakenCargo() const { return takenCargo; }
    /// The ghost on the car that matches the held part.
    Object* TargetDetail() const { return targetDetail; }
    /// A sub-assembly names the ghost on it that matches the held part.
    void PreliminaryTargetDetail(Object* value);

    /// What the centre of the view rests on.
    Object* DetectedThing() const { return detectedThing; }
    /// What it would rest on with the camera looking along `ray`. The look passes through what is held.
    Object* ThingAlong(const Ray& ray) const;

private:
    void OnStart() override;
    void OnFrame() override;

    bool HandsAreEmpty() const;
    bool Holds(std::string_view toolTag) const { return takenInstrument && takenInstrument->tag == toolTag; }
    bool AimsAt(std::string_view tag) const { return detectedThing && detectedThing->tag == tag; }
    bool AimsAtLayer(std::string_view layer) const {
        return detectedThing && detectedThing->layer == LayerNamed(layer);
    }
    /// The aimed thing's component of that type, provided that the thing bears `tag`.
    template <class T>
    T* Aimed(std::string_view tag) const {
        return AimsAt(tag) ? detectedThing->Get<T>() : nullptr;
    }
    /// With `onOff`, every body in the subtree is free to move, or every collider solid.
    static void OffOnRigidbody(Object& obj, bool onOff);
    static void OffOnCollider(Object& obj, bool onOff);
    static void SetConfigurableJoint(Joint& cJ);

    // player_radar_aiming.cpp
    void ThingDetected();
    void CheckDistanceForUseCar();
    void FindTargetDetail();
    bool HighlightGhost(Object* ghost) const;
    const MaterialPtr& BaseMaterial() const;
    bool HighlightPlace(Ref<Object>& place, bool aimed);
    void ViewLine();
    void VisualPrompt() {}

    // player_radar_taking.cpp
    void TakeDetail();
    void TakeAimedThing();
    void TakePart(DetailData& part);
    void TakePartOffCar();
    void TakeJack(Jack& jack);
    void TakeSpray(Spray& can);
    void TakeWrenchFromCase();
    void TakePistol(RefuelPistol& pistol);
    void TakeCanister(Canister& canister);
    void TakeCargo(Object& box);
    void TakeTrailer(Vekra_TruckTrailer& trailer);
    static void Eat(Object& food);
    enum class Triggers { None, Own, All };
    Object& PutInHand(Object& thing, Triggers triggers);
    void HoldThings();
    void HoldTool(Object& tool);
    void Hold(Object& thing, Vec3 position, Vec3 angles) const;

    // player_radar_installing.cpp
    void InstalDetail();
    void InstallOnCar();
    void InstallOnSubAssembly();
    void InstalJack();
    void DropDetail();
    void DestroyHeldPart();
    void DropPart();
    void DropTool();
    void DropCargo();

    // player_radar_close_up.cpp
    void DetailMode();
    DetailData* PartToScrew() const;
    void FlyToCloseUp();
    void Screwing();
    void ExitDetailMode();
    void OffDetailMode();
    void NormalazeCam();
    void Zoom();
    void SitDown();

    // player_radar_display.cpp
    void InterfaceControll();
    void OfferAimedThing();
    void OfferMountedPart();
    void OfferActions();

    // player_radar_driving.cpp
    void UseCar();
    void GetCar();
    void ExitCar();
    void SetDriving(bool driving);
    void TPPlayer();
    void CarControl();
    void ViewTriggerJoinTrailer();
    void JoinTrailer();
    void LetGoOfTrailer();
    void InputCargo();

    // player_radar_tools.cpp
    void PressButton();
    void UseJack();
    void RepaintDetail();
    void UseShop();
    void InteractCase();
    void PutWrench();

    // player_radar_refuelling.cpp
    void Refueling();
    void HangPistol(PistolPlace& place);
    void ShowFullIndicator();
    void RefuelingCanister();

    Ref<Walker> characterController;
    Ref<Object> detectedThing;

    // The hand holds at most one of these.
    Ref<DetailData> takenDetail;
    Ref<Object> takenInstrument, takenCargo;

    // Where the held thing could go, and whether the player aims there.
    Ref<Object> targetDetail, preliminaryTargetDetail, targetInstruments;
    Ref<Object> targetPistolPlace, targetCanisterPlace, targetWrench;
    bool resolutionInstal = false, resolutionPI = false, resolutionInstalInstrument = false;
    bool resolutionInstalPistol = false, resolutionInstalCanister = false;

    Ref<Canister> targetCanister;  ///< The one whose level is shown.
    Ref<Canister> usedCanister;
    Ref<RefuelPistol> usedPistol;
    Ref<Jack> pumpedJack;           ///< The one raised or lowered last.
    Ref<DetailData> detailForMood;  ///< The part in the close-up.
    bool sit = false;
    bool nearCar = false;
};
