/*
 * Implements the hierarchy, the activity and the poses of objects, and the table of layer names.
 * Local poses are the source of truth; a change marks the subtree stale through MarkMoved, and the
 * world placement is computed when next read. Changes of parent or switch go through
 * RefreshActivity, which settles the whole subtree and then passes the affected components to the
 * world.
 */
#include "platform/scene/object.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/scene/world.h"

namespace {

/// Layer names and numbers; the platform's own two come first.
std::vector<std::pair<std::string, int>>& LayerNames() {
    // Built at first use, so a NameLayer call that initialises a constant in another source file
    // finds it ready.
    static std::vector<std::pair<std::string, int>> names{{"Default", kDefaultLayer},
                                                          {"Ignore Raycast", kIgnoreRaysLayer}};
    return names;
}

/// Divides axis by axis; a flattened axis yields 0.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

bool NameLayer(std::string_view name, int number) {
    if (number < 0 || number >= kLayerCount) throw std::logic_error(fmt::format("There is no layer {}", number));
    for (const auto& [layerName, layerNumber] : LayerNames()) {
        // The full match must be tested first: "Default" with 0 passes here, while "Default" with
        // 5, or another name with 2, falls through to the throw.
        if (layerName == name && layerNumber == number) return true;
        if (layerName == name || layerNumber == number) {
            throw std::logic_error(fmt::format("Layer \"{}\" ({}) would share a name or a number with \"{}\" ({})",
                                               name, number, layerName, layerNumber));
        }
    }
    LayerNames().emplace_back(name, number);
    return true;
}

int LayerNamed(std::string_view name) {
    for (const auto& [layerName, number] : LayerNames()) {
        if (layerName == name) return number;
    }
    throw std::out_of_range(fmt::format("There is no layer \"{}\"", name));
}

Object& NewObject(std::string name, Object* parent, Vec3 position, Vec3 angles) {
    Object& object = World::Current().Make(parent);
    object.name = std::move(name);
    object.SetLocalPose(position, FromAngles(angles));
    return object;
}

void Object::Attach(std::unique_ptr<Component> component, std::unique_ptr<Component> (*copy)(const Component&)) {
    // Only Add knows the concrete type, so the copying function is kept with the component for
    // cloning through the base class.
    component->copy_ = copy;
    World::Current().Adopt(*this, std::move(component), Handles::Reserve());
}

std::vector<Object*> Object::Subtree(Search search) {
    std::vector<Object*> objects;
    AppendSubtree(objects, search);
    return objects;
}

void Object::AppendSubtree(std::vector<Object*>& objects, Search search) {
    objects.push_back(this);
    for (Object* child : children_) {
        // An inactive child is skipped with everything below it, since nothing under it can be
        // active.
        if (child->active_ || search == Search::HiddenToo) child->AppendSubtree(objects, search);
    }
}

Object* Object::FindBelow(std::string_view wanted) {
    for (Object* child : children_) {
        if (child->name == wanted) return child;
        // A match deep below an earlier child wins over a later direct child.
        if (Object* found = child->FindBelow(wanted)) return found;
    }
    return nullptr;
}

std::vector<Object*>& Object::Siblings() { return parent_ ? parent_->children_ : World::Current().roots_; }

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == parent_) return;
    if (parent && parent->IsWithin(*this)) {
        LogError("\"{}\" cannot become a child of \"{}\", which lies within it", name, parent->name);
        return;
    }
    // This has to be a copy taken now: once `parent_` changes, the old world pose can no longer be
    // computed.
    const WorldPlacement before = Placement();
    // Siblings() depends on `parent_`, so the removal comes before the assignment and the
    // insertion after it.
    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);

    if (keep == Keep::WorldPose) {
        const Vec3 position(before.matrix[3]);
        localPosition_ = parent ? parent->PointToLocal(position) : position;
        localRotation_ =
            glm::normalize(parent ? glm::conjugate(parent->Rotation()) * before.rotation : before.rotation);
        // With a world scale of 3 under a parent scaled by 2, the local scale becomes 1.5.
        localScale_ = parent ? Unscaled(before.scale, parent->Scale()) : before.scale;
    }
    MarkMoved(*this);
    if (keep == Keep::WorldPose) PinPosition(Vec3(before.matrix[3]));

    for (Object* object : Subtree(Search::HiddenToo)) {
        if (!object->watched_) continue;
        for (const auto& component : object->components_) component->OnReparented();
    }
    // Comes last, so components hear of a change in activity when the new parent and pose are
    // already in place.
    RefreshActivity();
}

