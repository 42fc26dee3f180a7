/*
 * Renders depth maps for the sun and for the lamps of the nearest room, as two layers of one
 * texture array. Update picks the size, the room and the casters, then hands each layer its view
 * and props. Draw works out the lookup that surfaces use, and renders only if the list of casters
 * differs from the one last drawn. The layers hold one camera's view at a time, so Update must run
 * before that camera's surfaces are drawn.
 */
#include "platform/drawing/shadow_maps.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Drawing {

namespace {

constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
void main() { gl_Position = toClip * vec4(position, 1); })";

constexpr std::array kSizes{0, 512, 1024};  // by Shadows
constexpr float kSunDepth = 70;             // metres before and behind the middle of the map
/// The sun's map moves in steps of whole texels, so that edges stay still, and of many, so that it seldom moves.
constexpr float kStepsAcross = 16;
// Props whose diagonal is shorter than this many texels cast no shadow.
constexpr float kLeastCasterTexels = 8;

// With a shadowDistance of 100 the radius is 60 and the middle lies up to 40 ahead, so looking
// level covers 20 behind to 100 ahead. A step is 120 / 16 = 7.5, which is 64 texels of a 1024 map.
// The rounding is done in the light's own axes, as only there do steps match texels.
Mat4 SunView(const Lighting& lighting, const Camera& camera) {
    const float radius = lighting.shadowDistance * 0.6f;
    const Quat toLight = glm::inverse(Facing(-lighting.toSun));
    // Dropping the height without lengthening the rest brings the middle back to the camera as it
    // looks up or down.
    const Vec3 ahead = camera.Owner().Forward() * Vec3(1, 0, 1) * (lighting.shadowDistance - radius);
    const float step = 2 * radius / kStepsAcross;
    const Vec3 middle = glm::round(toLight * (camera.Owner().Position() + ahead) / step) * step;
    const Vec3 half(radius, radius, kSunDepth);
    const Vec3 least = middle - half, most = middle + half;
    return glm::orthoLH_NO(least.x, most.x, least.y, most.y, least.z, most.z) * glm::mat4_cast(toLight);
}

/// Straight down, so that walls cast no shadow. The margin keeps the room clear of the map's fading border.
Mat4 CeilingView(const Room& room) {
    // For a room of 10 by 6 this is 5.6, a margin of 0.6 beyond the longer walls. The view starts
    // `headroom` below the ceiling, so what is higher casts no shadow, and it ends 1 below the
    // floor.
    const float half = std::max(room.size.x, room.size.z) * 0.56f;
    const Vec3 ceiling = room.Owner().Position() + kUp * room.size.y / 2.f;
    return glm::orthoLH_NO(-half, half, -half, half, room.headroom, room.size.y + 1) *
           glm::lookAtLH(ceiling, ceiling - kUp, kForward);
}

// `within` shrinks to the best distance so far, so of two equally near rooms the first wins. Null
// if none is nearer than the limit.
const Room* NearestRoom(Vec3 eye, float within) {
    const Room* nearest = nullptr;
    for (const Ref<Room>& room : Room::Running()) {
        const float distance = DistanceTo(room->Box(), eye);
        if (distance >= within) continue;
        nearest = room;
        within = distance;
    }
    return nearest;
}

}  // namespace

ShadowMaps::ShadowMaps(GpuMeshes& meshes) : meshes_(meshes), shader_(kVertex, "void main() {}") {}

void ShadowMaps::Update(const Stage& stage, const Camera& camera) {
    Resize(kSizes[static_cast<int>(The<Graphics>().shadows)]);
    if (size_ == 0) return;

    room_ = NearestRoom(camera.Owner().Position(), stage.lighting.shadowDistance / 2);
    std::vector<const Prop*> outside, inside;
    for (const Prop& prop : stage.props) {
        if (!prop.view->castsShadow || !prop.IsInSightOf(camera)) continue;
        if (!prop.indoors) outside.push_back(&prop);
        // Tested apart from `indoors`: a prop of this room that is not indoors casts in both maps.
        if (room_ && prop.room == room_) inside.push_back(&prop);
    }
    Draw(kSun, SunView(stage.lighting, camera), outside);
    if (room_) Draw(kLamps, CeilingView(*room_), inside);
}

void ShadowMaps::Resize(int size) {
    // The new size is stored even when it is 0, so switching shadows back on always builds the
    // maps anew.
    if (std::exchange(size_, size) == size || size == 0) return;
    // glTexStorage3D fixes a texture's size for good, so another size takes another texture.
    depths_ = {};
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, depths_);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, size, size, layers_.size());
    SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // The array stays bound to its own unit; other code binds its textures to the active one,
    // which must be 0 again.
    glActiveTexture(GL_TEXTURE0);
    for (const LayerIndex index : {kSun, kLamps}) {
        // This also empties `drawn`, which forces the new layer to be rendered.
        layers_[index] = {};
        glBindFramebuffer(GL_FRAMEBUFFER, layers_[index].target);
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, depths_, 0, index);
    }
}

void ShadowMaps::Draw(LayerIndex index, const Mat4& worldToClip, const std::vector<const Prop*>& props) {
    Layer& layer = layers_[index];
    // The first row scales metres to clip space, which is 2 wide: a map 120 across has a row of
    // length 1/60, and 2 / (1/60) gives 120 back. At 1024 pixels a texel is then about 0.117.
    const float width = 2 / glm::length(Vec3(glm::transpose(worldToClip)[0]));
    // Moves clip space from -1..1 to the 0..1 of texture coordinates and depth.
    layer.lookup = {glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * worldToClip, width / size_};

    const Frustum lit = Frustum::Of(worldToClip);
    std::vector<Caster> casters;
    for (const Prop* prop : props) {
        if (glm::length(prop->bounds.Size()) < kLeastCasterTexels * layer.lookup.texelSize) continue;
        if (!lit.Touches(prop->bounds)) continue;
        for (std::size_t section = 0; section < prop->view->mesh->sections.size(); ++section) {
            if (prop->view->MaterialAt(section)->shading != Shading::Solid) continue;
            casters.push_back({prop->view->mesh, section, worldToClip * prop->Matrix()});
        }
    }
    // While the sun's view rests between two steps and nothing moves, the matrices are equal and
    // the old depths still hold. A layer never drawn has no list, which differs even from an empty
    // one, so it is cleared at least once.
    if (casters == layer.drawn) return;

    glBindFramebuffer(GL_FRAMEBUFFER, layer.target);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths a little away from the light, so that lit surfaces do not shade
    // themselves.
    glPolygonOffset(1.2f, 2);
    shader_.Use();
    for (const Caster& caster : casters) {
        // A mirroring transform reverses the winding; swapping the front face with it keeps
        // culling the same sides.
        glFrontFace(Mirrors(caster.toClip) ? GL_CCW : GL_CW);
        shader_.Set("toClip", caster.toClip);
        meshes_.Of(caster.mesh).Draw(caster.section);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    layer.drawn = std::move(casters);
}

}  // namespace Drawing
