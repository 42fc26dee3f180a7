#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/mesh.h"

/// The colour property that is added to a surface's light. Black when it is not set.
inline constexpr std::string_view kEmissionProperty = "_EmissionColor";
/// What the name of a view's own copy of a material ends in.
inline constexpr std::string_view kInstanceSuffix = " (Instance)";

enum class Shading {
    Solid,  ///< Lit and opaque.
    Glass,  ///< Lit, two-sided and translucent, by the opacity of vertex, colour and texture; casts no shadow.
    Ghost,  ///< The material's colour and opacity alone, brighter along the rim; casts no shadow.
    Flat,   ///< Unlit: vertex × colour × texture, blended by their opacity; casts no shadow.
};

/// How a mesh's surface looks. Vertices bring their own colour, gloss, metal and glow, so the default material suits
/// nearly everything.
struct Material {
    std::string name;
    Shading shading = Shading::Solid;
    Colour colour;
    /// Repeats. On a Solid material it multiplies the colour, unless `decal` is set.
    TexturePtr texture;
    /// At 0 colour and texture tint the vertex colours. At 1 they are a coat of glossy paint, which replaces a
    /// vertex's surface as far as its `paint` weight goes.
    float coat = 0;
    /// The texture lies over the colour where it is opaque, as a vinyl does.
    bool decal = false;
    /// Scales the vertices' glow: 0 switches a lamp off.
    float glow = 1;
    /// Further colours, by name.
    std::map<std::string, Colour, std::less<>> properties;

    void SetProperty(std::string_view property, Colour value) { properties[std::string(property)] = value; }
    /// Black for a property that is not set.
    Colour Property(std::string_view property) const;
};

/// A change to a material shows on everything that shares it.
using MaterialPtr = std::shared_ptr<Material>;

/// `NewMaterial({.name = "Red", .colour = kRed, .coat = 1})`.
inline MaterialPtr NewMaterial(Material material) { return std::make_shared<Material>(std::move(material)); }
