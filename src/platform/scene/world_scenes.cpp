// How one scene replaces another.

#include "platform/log.h"
#include "platform/scene/world.h"

void World::AddScene(std::string name, std::function<SceneBuild()> builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
}

void World::LoadScene(int index) {
    if (index < 0 || index >= std::ssize(scenes_)) return LogError("There is no scene number {}", index);
    // During a frame the request only waits for AdvanceLoad, and a later one takes its place.
    requestedScene_ = &*std::next(scenes_.begin(), index);
    if (!inFrame_) AdvanceLoad();
}

bool World::BeginLoading(std::string_view name) {
    const auto scene = std::ranges::find(scenes_, name, &Scene::name);
    if (scene == scenes_.end()) LogError("There is no scene \"{}\"", name);
    if (scene == scenes_.end() || load_) return false;
    StartLoad(*scene, true);
    return true;
}

void World::StartLoad(const Scene& scene, bool staged) {
    if (load_) {
        for (Object* abandoned : load_->batch.objects) {
            if (abandoned) abandoned->Destroy();
        }
    }
    // The builder's coroutine starts suspended, so nothing is built until AdvanceLoad resumes it.
    load_.emplace(Load{scene.name, scene.builder(), staged});
}

void World::AdvanceLoad() {
    if (requestedScene_) StartLoad(*std::exchange(requestedScene_, nullptr), false);
    if (!load_) return;

    // The batch is open only while the builder runs, so that what the old scene makes between
    // stages does not join the new one.
    batch_ = &load_->batch;
    bool more = load_->build.Resume();
    while (more && !load_->staged) more = load_->build.Resume();
    batch_ = nullptr;
    if (more) return;

    leavingScene.Raise();
    for (Object* root : roots_) {
        if (!root->kept_ && !root->held_) root->Destroy();
    }
    DestroyDoomed();

    // The load is cleared before Wake, since a component that wakes may call BeginLoading, which
    // refuses while `load_` is set. By then the old scene's components have had their OnDestroyed.
    const Batch built = std::move(load_->batch);
    sceneName_ = load_->name;
    load_.reset();
    Wake(built);
}