Object& Object::Clone(Object* parent) {
    Object* copy = nullptr;
    World::Current().Author([&] { copy = &World::Current().Copy(*this, parent); });
    return *copy;
}

Object& Object::Clone(Object* parent, Vec3 position, Quat rotation) {
    Object* copy = nullptr;
    // The pose is set within Author, before components of the copy are created, so they do not
    // start at the original's place.
    World::Current().Author([&] {
        copy = &Clone(parent);
        copy->SetPose(position, rotation);
    });
    return *copy;
}

void Object::SetSwitchedOn(bool active) {
    if (active == switchedOn_) return;
    switchedOn_ = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    // The whole subtree changes before any component hears of it.
    std::vector<Component*> affected;
    UpdateActivity(affected);
    World::Current().Refresh(std::move(affected));
}

void Object::UpdateActivity(std::vector<Component*>& affected) {
    const bool active = switchedOn_ && (!parent_ || parent_->active_);
    // Descendants depend on this object only through `active_`, so when it stays the same the
    // whole subtree does.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) {
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : children_) child->UpdateActivity(affected);
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
    if (position == localPosition_ && rotation == localRotation_) return;
    localPosition_ = position;
    // An unchanged rotation is not normalised again, so moving an object never makes its rotation
    // drift by rounding.
    if (rotation != localRotation_) localRotation_ = glm::normalize(rotation);
    MarkMoved(*this);
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkMoved(*this);
}

void Object::SetPosition(Vec3 position) { SetPose(position, Rotation()); }

void Object::SetRotation(Quat rotation) { SetPose(Position(), rotation); }

void Object::SetPose(Vec3 position, Quat rotation) {
    if (!parent_) return SetLocalPose(position, rotation);
    // The half that does not change keeps its exact local value instead of taking a rounding trip
    // through the parent's frame.
    const bool moves = position != Position(), turns = rotation != Rotation();
    SetLocalPose(moves ? parent_->PointToLocal(position) : localPosition_,
                 turns ? glm::conjugate(parent_->Rotation()) * rotation : localRotation_);
    PinPosition(position);
}

// The trip through the parent's frame and back rounds; far from the origin by more than positions are compared to.
void Object::PinPosition(Vec3 position) {
    if (Position() == position) return;
    // Marks the descendants stale again, as an OnMoved handler may already have made them cache a
    // placement based on the unpinned position. Watchers therefore hear of the move a second time.
    MarkMoved(*this);
    // Clears `stale_` before the position is overwritten; otherwise the next read would recompute
    // the matrix and lose the pinned value.
    UpdatePlacement();
    placement_.matrix[3] = Vec4(position, 1);
}

Vec3 Object::PointToLocal(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->PointToLocal(world) : world;
    // Undoes position, rotation and scale in the reverse of the order in which UpdatePlacement
    // applies them. Unrotated at x = 1 with scale 2, a point at x = 5 in the parent's frame
    // becomes (5 - 1) / 2 = 2.
    return Unscaled(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void Object::UpdatePlacement() const {
    Mat4 local = glm::mat4_cast(localRotation_);
    // Scaling the columns of the rotation applies the scale first, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
    local[3] = Vec4(localPosition_, 1);
    if (parent_) {
        const WorldPlacement& above = parent_->Placement();
        placement_ = {above.matrix * local, above.rotation * localRotation_, above.scale * localScale_};
    } else {
        placement_ = {local, localRotation_, localScale_};
    }
    stale_ = false;
}

void Object::MarkMoved(const Object& origin) {
    stale_ = true;
    if (watched_) {
        for (const auto& component : components_) component->OnMoved(origin);
    }
    // Goes on even below objects that are stale already, because watchers further down must hear
    // of every move.
    for (Object* child : children_) child->MarkMoved(origin);
}
