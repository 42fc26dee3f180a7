/*
 * Keeps for each slot a material and whether the view owns it or shares it. SetMaterial makes a
 * slot shared, OwnMaterials replaces shared materials with copies, and copying a slot copies an
 * owned material again, so changes to a clone's own materials stay off the original.
 */
#include "platform/rendering/mesh_view.h"

#include "platform/rendering/assets.h"

// `own` is true only where OwnMaterials stored a copy, so the dereference never meets null.
MeshView::Slot::Slot(const Slot& original)
    : material(original.own ? NewMaterial(*original.material) : original.material), own(original.own) {}

MeshView::MeshView(MeshPtr mesh, std::vector<MaterialPtr> materials) : mesh(std::move(mesh)) {
    for (std::size_t slot = 0; slot < materials.size(); ++slot) SetMaterial(std::move(materials[slot]), slot);
}

std::size_t MeshView::SlotCount() const {
    return std::max<std::size_t>({slots_.size(), mesh ? mesh->sections.size() : 0, 1});
}

MaterialPtr MeshView::MaterialAt(std::size_t slot) const {
    return slot < slots_.size() && slots_[slot].material ? slots_[slot].material : The<Assets>().Plain();
}

void MeshView::SetMaterial(MaterialPtr material, std::size_t slot) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    // Returning early keeps `own`, so setting a view's own copy again does not turn it into a
    // shared one.
    if (slots_[slot].material == material) return;
    slots_[slot].material = std::move(material);
    slots_[slot].own = false;
}

void MeshView::SetAllMaterials(const MaterialPtr& material) {
    for (std::size_t slot = 0; slot < SlotCount(); ++slot) SetMaterial(material, slot);
}

std::vector<MaterialPtr> MeshView::OwnMaterials() {
    slots_.resize(SlotCount());
    std::vector<MaterialPtr> materials;
    for (Slot& slot : slots_) {
        if (!slot.own) {
            // `materials.size()` is this slot's index, as each pass adds one entry.
            slot.material = NewMaterial(*MaterialAt(materials.size()));
            if (!slot.material->name.ends_with(kInstanceSuffix)) slot.material->name += kInstanceSuffix;
            slot.own = true;
        }
        materials.push_back(slot.material);
    }
    return materials;
}

Bounds MeshView::WorldBounds() const { return mesh ? mesh->bounds.Transformed(Owner().Matrix()) : Bounds{}; }
