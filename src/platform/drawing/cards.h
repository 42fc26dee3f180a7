#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/drawing/surfaces.h"

namespace Drawing {

/// Turns lines, particles and texts into flat, translucent rectangles.
class Cards {
public:
    Cards();

    /// Adds those that `camera` shows.
    void Append(std::vector<Surface>& surfaces, const Camera& camera);
    /// Once a frame: forgets the pictures of texts that are gone or have changed.
    void DropUnused();

private:
    struct Lettering {
        TexturePtr picture;
        bool used = true;
    };

    /// A card that spans `across` and `up`, and is seen from where they point right and up.
    Surface Card(Vec3 centre, Vec3 across, Vec3 up, Colour colour, TexturePtr picture, Vec3 eye) const;
    void AppendLine(std::vector<Surface>& surfaces, const LineView& line, Vec3 eye) const;
    void AppendPuffs(std::vector<Surface>& surfaces, const Particles& particles, const Object& eye) const;
    void AppendText(std::vector<Surface>& surfaces, const TextView& view, const Camera& camera);

    MeshPtr square_;
    TexturePtr puff_;
    std::map<std::string, Lettering> letterings_;
};

}  // namespace Drawing
