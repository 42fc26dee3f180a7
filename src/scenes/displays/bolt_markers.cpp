/*
 * Builds one bolt marker as a template and answers it with the container it lies in. The marker's
 * picture is stamped once into a texture, and its size on screen is left to FollowingUIToObject.
 */
#include "interface/following_ui_to_object.h"
#include "scenes/displays/pieces.h"

using namespace Theme;

namespace {

/// A texture, since a marker is drawn at ever different sizes.
TexturePtr MarkerPicture() {
    constexpr float kSize = 96;
    // A negative inset reaches past the texture: -8 gives a square of 112 around the 96, while 23
    // gives one of 50 in the middle.
    const auto inset = [](float by) { return Rect{by, by, kSize - 2 * by, kSize - 2 * by}; };
    Texture picture(kSize, kSize, kDarkText.WithOpacity(0));
    StampIcon(picture, inset(-8), Icon::Disc, kDarkText.WithOpacity(0.8f));
    StampIcon(picture, inset(-2), Icon::Disc, kAccent);
    StampIcon(picture, inset(23), Icon::Wrench, kDarkText);
    return Finish(std::move(picture));
}

}  // namespace

BoltMarkers BuildBoltMarkers() {
    Object& container = NewObject("Bolt markers");
    Object& templates = NewWidget("Templates", container);
    // The parent is switched off, not the marker, so the template stays out of sight while its own
    // switch is still on.
    templates.SetSwitchedOn(false);

    Object& marker = NewWidget("Bolt marker", templates, Anchoring{});
    auto& following = marker.Add<FollowingUIToObject>();
    following.visualDistance = 12;
    following.maxSizeDistance = 1.5f;
    following.minSizeMultiplier = 2.4f;
    following.maxSizeMultiplier = 5;
    marker.Add<Image>(MarkerPicture(), following._offColor);
    return {marker, container};
}
