// How objects and components are made, woken, cloned and destroyed.

#include "platform/scene/world.h"

// `objects_` owns the object under its own address, while handles find it through the id bound
// here. With a batch open it is held until Wake lets it go.
Object& World::Make(Object* parent) {
    auto owned = std::make_unique<Object>();
    Object& object = *owned;
    objects_.emplace(&object, std::move(owned));
    object.id_ = Handles::Reserve();
    Handles::Bind(object.id_, &object);
    object.parent_ = parent;
    object.active_ = !parent || parent->active_;
    object.Siblings().push_back(&object);
    object.held_ = batch_ != nullptr;
    if (batch_) batch_->objects.emplace_back(object);
    return object;
}

// The id comes from the caller because Copy reserves ids ahead of the components they will name.
// Outside a batch the closing Refresh may run OnCreated before this returns; inside one `held_`
// puts that off until Wake.
void World::Adopt(Object& owner, std::unique_ptr<Component> component, Handles::Id id) {
    Component& added = *owner.components_.emplace_back(std::move(component));
    added.id_ = id;
    Handles::Bind(id, &added);
    added.owner_ = &owner;
    added.serial_ = nextSerial_++;
    added.held_ = batch_ != nullptr;
    if (batch_) batch_->components.emplace_back(added);
    Refresh(added);
}

void World::Author(const std::function<void()>& build) {
    // A nested call joins the batch already open, so its components wake with the outermost one.
    if (batch_) return build();
    Batch batch;
    batch_ = &batch;
    try {
        build();
    } catch (...) {
        batch_ = nullptr;
        throw;
    }
    batch_ = nullptr;
    Wake(batch);
}

// Refresh runs callbacks, so it starts only once nothing in the batch is held: a callback may then
// switch on a component further down the list.
void World::Wake(const Batch& batch) {
    for (Object* object : batch.objects) {
        if (object) object->held_ = false;
    }
    for (Component* component : batch.components) {
        if (component) component->held_ = false;
    }
    for (Component* component : batch.components) {
        if (component) Refresh(*component);
    }
}

Object& World::Copy(Object& original, Object* parent) {
    // The seeded entry hangs the copy of `original` under `parent`. A doomed object further down
    // gets no entry, so its descendants find none above them and are left out too.
    std::unordered_map<const Object*, Object*> copies{{original.parent_, parent}};
    std::vector<const Component*> components;
    Handles::Redirection redirection;

    for (const Object* source : original.Subtree(Search::HiddenToo)) {
        const auto above = copies.find(source->parent_);
        if (above == copies.end() || (source->doomed_ && source != &original)) continue;
        Object& copy = Make(above->second);
        copies[source] = &copy;
        redirection.copies[source] = copy.id_;
        copy.name = source->name;
        copy.tag = source->tag;
        copy.layer = source->layer;
        copy.switchedOn_ = source->switchedOn_;
        copy.active_ = copy.active_ && copy.switchedOn_;
        copy.localPosition_ = source->localPosition_;
        copy.localRotation_ = source->localRotation_;
        copy.localScale_ = source->localScale_;
        for (const auto& component : source->components_) {
            redirection.copies[component.get()] = component->doomed_ ? Handles::Id{} : Handles::Reserve();
            if (!component->doomed_) components.push_back(component.get());
        }
    }

    // Serials are handed out in the order of the originals': sources 7, 3 and 5 are copied as 3,
    // 5, 7 and may become 20, 21, 22, so beats reach both sets in the same order.
    std::ranges::sort(components, {}, &Component::serial_);
    for (const Component* source : components) {
        std::unique_ptr<Component> copy = source->copy_(*source);
        copy->copy_ = source->copy_;
        Adopt(*copies[source->owner_], std::move(copy), redirection.copies[source]);
    }
    return *copies[&original];
}

void World::Refresh(std::vector<Component*> components) {
    std::ranges::sort(components, {}, &Component::serial_);
    for (Component* component : components) Refresh(*component);
}

// Any callback may switch things on or off, so each question is asked afresh.
void World::Refresh(Component& component) {
    const auto awake = [&] { return component.owner_->active_ && !component.held_ && !component.ended_; };
    // The flag is set before the call, so that a Refresh from within OnCreated does not create it
    // twice. A disabled component on an active object is created too.
    if (awake() && !component.created_ && !component.doomed_) {
        component.created_ = true;
        component.OnCreated();
    }

    const bool runs = awake() && component.created_ && component.enabled_;
    if (runs == component.running_) return;
    component.running_ = runs;
    if (!runs) return component.OnRunningEnded();

    if (!component.started_) newcomers_.emplace_back(component);
    for (int beat = 0; beat < Component::kBeatCount; ++beat) {
        // A bit stays in `listed_` after the component stops, until Prune drops the entry, so
        // switching off and on between beats does not list it twice. With `declined_` 0b0001 and
        // `listed_` 0b0100, beats 1 and 3 are joined.
        if ((component.declined_ | component.listed_) >> beat & 1) continue;
        component.listed_ |= 1 << beat;
        listeners_[beat].components.push_back(&component);
        listeners_[beat].sorted = false;
    }
    component.OnRunningBegan();
}

// With `ended_` set, Refresh can only switch the component off, so OnRunningEnded comes before
// OnDestroyed. One that was never created hears neither.
void World::End(Component& component) {
    component.ended_ = true;
    Refresh(component);
    if (component.created_) component.OnDestroyed();
}

void World::DestroyDoomed() {
    if (doomed_.empty()) return;

    // First everything takes its leave, while all handles still hold. That may doom or add more.
    std::vector<Object*> objects;
    std::vector<Component*> components;
    while (!doomed_.empty()) {
        const std::size_t firstToEnd = components.size();
        const auto include = [&](Component& component) {
            if (!std::exchange(component.ended_, true)) components.push_back(&component);
        };
        for (Entity* entity : std::exchange(doomed_, {})) {
            if (auto* component = dynamic_cast<Component*>(entity)) include(*component);
            if (auto* object = dynamic_cast<Object*>(entity)) objects.push_back(object);
        }
        // Objects of earlier rounds are searched again. If round one ends three components and a
        // callback adds a fourth to a doomed object, round two ends that one, and round three
        // finds nothing new and stops.
        for (Object* object : objects) {
            for (const Object* below : object->Subtree(Search::HiddenToo)) {
                for (const auto& component : below->components_) include(*component);
            }
        }
        for (std::size_t i = firstToEnd; i < components.size(); ++i) End(*components[i]);
        // Go round again for whatever the callbacks put into the doomed objects.
        if (firstToEnd < components.size() && !objects.empty()) doomed_.emplace_back();
    }

    // The lists hold bare pointers, so ended components must leave them before they are deleted.
    for (int beat = 0; beat < Component::kBeatCount; ++beat) Prune(static_cast<Component::Beat>(beat));
    for (Component* component : components) {
        Handles::Release(component->id_);
        std::erase_if(component->owner_->components_, [&](const auto& each) { return each.get() == component; });
    }
    for (Object* object : objects) {
        if (!objects_.contains(object)) continue;  // It went with an ancestor.
        std::erase(object->Siblings(), object);
        for (Object* below : object->Subtree(Search::HiddenToo)) {
            Handles::Release(below->id_);
            objects_.erase(below);
        }
    }
}
