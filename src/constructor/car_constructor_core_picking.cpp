// The mouse on the car, opening parts, and what each view lets the mouse reach.

#include "constructor/car_constructor_core.h"
#include "platform/input.h"

namespace Ostrel {
namespace {

using CamType = CamControl::CamType;
using Group = CarPart::PartType;

constexpr Colour kHighlight{0.5f, 0.5f, 0.5f, 1}, kNoHighlight{0, 0, 0, 1};
constexpr float kSwingTime = 1;  ///< s

void SetEmission(Object& object, Colour colour) {
    MeshView* view = object.Get<MeshView>();
    if (!view) return;
    for (const MaterialPtr& material : view->OwnMaterials()) material->SetProperty(kEmissionProperty, colour);
}

void SetPickable(Object* group, bool pickable) {
    for (const CarPart* part : PartsBelow(group)) part->Owner().layer = pickable ? kDefaultLayer : kIgnoreRaysLayer;
}

void SetShown(Object& group, bool shown) {
    for (MeshView* view : group.GetAllBelow<MeshView>()) {
        // Views already in the wanted state are skipped, so a repeated call does not make parts
        // pickable again that ChangeCamera has taken out of the mouse's reach.
        if (view->IsEnabled() == shown) continue;
        view->SetEnabled(shown);
        view->Owner().layer = shown ? kDefaultLayer : kIgnoreRaysLayer;
    }
}

/// Engine and suspension parts come off only in their close-ups.
bool ComesOffIn(CamType view, Group group) {
    if (group == Group::EnginePart) return view == CamType::EngineCam;
    // Suspension parts come off in any view but BodyCam and EngineCam, Follow and Driver included.
    return group == Group::BodyPart || (view != CamType::BodyCam && view != CamType::EngineCam);
}

void Shut(CarPart& part) {
    // Goes straight to the stored rest angles instead of counting the turns back, so a part caught
    // halfway through its swing ends at rest as well.
    part.Owner().SetLocalAngles(part.defRot);
    part.IsOpen = false;
}

}  // namespace

// Runs the hit through Hover, then highlight, click and cursor. objectHit outlives the call: it
// tells Hover which highlight to remove next time, and the garage screen names the part it points
// at.
void CarConstructorCore::RayCasting() {
    const Camera* camera = Owner().Get<Camera>();
    if (!CameraController || !camera) return;
    const Input& input = The<Input>();
    if (!objectHit) SetCursor(nullptr);

    // What the mouse is over is what it shows there, not the hull that a part is found by.
    hit = CastRayAtDrawn(camera->RayThrough(input.MousePosition())).value_or(RayHit{});
    Hover(hit.object);
    if (!objectHit) return;
    CarPart* part = PartOf(objectHit);
    if (!part || (!part->unMountable && !part->paintable)) return SetCursor(nullptr);

    Hightlight(*objectHit);
    if (input.WasPressed("mouse 0")) Click(*part);
    if (ClickAction == kMountMode) SetCursor(part->unMountable ? MountCursor : nullptr);
    if (ClickAction == kTuneMode && part->openable) SetCursor(TuneCursor);
    if (ClickAction == kPaintMode && part->paintable) SetCursor(PaintCursor);
}

void CarConstructorCore::Hover(Object* object) {
    if (objectHit != object && PartOf(objectHit)) UnHightlight(*objectHit);
    objectHit = object;
}

void CarConstructorCore::Click(CarPart& part) {
    // In BodyCam a wheel clicked in mount mode stays on, because ComesOffIn refuses, and the
    // camera moves to its corner; a second click there can take it off. The view is read once,
    // before any of this can change it.
    const CamType view = CameraController->camtype;
    if (ClickAction == kMountMode && part.unMountable && ComesOffIn(view, part.parttype)) UnMountPart(part, true, true);
    if (ClickAction == kTuneMode && part.openable) OpenClosePart(part.Owner());
    if (ClickAction == kPaintMode && part.paintable) PaintPart(part.Owner());

    if (part.parttype == Group::SuspensionPart && view == CamType::BodyCam && ClickAction != kPaintMode) {
        // Relies on the wheel views being numbered from WheelFLCam in the order of the locations:
        // index 0 gives WheelFLCam, index 2 the view two after it.
        ChangeCamera(CamType(IndexOf(CamType::WheelFLCam) + IndexOf(part.location)));
    }
    if (part.parttype == Group::EnginePart && view != CamType::EngineCam) ChangeCamera(CamType::EngineCam);
}

void CarConstructorCore::Hightlight(Object& ObjectHit) { SetEmission(ObjectHit, kHighlight); }

void CarConstructorCore::UnHightlight(Object& ObjectHit) { SetEmission(ObjectHit, kNoHighlight); }

void CarConstructorCore::SetCursor(TexturePtr Icon) { The<Input>().cursor = std::move(Icon); }

void CarConstructorCore::OpenClosePart(Object& GO) {
    const CarPart* part = PartOf(&GO);
    // One part swings at a time; a request during a swing is dropped.
    if (RotatePart || !part) return;
    RotationVector = part->opendirection == CarPart::OpenDirection::Negative ? -part->Axis() : part->Axis();
    PartToRotate = GO;
    RotatePart = true;
    Timer = 0;
    if (!part->IsOpen) Play(DoorOpenSound, "Door open sound of car construction core script is not assigned!");
}

void CarConstructorCore::OpenCloseParts() {
    CarPart* part = PartOf(PartToRotate);
    if (!part || !RotatePart) return;
    // A degree a frame, so how far it opens depends on the frame rate.
    PartToRotate->Turn(RotationVector, part->IsOpen ? -1.f : 1.f);
    // The swing ends by time: a closing part then snaps to its rest angles, an opening one stays
    // at the angle it has reached.
    if (Timer <= kSwingTime) return;

    RotatePart = false;
    if (part->IsOpen) {
        Shut(*part);
        Play(DoorCloseSound, "Door close sound of car construction core script is not assigned!");
    } else {
        part->IsOpen = true;
    }
}

void CarConstructorCore::CloseOpenedParts() {
    carparts = PartsBelow(Car);
    for (CarPart* part : carparts) {
        if (part->IsOpen) Shut(*part);
    }
    // One that is still opening does not count as open yet.
    if (CarPart* moving = PartOf(PartToRotate); moving && RotatePart) Shut(*moving);
    RotatePart = false;
}

void CarConstructorCore::HideShowRoots() {
    if (!Body || !Suspension || !Engine) return;
    SetShown(*Body, BodyShow);
    SetShown(*Suspension, SuspensionShow);
    SetShown(*Engine, EngineShow);
}

void CarConstructorCore::ChangeCamera(CamType CamTypeToSet) {
    if (CameraController) {
        CameraController->camtype = CamTypeToSet;
    } else {
        // Without a controller the layers below are still set.
        LogError("Camera controller is not assigned to main camera!");
    }

    if (CamTypeToSet == CamType::BodyCam) {
        // A hidden group is left out, so its parts keep the layer that SetShown gave them.
        if (BodyShow) SetPickable(Body, true);
        if (SuspensionShow) SetPickable(Suspension, true);
        if (EngineShow) SetPickable(Engine, true);
    } else if (CamTypeToSet != CamType::Follow && CamTypeToSet != CamType::Driver) {
        // Nothing here makes a close-up's own group pickable; that is left to the BodyCam branch
        // and SetShown.
        SetPickable(Body, false);
        SetPickable(CamTypeToSet == CamType::EngineCam ? Suspension : Engine, false);
    }
}

void CarConstructorCore::ChangeRaceCamera() {
    if (!CameraController) return;
    // A reference, so the step is written straight to the controller, past the layer changes in
    // ChangeCamera. Follow, BodyCam and Driver come round in a ring; a close-up stays as it is.
    CamType& view = CameraController->camtype;
    if (view == CamType::Follow) {
        view = CamType::BodyCam;
    } else if (view == CamType::BodyCam) {
        view = CamType::Driver;
    } else if (view == CamType::Driver) {
        view = CamType::Follow;
    }
}

}  // namespace Ostrel
