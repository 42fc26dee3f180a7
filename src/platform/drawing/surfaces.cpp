/*
 * Draws surfaces in the given order, each with a shader variant compiled for just the features it
 * needs. Draw asks VariantFor for the variant and finds or builds its Program in `programs_`,
 * which keeps compiled shaders from one call to the next. Uniforms stay with their program, so
 * each Program remembers which view, room and material it was last sent, and only changes are sent
 * again. The pose, texture, winding and culling are set for every surface that needs them.
 */
#include "platform/drawing/surfaces.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/drawing/quality.h"
#include "platform/drawing/surface_shaders.h"

namespace Drawing {

namespace {

/// How far a point is lifted off its surface before it looks for shadows, so that it does not find itself.
constexpr float kLiftInTexels = 1.1f;

// Decides LIT in the shader, and whether VariantFor looks at gloss, rooms and shadows at all.
bool IsLit(Shading shading) { return shading == Shading::Solid || shading == Shading::Glass; }

// The tint goes as shown, since the lit shader squares the albedo itself and the others put it out
// directly. The emission is added to the finished light, so it goes as light.
void SetMaterial(Shader& shader, const Material& material) {
    shader.Set("tint", AsShown(material.colour));
    shader.Set("emission", AsLight(material.Property(kEmissionProperty)));
    shader.Set("coat", material.coat);
    shader.Set("decal", material.decal ? 1.f : 0.f);
    shader.Set("glow", material.glow);
}

void SetPose(Shader& shader, Mat4 matrix, Vec3 eye) {
    // Moves only the translation, as the w of 0 leaves the matrix's last element alone. An object
    // at x = 1002 seen from 1000 is sent as 2, and such small numbers keep their precision on the
    // GPU.
    matrix[3] -= Vec4(eye, 0);
    shader.Set("model", matrix);
    // The inverse transpose keeps normals upright under uneven scaling: stretching x by 2 halves a
    // normal's x. Lengths change too, so the fragment shader normalizes.
    shader.Set("turn", glm::inverseTranspose(glm::mat3(matrix)));
    // A mirroring pose reverses the winding on screen. Without the switch, culling would drop the
    // wrong side, and glass, which isn't culled, would turn the wrong normals round.
    glFrontFace(Mirrors(matrix) ? GL_CCW : GL_CW);
}

}  // namespace

// Every macro is defined, as 0 or 1 where it is a flag, because the sources test them with `#if`
// and not `#ifdef`.
SurfacePainter::Program::Program(const Variant& variant)
    : shader(kSurfaceVertex, kSurfaceFragment,
             fmt::format("#define LIT {:d}\n#define GLASS {:d}\n#define GHOST {:d}\n#define GLOSSY {:d}\n"
                         "#define TEXTURED {:d}\n#define DAYLIGHT {:d}\n#define ROOM {:d}\n#define SHADOW_SAMPLES {}\n",
                         IsLit(variant.shading), variant.shading == Shading::Glass, variant.shading == Shading::Ghost,
                         variant.glossy, variant.textured, variant.daylight, variant.room, variant.shadowSamples)) {}

SurfacePainter::Variant SurfacePainter::VariantFor(const Surface& surface) const {
    const Material& material = *surface.material;
    Variant variant{.shading = material.shading, .textured = material.texture && material.shading != Shading::Ghost};
    // The lighting fields keep their defaults here, so unlit surfaces share a program whatever
    // room they are in.
    if (!IsLit(material.shading)) return variant;
    variant.glossy =
        material.shading == Shading::Glass || material.coat > 0 || meshes_.Of(surface.mesh).IsGlossy(surface.section);
    // A surface partly in a room gets both flags, and each pixel then tests which side of the
    // walls it is on. One wholly inside skips that test and the daylight code.
    variant.daylight = !surface.indoors;
    variant.room = surface.room != nullptr;
    // With no samples the shader takes everything as lit and never reads the maps.
    variant.shadowSamples = shadows_.Size() > 0 ? CurrentQuality().shadowSamples : 0;
    return variant;
}

void SurfacePainter::Draw(const std::vector<Surface>& surfaces, const Camera& camera, const Lighting& lighting) {
    // The camera, the lighting and the contents of rooms and materials may differ from the last
    // call, and comparing pointers would not notice. So everything is sent anew once per call,
    // while the compiled shaders stay.
    for (auto& [variant, program] : programs_) {
        program.knowsView = false;
        program.room = nullptr;
        program.material = nullptr;
    }
    const Vec3 eye = camera.Owner().Position();
    for (const Surface& surface : surfaces) {
        const Variant variant = VariantFor(surface);
        // Compiles only when the variant is new; otherwise the Program already in the map is used.
        Program& program = programs_.try_emplace(variant, variant).first->second;
        Shader& shader = program.shader;
        const Material& material = *surface.material;

        shader.Use();
        // The exchange marks the view as sent and answers whether it already was. For surfaces of
        // variants A, B, A it is sent twice, not three times.
        if (!std::exchange(program.knowsView, true)) SetView(shader, camera, lighting);
        if (variant.room && std::exchange(program.room, surface.room) != surface.room) {
            SetRoom(shader, *surface.room, eye);
        }
        if (std::exchange(program.material, &material) != &material) SetMaterial(shader, material);
        // Bound for every textured surface, since the binding is shared by all programs and
        // another one may have changed it.
        if (variant.textured) textures_.Of(material.texture).Bind();
        SetPose(shader, surface.matrix, eye);
        // Glass shows its far side too, and the shader flips the normals of its back faces.
        SwitchGl(GL_CULL_FACE, material.shading != Shading::Glass);
        meshes_.Of(surface.mesh).Draw(surface.section);
    }
}

void SurfacePainter::SetView(Shader& shader, const Camera& camera, const Lighting& lighting) const {
    shader.Set("toClip", camera.EyeToClip());
    shader.Set("toSun", glm::normalize(lighting.toSun));
    shader.Set("sun", AsLight(lighting.sun) * lighting.sunStrength);
    shader.Set("dayAbove", AsLight(lighting.lightFromAbove));
    shader.Set("dayBelow", AsLight(lighting.lightFromBelow));
    shader.Set("zenith", AsLight(lighting.zenith));
    shader.Set("horizon", AsLight(lighting.horizon));
    shader.Set("ground", AsLight(lighting.ground));
    shader.Set("hazeDistance", lighting.hazeDistance);
    shader.Set("shadows", ShadowMaps::kTextureUnit);
    // One texel in map coordinates, 1/1024 for a size of 1024. The lower limit of 1 avoids
    // dividing by zero when there are no maps.
    shader.Set("mapStep", 1.f / std::max(shadows_.Size(), 1));
    // Translating by the eye first takes the shader's eye-relative positions back to world space,
    // which is what `worldToMap` expects.
    shader.Set("sunMap", glm::translate(shadows_.OfSun().worldToMap, camera.Owner().Position()));
    shader.Set("sunTexel", shadows_.OfSun().texelSize * kLiftInTexels);
}

void SurfacePainter::SetRoom(Shader& shader, const Room& room, Vec3 eye) const {
    const ShadowLookup lookup = shadows_.Of(room);
    shader.Set("roomCentre", room.Owner().Position() - eye);
    // The shader compares the distance from the centre with this on each axis, so it needs half
    // the size.
    shader.Set("roomHalf", room.size / 2.f);
    shader.Set("lamps", AsLight(room.lamps) * room.lampStrength);
    shader.Set("roomAbove", AsLight(room.lightFromAbove));
    shader.Set("roomBelow", AsLight(room.lightFromBelow));
    shader.Set("lampMap", glm::translate(lookup.worldToMap, eye));
    // Comes to 2.2 texels, twice the sun's lift, before the shader adds more for slanted surfaces.
    shader.Set("lampTexel", lookup.texelSize * kLiftInTexels * 2);
}

}  // namespace Drawing
