/*
 * Draws a frame: each camera in turn onto a shared film, which is then shown on the screen. For
 * each camera the visible props are split into sections and sorted into solid and translucent,
 * held and not held. Shadow maps are brought up to date before the film is exposed, then come
 * solid surfaces, sky, translucent surfaces and outlines, and at last what the camera holds. The
 * steps share OpenGL's state, so their order matters.
 */
#include "platform/drawing/renderer.h"

namespace Drawing {

namespace {

struct SortedSurfaces {
    std::vector<Surface> solid, translucent;
    /// What the camera holds, drawn over the rest.
    std::vector<Surface> heldSolid, heldTranslucent;
};

SortedSurfaces SurfacesSeenBy(const Camera& camera, const Stage& stage) {
    const Frustum frustum = camera.ViewFrustum();
    const Vec3 eye = camera.Owner().Position();
    SortedSurfaces seen;
    // An empty hand counts as none, which spares the search through each prop's ancestors.
    const Object* hand = camera.hand && !camera.hand->Children().empty() ? camera.hand.Get() : nullptr;
    for (const Prop& prop : stage.props) {
        if (!frustum.Touches(prop.bounds) || !prop.IsInSightOf(camera)) continue;
        const MeshPtr& mesh = prop.view->mesh;
        const bool held = hand && prop.view->Owner().IsWithin(*hand);
        // Large things (floors, walls, land) mostly lie behind the small ones within their bounds, so they go later.
        const float distance = DistanceTo(prop.bounds, eye) + glm::length(prop.bounds.Size()) / 2;
        for (std::size_t section = 0; section < mesh->sections.size(); ++section) {
            if (mesh->sections[section].empty()) continue;
            MaterialPtr material = prop.view->MaterialAt(section);
            const bool solid = material->shading == Shading::Solid;
            auto& list = held ? (solid ? seen.heldSolid : seen.heldTranslucent) : solid ? seen.solid : seen.translucent;
            list.push_back({mesh, section, std::move(material), prop.Matrix(), distance, prop.room, prop.indoors});
        }
    }
    return seen;
}

std::vector<const Camera*> CamerasInOrder() {
    std::vector<const Camera*> cameras(Camera::Running().begin(), Camera::Running().end());
    // Later cameras draw over earlier ones; those of equal order keep their running order.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

}  // namespace

void Renderer::Draw() {
    const Int2 size = The<Graphics>().Resolution();
    const Smoothing smoothing = CurrentQuality().smoothing;
    glActiveTexture(GL_TEXTURE0);
    // Rebuilt when the resolution or the smoothing changes; emplace ends the old film before it
    // makes the new one.
    if (!film_ || !film_->Suits(size, smoothing)) film_.emplace(size, smoothing);
    // A ScreenPass lies at the far limit, depth 1, which GL_LESS would reject against a cleared
    // depth of 1.
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    const std::vector<const Camera*> cameras = CamerasInOrder();
    // A first camera that shows the sky over the whole picture leaves nothing of a cleared background to be seen.
    const bool covered = !cameras.empty() && cameras.front()->background == Background::Sky &&
                         cameras.front()->viewport == Rect{0, 0, 1, 1};
    film_->Expose({0, 0, 1, 1});
    if (!covered) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const Stage stage;
    for (const Camera* camera : cameras) DrawView(stage, *camera);
    film_->Show(ScreenSize());

    // Copies whose sources have died would otherwise keep their graphics memory, as the caches do
    // not look for them unasked.
    cards_.DropUnused();
    meshes_.DropDead();
    textures_.DropDead();
    outlines_.DropDead();
}

void Renderer::DrawView(const Stage& stage, const Camera& camera) {
    auto [solid, translucent, heldSolid, heldTranslucent] = SurfacesSeenBy(camera, stage);
    // Added before the sorting, so that cards and translucent surfaces blend in one common order
    // of distance.
    cards_.Append(translucent, camera);
    // Nearest first, so that the depth test can reject what lies behind before it is shaded.
    for (auto* list : {&solid, &heldSolid}) std::ranges::stable_sort(*list, std::less{}, &Surface::distance);
    for (auto* list : {&translucent, &heldTranslucent}) {
        // Farthest first, since blending needs what lies behind to be there already.
        std::ranges::stable_sort(*list, std::greater{}, &Surface::distance);
    }

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // The scissor also limits glClear, and would leave part of a shadow map uncleared.
    glDisable(GL_SCISSOR_TEST);
    shadows_.Update(stage, camera);

    // Must follow the shadow update, which leaves another framebuffer and viewport set.
    film_->Expose(camera.viewport);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    surfaces_.Draw(solid, camera, stage.lighting);
    // From here on things are tested against the solid surfaces' depth but leave none, so that one
    // translucent surface cannot hide another.
    glDepthMask(GL_FALSE);
    sky_.Draw(camera, stage.lighting);
    glEnable(GL_BLEND);
    surfaces_.Draw(translucent, camera, stage.lighting);
    outlines_.Draw(camera);
    // glClear obeys the depth mask too: left off, it would make the clear below and those of the
    // next view do nothing.
    glDepthMask(GL_TRUE);

    if (heldSolid.empty() && heldTranslucent.empty()) return;
    // Forgetting the depth keeps held things whole even where they reach into a wall.
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    surfaces_.Draw(heldSolid, camera, stage.lighting);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    surfaces_.Draw(heldTranslucent, camera, stage.lighting);
    glDepthMask(GL_TRUE);
}

}  // namespace Drawing
