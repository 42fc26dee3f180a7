#pragma once

#include <array>
#include <vector>

#include "platform/drawing/gpu_copies.h"
#include "platform/drawing/shader.h"
#include "platform/drawing/stage.h"

namespace Drawing {

/// How one light finds its shadows.
struct ShadowLookup {
    /// Into 0..1 across the map and along the light. The default lies off the map, where nothing is shaded.
    Mat4 worldToMap{Vec4(0), Vec4(0), Vec4(0), Vec4(-1, -1, 0, 1)};
    float texelSize = 0;  ///< Metres.
};

/// The depth of the scene as seen from the sun (layer 0) and from the ceiling of the nearest room (layer 1). A layer
/// is drawn again only when something in it has changed.
class ShadowMaps {
public:
    static constexpr int kTextureUnit = 1;

    explicit ShadowMaps(GpuMeshes& meshes);

    /// Brings the maps up to date for what `camera` sees. It changes the framebuffer and the viewport.
    void Update(const Stage& stage, const Camera& camera);

    /// Pixels along a side; 0 with shadows off.
    int Size() const { return size_; }
    const ShadowLookup& OfSun() const { return layers_[kSun].lookup; }
    ShadowLookup Of(const Room& room) const { return &room == room_ ? layers_[kLamps].lookup : ShadowLookup{}; }

private:
    enum LayerIndex { kSun, kLamps };

    struct Caster {
        MeshPtr mesh;
        std::size_t section = 0;
        Mat4 toClip;

        bool operator==(const Caster&) const = default;
    };
    struct Layer {
        GlFramebuffer target;
        ShadowLookup lookup;
        std::optional<std::vector<Caster>> drawn;
    };

    void Resize(int size);
    void Draw(LayerIndex index, const Mat4& worldToClip, const std::vector<const Prop*>& props);

    GpuMeshes& meshes_;
    Shader shader_;
    GlTexture depths_;
    std::array<Layer, 2> layers_;
    int size_ = 0;
    const Room* room_ = nullptr;
};

}  // namespace Drawing
