#pragma once

// Graphs of objects in the published binary serialization format [MS-NRBF].

#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Describes a class to the writer.
struct StreamClass {
    /// The format has two kinds of class: those of its own system library, and those of a library it names.
    enum class Kind { Int32, Int32Array, SystemClass, LibraryClass };

    struct Member {
        std::string name;
        Kind kind = Kind::Int32;
        std::string className;
    };

    std::string name;
    Kind kind = Kind::LibraryClass;
    std::vector<Member> members;
};

/// Writes one stream. Objects refer to each other by id and may come in any order; the first id is the root's.
class ObjectStreamWriter {
public:
    explicit ObjectStreamWriter(std::string_view libraryName);

    static constexpr std::int32_t kRootId = 1;
    /// The first of `count` new ids in a row.
    std::int32_t NewIds(std::size_t count);

    /// For each member, its number or the id of the object it refers to.
    void WriteObject(std::int32_t id, const StreamClass& type, std::initializer_list<std::int32_t> values);
    /// An array of the `count` objects whose ids begin at `firstItem`.
    void WriteArray(std::int32_t id, const StreamClass& itemType, std::int32_t firstItem, std::int32_t count);
    void WriteArray(std::int32_t id, std::span<const std::int32_t> items);

    std::string Finish();

private:
    void Describe(const StreamClass& type);
    void WriteTypeDetails(StreamClass::Kind kind, std::string_view className);
    void WriteReference(std::int32_t id);
    template <class Code>
    void WriteByte(Code code) {
        bytes_.push_back(static_cast<char>(code));
    }
    void WriteInt(std::int32_t value);
    void WriteText(std::string_view text);

    std::string bytes_;
    std::int32_t nextId_;
    std::unordered_map<const StreamClass*, std::int32_t> described_;
};

/// The bytes are not a sound stream, or not the graph that was expected.
class DamagedStream : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A stream that has been read. Whatever the bytes, its time and memory stay in proportion to their number.
/// Every operation throws DamagedStream where the graph is not as asked.
class ObjectGraph {
public:
    /// A member of an object, or an item of an array.
    struct Value {
        enum class Kind : std::uint8_t { Nulls, Int32, OtherPrimitive, Reference };

        Kind kind = Kind::Nulls;
        std::int32_t number = 1;  ///< The integer, the id referred to, or how many nulls stand in a row.

        bool IsNull() const { return kind == Kind::Nulls; }
        std::int32_t AsInt32() const;
    };

    /// `bytes` must outlive the graph.
    explicit ObjectGraph(std::string_view bytes);
    ObjectGraph(const ObjectGraph&) = delete;
    ObjectGraph& operator=(const ObjectGraph&) = delete;

    Value Root() const { return {Value::Kind::Reference, rootId_}; }
    std::string_view ClassOf(Value object) const;
    /// Null when the object's class has no such member.
    Value Member(Value object, std::string_view name) const;
    /// Those among the array's first `count` items that are not null.
    std::vector<Value> Items(Value array, std::int32_t count);

    /// How often two ids have been compared in finding objects, so far: the one cost that the ids themselves decide.
    std::size_t IdComparisons() const { return comparisons_; }

private:
    class Parser;

    struct Layout {
        struct Slot {
            std::string_view name;
            std::uint8_t primitive = 0;  ///< The type of a value that stands bare; 0 where a record stands.
        };
        std::string_view className;
        std::vector<Slot> slots;
        std::unordered_map<std::string_view, std::size_t> slotOf;  ///< The first slot of each name.
    };

    struct Node {
        static constexpr int kArray = -1, kText = -2;

        int layout = kText;
        std::vector<Value> values;
    };

    const Node& NodeOf(Value reference) const;
    const Layout& LayoutOf(const Node& node) const;

    /// Objects are kept in id order, since a hash of ids is one that the file could choose to make collide.
    struct IdOrder {
        std::size_t* count;
        bool operator()(std::int32_t a, std::int32_t b) const {
            ++*count;
            return a < b;
        }
    };

    std::int32_t rootId_ = 0;
    std::vector<Layout> layouts_;
    std::size_t comparisons_ = 0;
    std::map<std::int32_t, Node, IdOrder> nodes_{IdOrder{&comparisons_}};
    /// Lists may share one array, and objects may be referred to many times over, which would let a small file
    /// unfold into a huge one. Every list that is read, and every item in it, uses up one of these.
    std::size_t itemAllowance_;
};
