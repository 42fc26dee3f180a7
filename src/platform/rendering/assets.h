#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/rendering/material.h"
#include "platform/scene.h"

/// Materials and textures that outlive scenes and end with the world. Keep them here, never in statics.
class Assets : public System {
public:
    /// The world's one material named `description.name`, made from `description` the first time it is asked for.
    MaterialPtr Shared(const Material& description);
    /// Shows the vertices as they are.
    MaterialPtr Plain() { return Shared({.name = "Plain"}); }

    void AddTexture(std::string path, TexturePtr texture) { textures_[std::move(path)] = std::move(texture); }
    /// None for a path that was never added.
    TexturePtr TextureAt(std::string_view path) const;

private:
    std::map<std::string, MaterialPtr, std::less<>> materials_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
};
