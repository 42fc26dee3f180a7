/*
 * Clones an object, strips off its behaviour and turns its colliders into triggers, so that it can
 * be seen and aimed at without acting. MakePartGhost builds on MakeGhost, and FindGhost relies on
 * the DetailData that such a clone keeps. The lists of ghosts belong to the callers.
 */
#include "assembly/ghost.h"

#include "assembly/detail_data.h"
#include "assembly/detect_object.h"
#include "assembly/preliminary_collection.h"
#include "interface/target_ui_system.h"
#include "platform/physics.h"
#include "services/constance.h"
#include "services/control_system.h"
#include "workshop/car_door_interractable.h"

namespace {

// Expands to one lookup and destruction per listed kind; a kind the object lacks is skipped.
template <class... Kinds>
void Strip(Object& object) {
    const auto destroy = [](Component* component) {
        if (component) component->Destroy();
    };
    (destroy(object.Get<Kinds>()), ...);
}

}  // namespace

Object& MakeGhost(Object& model, Object* parent, std::string_view tag, const MaterialPtr& material) {
    Object* ghost = nullptr;
    World::Current().Author([&] {
        ghost = &model.Clone(parent, model.Position(), model.Rotation());
        // Mounted and own copies are hidden until installed, so the clone is switched on
        // explicitly.
        ghost->SetSwitchedOn(true);
        Strip<CarDoorInterractable, TargetUISystem, PreliminaryCollection>(*ghost);
        for (Object* piece : ghost->Subtree()) {
            // The root is retagged even without a mesh; children without one keep their tag and
            // layer.
            if (piece != ghost && !piece->Get<MeshView>()) continue;
            piece->tag = tag;
            piece->layer = kDefaultLayer;
        }
        for (Collider* collider : ghost->GetAllBelow<Collider>()) collider->SetTrigger(true);
        PaintGhost(*ghost, material);
    });
    return *ghost;
}

Object& MakePartGhost(DetailData& model, Object* parent, const MaterialPtr& material,
                      const MaterialPtr& tutorialMaterial) {
    const bool tutorial = ControlSystem::Instance() && ControlSystem::Instance()->tutorial;
    Object& ghost =
        MakeGhost(model.Owner(), parent, Constance::Tags::GHOSTDETAILTAG, tutorial ? tutorialMaterial : material);
    // Called only for its effect: a clone without a marker gets one.
    DetectObject::Of(*ghost.Get<DetailData>());
    return ghost;
}

void PaintGhost(Object& ghost, const MaterialPtr& material) {
    for (MeshView* view : ghost.GetAllBelow<MeshView>()) view->SetAllMaterials(material);
}

Object* FindGhost(const Refs<Object>& ghosts, int id) {
    for (Object* ghost : ghosts) {
        if (ghost && ghost->Get<DetailData>()->ID == id) return ghost;
    }
    return nullptr;
}

void DestroyGhosts(Refs<Object>& ghosts) {
    // The caller's list is already empty when the first ghost is destroyed.
    for (Object* ghost : std::exchange(ghosts, {})) {
        if (ghost) ghost->Destroy();
    }
}
