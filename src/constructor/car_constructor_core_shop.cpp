// Buying, the shop's preview, paint and vinyls.

#include "constructor/car_constructor_core.h"

namespace Ostrel {
namespace {

bool IsInstanceOf(const Material& material, const MaterialPtr& original) {
    return original && material.name == original->name + std::string(kInstanceSuffix);
}

/// Paint also takes on a material that bears the very name, as one whose name already ends like an instance's does.
bool IsPaintOf(const Material& material, const MaterialPtr& original) {
    return original && (IsInstanceOf(material, original) || material.name == original->name);
}

}  // namespace

void CarConstructorCore::BuyPart(CarPart& Part) {
    if (Money < Part.Price) return Refuse({"You don't have enough money!", 348});

    Object& copy = Part.Owner().Clone(GarageGO, Part.Owner().Position(), Part.Owner().Rotation());
    copy.layer = kDefaultLayer;
    for (CarPart* nested : PartsBelow(&copy, Search::HiddenToo)) {
        if (&nested->Owner() != &copy) nested->Owner().Destroy();
    }
    InactiveCarParts.emplace_back(PartOf(&copy));
    copy.SetSwitchedOn(false);

    Money -= Part.Price;
    Play(Buy, "Buy sound of car construction core is not assigned!");
    ShowTip({.text = Part.showedname + " added to garage",
             .boxWidth = 7 * static_cast<int>(Part.showedname.size()) + 126,
             .fontSize = 14});
}

void CarConstructorCore::MakePreviewPart() {
    if (PreviewPart) PreviewPart->Destroy();
    const CarPart& original = *PartsInShop.at(PartIndex);
    Object& preview = original.Owner().Clone(nullptr, PreviewPartDummyDefPos, original.defWorldRot);
    PreviewPart = preview;
    preview.SetSwitchedOn(true);
    AddMC(preview);

    // The turntable goes to the middle of the part, to turn it on the spot.
    const Bounds bounds = preview.Get<ColliderMesh>()->WorldBounds();
    PreviewPartDummy->SetPosition(bounds.IsEmpty() ? PreviewPartDummyDefPos : bounds.Centre());
    previewReach = {glm::length(Vec2(bounds.Size().x, bounds.Size().z)) / 2, bounds.Size().y / 2};
    preview.SetParent(PreviewPartDummy);
    preview.layer = kPreviewLayer;
    FramePreviewPart();

    const Vec2 screen = The<Gui>().Screen();
    The<Gui>().Label({0.4f * screen.x, 0.6f * screen.y, 0.6f * screen.x, 0.4f * screen.y}, original.Description);
}

void CarConstructorCore::FramePreviewPart() {
    Object& eye = PreviewCamera->Owner();
    const Vec3 pivot = PreviewPartDummy->Position();
    if (PreviewPart) {
        // The upright cylinder that the turning part sweeps, seen a little from above, just fits: its near side is
        // the nearest the part comes, and there the view must be as wide as the cylinder and as tall as it looks.
        const float side = previewReach.x, halfHeight = previewReach.y;
        const float above = previewSight.y;
        const float looksHalfAsTall = halfHeight * std::sqrt(1 - above * above) + side * std::abs(above);
        const Vec2 spread = PreviewCamera->Spread();
        const float distance = side + std::max(side / spread.x, looksHalfAsTall / spread.y);
        if (distance > 0) eye.SetPosition(pivot + previewSight * distance);
    }
    eye.Face(pivot);
}

void CarConstructorCore::PaintPart(Object& GO) {
    MeshView* view = GO.Get<MeshView>();
    if (view && ColorSelected < std::ssize(BodyColors)) {
        for (const MaterialPtr& material : view->OwnMaterials()) {
            if (IsPaintOf(*material, CarPaintMaterial) || IsPaintOf(*material, RimPaintMaterial)) {
                material->colour = BodyColors[ColorSelected];
            }
        }
    }
    Play(Spray, "Spray sound of car constructor core is not assigned!");
}

void CarConstructorCore::ApplyVinyl(const Vinyls& vinyl) {
    for (const CarPart* part : carparts) {
        MeshView* view = part->Owner().Get<MeshView>();
        if (!view) continue;
        for (const MaterialPtr& material : view->OwnMaterials()) {
            if (IsInstanceOf(*material, CarPaintMaterial)) material->texture = vinyl.texture;
        }
    }
}

}  // namespace Ostrel
