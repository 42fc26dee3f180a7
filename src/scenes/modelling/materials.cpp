/*
 * Fetches the materials that models share from Assets and puts shapes on objects with them.
 * NewModel makes the object and calls Show, which turns the shape into a mesh and lets For pick a
 * material for each section.
 */
#include "scenes/modelling/materials.h"

#include <fmt/format.h>

namespace Materials {

MaterialPtr Plain() { return The<Assets>().Plain(); }

MaterialPtr Glass() { return The<Assets>().Shared({.name = "Glass", .shading = Shading::Glass}); }

MaterialPtr Ghost() {
    return The<Assets>().Shared({.name = "Ghost", .shading = Shading::Ghost, .colour = Colour::Hex(0x4fe07a, 0.45f)});
}

MaterialPtr AimedGhost() {
    return The<Assets>().Shared(
        {.name = "Aimed ghost", .shading = Shading::Ghost, .colour = Colour::Hex(0x4df07a, 0.6f)});
}

MaterialPtr FailureGhost() {
    return The<Assets>().Shared(
        {.name = "Failure ghost", .shading = Shading::Ghost, .colour = Colour::Hex(0xf0483c, 0.4f)});
}

MaterialPtr Paint(int colourId) {
    // Ids start at 1, so id 1 reads entry 0. An id outside 1 to 8 makes `at` throw.
    return The<Assets>().Shared(
        {.name = fmt::format("Paint {}", colourId), .colour = kPaintColours.at(colourId - 1), .coat = 1});
}

MaterialPtr Shell() {
    return The<Assets>().Shared({.name = "Shell", .colour = Palette::kFactoryTurquoise.colour, .coat = 1});
}

std::vector<MaterialPtr> For(const Mesh& mesh, MaterialPtr solid) {
    std::vector materials{solid ? std::move(solid) : Plain()};
    // The order must match the mesh's sections, solid first and glass after it. A mesh without a
    // glass section gets one material.
    if (mesh.sections.size() > Shape::kGlass) materials.push_back(Glass());
    return materials;
}

}  // namespace Materials

MeshView& Show(Object& object, const MeshPtr& mesh, MaterialPtr solid) {
    return object.Add<MeshView>(mesh, Materials::For(*mesh, std::move(solid)));
}

MeshView& Show(Object& object, const Shape& shape, MaterialPtr solid) {
    return Show(object, shape.ToMesh(), std::move(solid));
}

Object& NewModel(std::string name, const Shape& shape, Object* parent, Vec3 position, Vec3 angles) {
    Object& object = NewObject(std::move(name), parent, position, angles);
    Show(object, shape);
    return object;
}
