#pragma once

#include <array>

#include "platform/rendering/visual.h"

/// The space that a camera sees, between six planes.
struct Frustum {
    /// (normal, offset), the normal pointing inward.
    std::array<Vec4, 6> planes{};

    /// The space that `worldToClip` maps into the picture.
    static Frustum Of(const Mat4& worldToClip);
    /// Whether no single plane has all of `bounds` outside it.
    bool Touches(const Bounds& bounds) const;
};

/// What a camera draws behind everything.
enum class Background {
    Sky,     ///< That of the scene's Lighting.
    Colour,  ///< Its `backgroundColour`; as far as that is translucent, earlier cameras' pictures show through.
};

/// Looks along its object's +Z. Every running camera draws.
class Camera : public Visual<Camera> {
public:
    float viewAngle = 60;                      ///< The vertical field of view, in degrees.
    float nearLimit = 0.05f, farLimit = 1400;  ///< Metres.
    LayerSet layers = kAllLayers;
    Rect viewport{0, 0, 1, 1};  ///< In shares of the screen, from the bottom left.
    int order = 0;              ///< Higher ones draw later, over the others.
    Background background = Background::Sky;
    Colour backgroundColour = Colour::Hex(0x20242a);
    bool main = true;  ///< Whether MainCamera may answer it.
    /// What hangs below it is drawn over the rest of the picture, so that nothing can come between it and the eye.
    Ref<Object> hand;

    bool Shows(const Object& object) const { return (layers & MaskOf(object.layer)) != 0; }
    /// The share of the picture's height that `size` metres take at that distance.
    float ShareOfView(float size, float distance) const {
        return size / (2 * Spread().y * std::max(distance, nearLimit));
    }

    /// The viewport on the screen, in pixels from the bottom left.
    Rect PixelRect() const;
    Int2 PixelSize() const;

    /// The ray from the near limit through a point of the screen.
    Ray RayThrough(Vec2 screenPoint) const;
    /// x and y on the screen, and z the metres in front of the camera (negative behind it).
    Vec3 ToScreen(Vec3 worldPoint) const;
    Frustum ViewFrustum() const { return Frustum::Of(WorldToClip()); }
    Mat4 WorldToClip() const;
    /// The same for positions relative to the camera's, which stay exact far from the origin.
    Mat4 EyeToClip() const;
    /// Half the view's width and height, a metre ahead.
    Vec2 Spread() const;
};

/// The running `main` camera that has been running longest, or none.
Camera* MainCamera();
