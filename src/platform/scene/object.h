#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/maths.h"
#include "platform/scene/component.h"

/// A set of layers, one bit each.
using LayerSet = std::uint32_t;

inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaysLayer = 2;
inline constexpr LayerSet kAllLayers = ~LayerSet{0};
constexpr LayerSet MaskOf(int layer) { return LayerSet{1} << layer; }

inline constexpr int kLayerCount = 32;

/// Names a layer for LayerNamed. The platform names only its own two, "Default" (0) and "Ignore Raycast" (2); the game
/// names the layers it uses as the program starts. Naming a layer again as it is does nothing; a name or a number that
/// is taken otherwise, or a number outside 0 to 31, throws std::logic_error. Returns true, to be kept in a constant.
bool NameLayer(std::string_view name, int number);
/// The number of a named layer. Any other name throws std::out_of_range.
int LayerNamed(std::string_view name);

inline constexpr std::string_view kUntagged = "Untagged";

/// Whether a search also enters inactive objects.
enum class Search { ActiveOnly, HiddenToo };

/// What an object keeps when it changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A thing in the world: a place in the hierarchy, a pose, and components. Make one with NewObject.
class Object final : public Entity {
public:
    std::string name;
    std::string tag{kUntagged};
    int layer = kDefaultLayer;

    // Components. One that has been destroyed is no longer found, though it lasts until the end of the frame.

    /// On an active object outside World::Author, the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        });
        return added;
    }

    /// The first component that is a T, or none.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = As<T>(*component)) return match;
        }
        return nullptr;
    }

    /// On this object, else on its nearest ancestor that has one.
    template <class T>
    T* GetAbove() const {
        T* own = Get<T>();
        return own || !parent_ ? own : parent_->GetAbove<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        AppendAll(matches);
        return matches;
    }

    /// On the objects of Subtree, in its order.
    template <class T>
    std::vector<T*> GetAllBelow(Search search = Search::ActiveOnly) {
        std::vector<T*> matches;
        for (const Object* object : Subtree(search)) object->AppendAll(matches);
        return matches;
    }

    // Hierarchy

    Object* Parent() const { return parent_; }
    Object& Root() { return parent_ ? parent_->Root() : *this; }
    const std::vector<Object*>& Children() const { return children_; }
    /// This object, active or not, and then its descendants, depth first.
    std::vector<Object*> Subtree(Search search = Search::ActiveOnly);
    /// The first descendant with that name, active or not.
    Object* FindBelow(std::string_view wanted);
    /// Whether this is `other` or one of its descendants.
    bool IsWithin(const Object& other) const { return this == &other || (parent_ && parent_->IsWithin(other)); }
    /// Makes it the last child of `parent`, or a root. A parent from its own subtree is refused.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);

    /// A copy of the subtree under `parent`, with the same local pose. Refs into the subtree, those captured in
    /// functions included, point at the copies; Refs out of it stay.
    Object& Clone(Object* parent = nullptr);
    /// The same, at a world pose.
    Object& Clone(Object* parent, Vec3 position, Quat rotation);

    /// Lets a root object and its subtree survive scene loads.
    void KeepAcrossScenes(bool keep = true) { kept_ = keep; }

    // Activation

    void SetSwitchedOn(bool active);
    /// What SetSwitchedOn was last given.
    bool IsSwitchedOn() const { return switchedOn_; }
    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return active_; }

    // Pose. "Local" is relative to the parent; the rest is in the world.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalAngles() const { return ToAngles(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation_); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(localPosition_, rotation); }
    void SetLocalAngles(Vec3 degrees) { SetLocalRotation(FromAngles(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const { return Placement().rotation; }
    Vec3 Angles() const { return ToAngles(Rotation()); }
    /// The product of the scales above it, axis by axis: exact unless a rotation lies below an uneven scale.
    Vec3 Scale() const { return Placement().scale; }
    const Mat4& Matrix() const { return Placement().matrix; }
    /// Position() then reads back exactly this, until an ancestor moves.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetAngles(Vec3 degrees) { SetRotation(FromAngles(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Points +Z at a point of the world.
    void Face(Vec3 point, Vec3 up = kUp) { SetRotation(Facing(point - Position(), up)); }
    /// Turns about one of its own axes.
    void Turn(Vec3 ownAxis, float degrees) { SetLocalRotation(localRotation_ * AroundAxis(ownAxis, degrees)); }
    Vec3 PointToWorld(Vec3 local) const { return Vec3(Matrix() * Vec4(local, 1)); }
    Vec3 PointToLocal(Vec3 world) const;

private:
    friend class Component;
    friend class World;

    struct WorldPlacement {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    template <class T>
    static T* As(Component& component) {
        return component.IsDoomed() ? nullptr : dynamic_cast<T*>(&component);
    }

    template <class T>
    void AppendAll(std::vector<T*>& matches) const {
        for (const auto& component : components_) {
            if (T* match = As<T>(*component)) matches.push_back(match);
        }
    }

    const WorldPlacement& Placement() const {
        if (stale_) UpdatePlacement();
        return placement_;
    }
    void UpdatePlacement() const;
    void MarkMoved(const Object& origin);
    void PinPosition(Vec3 position);
    void Attach(std::unique_ptr<Component> component, std::unique_ptr<Component> (*copy)(const Component&));
    void AppendSubtree(std::vector<Object*>& objects, Search search);
    std::vector<Object*>& Siblings();
    void UpdateActivity(std::vector<Component*>& affected);
    void RefreshActivity();

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_ = kZero;
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable WorldPlacement placement_;
    mutable bool stale_ = true;
    bool switchedOn_ = true, active_ = true, kept_ = false, held_ = false, watched_ = false;
};

/// A new, active object in the current world, at a pose local to `parent`.
Object& NewObject(std::string name, Object* parent = nullptr, Vec3 position = kZero, Vec3 angles = kZero);
