#pragma once

#include <limits>
#include <vector>

#include "platform/rendering/material.h"
#include "platform/rendering/visual.h"

/// Shows a mesh at its object's pose, while it is enabled. It has a material slot for each section of the mesh.
class MeshView : public Visual<MeshView> {
public:
    /// Slots for which `materials` holds nothing get the plain material.
    explicit MeshView(MeshPtr mesh = nullptr, std::vector<MaterialPtr> materials = {});
    MeshView(MeshPtr mesh, const MaterialPtr& material) : MeshView(std::move(mesh), std::vector{material}) {}

    MeshPtr mesh;
    bool castsShadow = true;
    /// Metres from the camera to the bounds, beyond which it is not drawn. Things that would cover only a pixel or
    /// two are left out anyway.
    float drawDistance = std::numeric_limits<float>::infinity();

    std::size_t SlotCount() const;
    /// What the slot shows now, shared or the view's own.
    MaterialPtr MaterialAt(std::size_t slot = 0) const;
    /// Shares `material` in one slot; none stands for the plain material.
    void SetMaterial(MaterialPtr material, std::size_t slot = 0);
    void SetAllMaterials(const MaterialPtr& material);
    /// The materials of all slots, for changing on this view alone: each shared one is first replaced by a copy whose
    /// name ends in kInstanceSuffix. A clone gets copies of these copies.
    std::vector<MaterialPtr> OwnMaterials();

    Bounds WorldBounds() const;

private:
    struct Slot {
        Slot() = default;
        Slot(const Slot& original);
        Slot(Slot&&) = default;

        MaterialPtr material;
        bool own = false;
    };

    std::vector<Slot> slots_;
};
