/*
 * Gives things a marker with a name to show when aimed at, and lays dropped ones to rest by
 * destroying their rigid body some time after a collision. The body is looked up at creation or
 * replaced later through SetRBObject or AddRB, and the delayed routine acts on the shared
 * reference to it.
 */
#include "assembly/detect_object.h"

#include "assembly/detail_data.h"
#include "platform/physics.h"
#include "services/constance.h"

namespace {

using namespace Constance::Tags;
using namespace Constance::Tags::Instruments;

/// These come to rest only on the ground.
constexpr std::array kToolTags{JACKTAG, JACKGHOSTTAG, WRENCHTAG, WRENCHTOOLSTAG, CANISTERTAG};
/// These never do. The trailer's hitch would go with its body.
constexpr std::array kRestlessTags{SPRAYTAG, CARGOTAG, FOODTAG, TRAILERTAG};

}  // namespace

DetectObject& DetectObject::Of(const DetailData& part) {
    if (auto* marker = part.Owner().Get<DetectObject>()) return *marker;
    DetectObject& added = part.Owner().Add<DetectObject>();
    added.NameObject = part.detailName;
    return added;
}

void DetectObject::OnCreated() { rigidbodyObject = Owner().Get<RigidBody>(); }

void DetectObject::SetRBObject(RigidBody* value) { rigidbodyObject = value; }

void DetectObject::SwitchMaterial(bool gmDefault) {
    for (MeshView* view : meshRenders) view->SetAllMaterials(gmDefault ? ghostMaterialDefault : ghostMaterialAiming);
}

void DetectObject::AddRB() { rigidbodyObject = Owner().Add<RigidBody>(); }

void DetectObject::OnCollisionBegan(Collider& other) {
    if (std::ranges::count(kRestlessTags, Owner().tag)) return;
    // A tool that lands on another object keeps its body until it touches the ground.
    if (std::ranges::count(kToolTags, Owner().tag) && other.Owner().tag != GROUNDTAG) return;
    Run(OffRB());
}

Routine DetectObject::OffRB() {
    co_await Seconds(delayTime);
    // Each accepted contact starts its own wait, so the reference is tested only afterwards.
    if (rigidbodyObject) rigidbodyObject->Destroy();
}
