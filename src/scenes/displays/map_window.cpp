/*
 * Builds the map window: a picture with pins for fixed places, two moving markers and a legend.
 * BuildMapWindow puts an origin widget on the picture where the world's zero point lies, and
 * AddPlaces and AddMarker hang their pins from it, so that world metres times kUnitsPerMetre are
 * positions on the picture. The places are pinned once, while a UI_MapPlayer moves each marker.
 * The legend draws the same Pin constants, which keeps its symbols and colours in step with the
 * map.
 */
#include "interface/live_widget.h"
#include "interface/ui_map_player.h"
#include "platform/vehicle.h"
#include "scenes/displays/pieces.h"
#include "scenes/outdoors/outdoors.h"
#include "scenes/site.h"

using namespace Theme;

namespace {

// NewWindow leaves a body of 640 - 88 - 28 = 524 units in a window 640 high, so the picture fills
// it from top to bottom.
constexpr float kMapHeight = 524;
constexpr float kUnitsPerMetre = kMapHeight / kMapArea.height;
constexpr Vec2 kPinSize{34, 34};

struct Pin {
    std::string term;
    Icon icon;
    Colour colour;
};

const Pin kGaragePin{"Garage", Icon::Garage, kText}, kShopPin{"Shop", Icon::Store, kGood},
    kDepotPin{"Jobs", Icon::Box, Colour::Hex(0xc9a2ff)}, kDeliveryPin{"Delivery point", Icon::Flag, kAccent},
    kCarPin{"Your car", Icon::Car, kDanger}, kWalkerPin{"You", Icon::Walk, kWater};

Object& AddPin(Object& parent, Anchoring place, const Pin& pin) {
    Image& disc = Patch(parent, place, pin.colour);
    disc.shape = {kRound, 2, kDarkText};
    Picture(disc.Owner(), Filling(6), pin.icon, kDarkText);
    disc.Owner().name = pin.term + " pin";
    return disc.Owner();
}

Object& AddPlace(Object& origin, const Site::Plot& plot, const Pin& pin) {
    // The world's x runs to the right and its z up the picture; height is dropped. A plot centred
    // at x = 10, z = -5 gets its pin 10 * kUnitsPerMetre to the right of the origin and 5 *
    // kUnitsPerMetre below it.
    return AddPin(origin, CentredOn(Anchor::kCentre, Vec2(plot.centre.x, plot.centre.z) * kUnitsPerMetre, kPinSize),
                  pin);
}

void AddPlaces(Object& origin) {
    // Below the building, where the player and the car so often are.
    AddPlace(origin, Site::kGarage, kGaragePin).Get<Widget>()->place.pivot = Anchor::kTop;
    AddPlace(origin, Site::kShop, kShopPin);
    AddPlace(origin, Site::kDepot, kDepotPin);
    for (std::size_t i = 0; i < Site::kDeliveryPlots.size(); ++i) {
        Caption(AddPlace(origin, Site::kDeliveryPlots[i], kDeliveryPin),
                CentredOn(Anchor::kBottom, {0, -12}, {130, 20}), Site::kDeliveryNames[i], {17, kDarkText, true});
    }
}

/// A marker's position counts in map units of its own, so it hangs in a layer that is scaled to this picture's.
Object& AddMarker(Object& origin, Object& followed, const Pin& pin, Vec2 pivot) {
    constexpr float kZoom = kUnitsPerMetre / UI_MapPlayer::kMapUnitsPerMetre;
    Object& layer = NewWidget("Marker layer", origin);
    layer.SetLocalScale(Vec3(kZoom));
    Object& marker = AddPin(layer, {.pivot = pivot, .size = kPinSize * 0.85f}, pin);
    // Undoes the layer's scale for the pin itself, which would otherwise grow or shrink with the
    // zoom.
    marker.SetLocalScale(Vec3(1 / kZoom));
    UI_MapPlayer& placer = layer.Add<UI_MapPlayer>();
    // The walker's marker goes through these two fields as well, whatever their names say.
    placer.car = followed;
    placer.carUI = marker;
    return marker;
}

void AddLegend(Object& body) {
    Object& legend = NewWidget("Legend", body, Filling(kMapArea.width * kUnitsPerMetre + 24, 0, 0, 0));
    float below = 0;
    for (const Pin& pin : {kWalkerPin, kCarPin, kGaragePin, kShopPin, kDepotPin, kDeliveryPin}) {
        Object& row = NewWidget("Row", legend, Across(below, 44));
        AddPin(row, Pinned(Anchor::kLeft, {0, 0}, kPinSize), pin);
        Caption(row, Filling(46, 0, 0, 0), pin.term, {20, kText, false, Align::Left});
        below += 50;
    }
}

}  // namespace

Object& BuildMapWindow(DisplayWork& work) {
    const Window window = work.AddWindow(work.windows, "Map", {990, 640});
    const Vec2 size = Vec2(kMapArea.width, kMapArea.height) * kUnitsPerMetre;
    Image& picture = Picture(window.body, Pinned(Anchor::kLeft, {0, 0}, size), Icon::Map, Colour{});
    // Drawing the picture takes a moment, which is not spent unless the map is opened.
    picture.Owner().Add<LiveWidget>([picture = Ref(picture)] { picture->sprite = MapPicture(); });

    // The world point (kMapArea.x, kMapArea.y) has to fall on the picture's bottom left corner,
    // hence the minus. An area that starts at x = -100 puts the origin 100 metres' worth to the
    // right of the left edge.
    Object& origin = NewWidget("Origin", picture.Owner(),
                               Pinned(Anchor::kBottomLeft, -Vec2(kMapArea.x, kMapArea.y) * kUnitsPerMetre, {0, 0}));
    AddPlaces(origin);
    // Side by side, so that neither hides the other, nor the place they are at.
    AddMarker(origin, work.car->Owner(), kCarPin, {0.1f, 0.3f});
    // Goes with the walking canvas; the car's marker has no such condition.
    ShowWhile(AddMarker(origin, *work.player.body, kWalkerPin, {0.9f, 0.3f}),
              [walking = Ref(work.walking)] { return walking->IsActive(); });
    AddLegend(window.body);
    return window.root;
}
