// What the player looks at, and the ghosts that show where the held thing can go.

#include <array>

#include "assembly/car_system.h"
#include "assembly/detect_object.h"
#include "assembly/ghost.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "player/player_radar.h"
#include "services/constance.h"
#include "services/control_system.h"

using namespace Constance::Layers;
using namespace Constance::Tags;
using namespace Constance::Tags::Instruments;

namespace {

// Things with these tags are noticed whatever the hand holds. A new kind of thing to aim at needs
// its tag here, unless it is on the door layer, and a DetectObject on itself or above it.
constexpr std::array kNoticedTags{
    UPBUTTONTAG,          DOWNBUTTONTAG,    DETAILTAG, GHOSTDETAILTAG, INSTALDETAILTAG, JACKTAG,
    JACKGHOSTTAG,         JACKPLACETAG,     WRENCHTAG, WRENCHTOOLSTAG, WRENCHTOOLSCLIP, WRENCHSOURCE,
    WRENCHSOURSEGHOSTTAG, CARGOTAG,         SPRAYTAG,  FOODTAG,        REFUELPISTOLTAG, REFUELPISTOLPLACETAG,
    CANISTERTAG,          CANISTERPLACETAG,
};

bool IsNoticed(const Object& hit, bool holdingPart) {
    if (std::ranges::count(kNoticedTags, hit.tag) > 0 || hit.layer == LayerNamed(DOORLAYER)) return true;
    // These count only while no part is held.
    return !holdingPart && (hit.layer == LayerNamed(INSTALDETAILLAYER) || hit.tag == TRAILERTAG);
}

/// The first object along the ray that is no part of `viewer`, or none.
Object* FirstHitBeyond(const Object& viewer, Ray ray, float reach, LayerSet layers) {
    constexpr float kJustInside = 0.001f;
    while (const std::optional<RayHit> hit = CastRay(ray, reach, layers)) {
        if (!hit->object->IsWithin(viewer)) return hit->object;
        // Starts again just behind the viewer's own surface, or the same hit would come back for
        // ever. The total reach stays the same: after a hit at 0.3 of 4 metres, the next ray
        // starts at 0.301 and has 3.699 left.
        ray.origin = ray.At(hit->distance + kJustInside);
        reach -= hit->distance + kJustInside;
        if (reach <= 0) break;
    }
    return nullptr;
}

}  // namespace

void PlayerRadar::ThingDetected() {
    Object* thing = ThingAlong(playerCamera->RayThrough(playerCamera->PixelSize() / 2));
    // Logged only on a change, as this runs every frame.
    if (thing != detectedThing.Get()) LogDebug("Aiming at {}", thing ? thing->name : "nothing");
    detectedThing = thing;
}

Object* PlayerRadar::ThingAlong(const Ray& ray) const {
    // With a part in hand the look passes through the car, to the ghost inside it.
    const bool holdingPart = static_cast<bool>(takenDetail);
    const LayerSet layers = holdingPart ? kAllLayers & ~MaskOf(LayerNamed(INSTALDETAILLAYER)) : kRayLayers;
    const Object* hit = FirstHitBeyond(Owner(), ray, kReach, layers);
    // The nearest hit decides. A wall that is not noticed hides what stands behind it, as the
    // search does not go on past it.
    if (!hit || !IsNoticed(*hit, holdingPart)) return nullptr;
    // The answer is the object that bears the marker, which may be a parent of the one struck.
    // IsNoticed has tested the tag of the struck object, while AimsAt later reads the tag of this
    // one.
    const DetectObject* marker = hit->GetAbove<DetectObject>();
    return marker ? &marker->Owner() : nullptr;
}

void PlayerRadar::CheckDistanceForUseCar() {
    CarSystem* car = CarSystem::Instance();
    const bool wasNear = nearCar;
    nearCar = glm::distance(car->Owner().Position(), Owner().Position()) <= checkDistance;
    if (nearCar != wasNear) LogDebug("{} the car", nearCar ? "Near" : "Away from");
    if (!nearCar) {
        // The ghosts are hidden once, in the frame the player walks away. All four kinds go,
        // because what is in hand now need not be what they were shown for.
        if (!wasNear) return;
        car->InviseResolutionInstaled();
        car->InviseGhostJacks();
        car->InvisePistolPlace();
        car->InviseCanistersPlace();
    } else if (takenDetail) {
        // Asked for in every frame near the car, not just on arrival, so that a part taken while
        // already standing there brings up its ghosts as well.
        car->ShowResolutionInstaled(takenDetail->ID, takenDetail->Version);
    } else if (Holds(JACKTAG)) {
        car->ShowJackPositions();
    } else if (Holds(REFUELPISTOLTAG)) {
        car->ShowPistolPlace();
    } else if (Holds(CANISTERTAG)) {
        car->ShowCanistersPlace();
    }
}

void PlayerRadar::FindTargetDetail() {
    if (!takenDetail) return;
    // Has to come before targetDetail is cleared below; otherwise a ghost that was aimed at would
    // keep the aimed material after the player walks off.
    if (!nearCar && targetDetail) PaintGhost(*targetDetail, BaseMaterial());
    targetDetail = nearCar ? CarSystem::Instance()->GetTargetDetail(takenDetail->ID) : nullptr;
    // Without a ghost this is false, so walking away from the car also withdraws the permission to
    // install.
    resolutionInstal = HighlightGhost(targetDetail);
    resolutionPI = HighlightGhost(preliminaryTargetDetail);
}

/// Paints a part's ghost by whether it is aimed at, and tells which.
bool PlayerRadar::HighlightGhost(Object* ghost) const {
    if (!ghost) return false;
    // The tag alone is not enough: looking at the ghost of some other part must not light this
    // one.
    const bool aimed = AimsAt(GHOSTDETAILTAG) && detectedThing == ghost;
    PaintGhost(*ghost, aimed ? targetMaterial : BaseMaterial());
    return aimed;
}

const MaterialPtr& PlayerRadar::BaseMaterial() const {
    const ControlSystem* switches = ControlSystem::Instance();
    return switches && switches->tutorial ? tutorBaseTargetMaterial : baseTargetMaterial;
}

/// Keeps `place` on the detected thing, lit, for as long as that is `aimed` at with the fitting tool. Answers `aimed`.
bool PlayerRadar::HighlightPlace(Ref<Object>& place, bool aimed) {
    // The old place is restored before the new one is lit. When the aim moves from one place to
    // another the first goes back to normal, and when it stays put the second call lights the same
    // place again. Each place has a DetectObject, since detectedThing is found by that marker.
    if (place) place->Get<DetectObject>()->SwitchMaterial(true);
    place = aimed ? detectedThing : nullptr;
    if (place) place->Get<DetectObject>()->SwitchMaterial(false);
    return aimed;
}

void PlayerRadar::ViewLine() {
    const bool leads = takenDetail && nearCar && targetDetail;
    lineRenderer->Owner().SetSwitchedOn(leads);
    // Both ends are set anew each frame, because the held part moves with the player.
    if (leads) lineRenderer->points = {takenDetail->Owner().Position(), targetDetail->Position()};
}
