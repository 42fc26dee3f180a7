#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

class Entity;

/// The process-wide table behind every Ref. Only the scene model calls it.
class Handles {
public:
    struct Id {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;  ///< 0 names nothing.
    };

    static Id Reserve();
    static void Bind(Id id, Entity* entity) { slots_[id.index].entity = entity; }
    static void Release(Id id);
    static Entity* Find(Id id) {
        return id.generation != 0 && slots_[id.index].generation == id.generation ? slots_[id.index].entity : nullptr;
    }
    [[noreturn]] static void FailOnMissing();

    /// While one exists, copying a handle to an original yields a handle to its copy. That is how cloning rewires
    /// every field of every component without knowing any of them.
    class Redirection {
    public:
        Redirection() { redirection_ = this; }
        ~Redirection() { redirection_ = nullptr; }
        std::unordered_map<const Entity*, Id> copies;
    };
    static Id Copy(Id id) { return redirection_ ? Redirected(id) : id; }

private:
    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 1;
    };
    static Id Redirected(Id id);

    static std::vector<Slot> slots_;
    static std::vector<std::uint32_t> free_;
    static inline Redirection* redirection_ = nullptr;
};

/// What a Ref can point to: an object or a component.
class Entity {
public:
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    /// Destroys it at the end of this frame. Doing so twice is harmless.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Whether Destroy has been called on this very entity.
    bool IsDoomed() const { return doomed_; }

protected:
    Entity() = default;
    Entity(const Entity&) {}

private:
    template <class T>
    friend class Ref;
    friend class World;

    Handles::Id id_;
    bool doomed_ = false;
};

/// A weak handle to an object or component, which reads as none once its target is gone. It converts to and from a
/// plain pointer. Keep Refs in fields and across waits; plain pointers and references hold only until the end of the
/// frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Entity*>(target)->id_ : Handles::Id{}) {}
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : id_(Handles::Copy(other.id_)) {}
    Ref(Ref&&) noexcept = default;
    template <class Derived, class = std::enable_if_t<!std::is_same_v<Derived, T> && std::is_base_of_v<T, Derived>>>
    Ref(const Ref<Derived>& other) : id_(other.id_) {}
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    T* Get() const { return static_cast<T*>(Handles::Find(id_)); }
    operator T*() const { return Get(); }
    explicit operator bool() const { return Handles::Find(id_) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) Handles::FailOnMissing();
        return *target;
    }

private:
    template <class Other>
    friend class Ref;

    Handles::Id id_;
};

template <class T>
using Refs = std::vector<Ref<T>>;

template <class T>
bool Contains(const Refs<T>& list, const std::type_identity_t<T>* target) {
    return std::ranges::any_of(list, [&](const Ref<T>& entry) { return entry.Get() == target; });
}

/// Removes the first entry that is `target`, and tells whether there was one.
template <class T>
bool RemoveFirst(Refs<T>& list, const std::type_identity_t<T>* target) {
    const auto found = std::ranges::find_if(list, [&](const Ref<T>& entry) { return entry.Get() == target; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// A component's field that a clone does not inherit: the clone's starts afresh.
template <class T>
struct Uncloned {
    Uncloned() = default;
    Uncloned(const Uncloned&) {}
    Uncloned& operator=(const Uncloned&) = delete;

    T value{};
};
