/*
 * Reads a stream of object records in one pass into nodes kept by id, which are then queried.
 * After the header, records are read until the end mark; an object standing inside another is read
 * by the same code, one level deeper. References stay plain ids and may point forward, so their
 * targets are looked up only when a query needs them. Class and member names are views into the
 * bytes given. A failed check throws DamagedStream.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "platform/object_stream.h"
#include "platform/object_stream/codes.h"

namespace {

// ReadNode and ReadValue call each other for nested objects, so this bounds the use of the call
// stack. Outermost records have depth 0.
constexpr int kDeepestNesting = 32;
constexpr std::int32_t kMostMembers = 256;

void Require(bool sound, const char* otherwise) {
    if (!sound) throw DamagedStream(otherwise);
}

}  // namespace

/// Nothing is allocated on the word of a length: every value that is kept has used up at least one byte.
class ObjectGraph::Parser {
public:
    Parser(ObjectGraph& graph, std::string_view bytes) : graph_(graph), rest_(bytes) {}

    void ReadStream() {
        Require(RecordCode{Byte()} == RecordCode::Header, "it has no header");
        graph_.rootId_ = Int();
        Int();  // The id of the headers.
        // The && fixes the order of reading: the major number comes first.
        Require(Int() == kMajorVersion && Int() == kMinorVersion, "its version is unknown");
        for (RecordCode code = NextCode(); code != RecordCode::End; code = NextCode()) ReadNode(code, 0);
    }

private:
    using Kind = Value::Kind;

    // The other readers all get their bytes through here, so this one check keeps them inside the
    // stream.
    std::string_view Take(std::size_t count) {
        Require(count <= rest_.size(), "it ends too early");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::uint8_t Byte() { return Take(1)[0]; }

    std::int32_t Int() {
        std::uint32_t value = 0;
        // The lowest byte comes first, whatever the machine's own order: 01 02 00 00 gives 513.
        for (int shift = 0; const std::uint8_t byte : Take(4))
            value |= std::uint32_t{byte} << std::exchange(shift, shift + 8);
        return static_cast<std::int32_t>(value);
    }

    std::int32_t Count() {
        const std::int32_t count = Int();
        Require(count >= 0, "a count is negative");
        return count;
    }

    std::string_view Text() {
        std::uint64_t length = 0;
        // Each byte gives seven bits, lowest first, and its top bit says that another follows: AC
        // 02 gives 44 + 2 * 128 = 300. Five bytes can hold 35 bits, hence the 64-bit length.
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t byte = Byte();
            length |= std::uint64_t{byte & 0x7fu} << shift;
            if (byte < 0x80) return Take(length);
        }
        throw DamagedStream("a text's length has no end");
    }

    /// Libraries may be named before any record. Their names don't matter here.
    RecordCode NextCode() {
        for (;;) {
            const RecordCode code{Byte()};
            if (code != RecordCode::Library) return code;
            Int();
            Text();
        }
    }

    std::uint8_t PrimitiveType() {
        const std::uint8_t type = Byte();
        // This range also keeps the type a valid index into the sizes in ReadPrimitive.
        Require(type >= 1 && type <= 16 && type != 4, "a number's type is unknown");
        return type;
    }

    Value ReadPrimitive(std::uint8_t type) {
        constexpr std::uint8_t kCharacter = 3, kDecimal = 5;
        // Bytes by type number. The character and the decimal have 0 here because they vary in
        // length and are read by the lines below.
        constexpr std::array<std::uint8_t, 17> kSizes{0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};
        if (type == kInt32Code) return {Kind::Int32, Int()};
        // The leading ones of the first byte tell how many bytes the character has: E2 has three,
        // so two more are taken. A plain ASCII byte has none, and the maximum turns -1 into 0.
        if (type == kCharacter) Take(std::max(std::countl_one(Byte()) - 1, 0));  // UTF-8.
        if (type == kDecimal) Text();
        Take(kSizes[type]);
        return {Kind::OtherPrimitive};
    }

    /// Answers the primitive type of values that stand bare, else 0.
    std::uint8_t ReadTypeDetails(std::uint8_t type) {
        Require(TypeCode{type} <= TypeCode::PrimitiveArray, "a member's type is unknown");
        if (TypeCode{type} == TypeCode::Primitive) return PrimitiveType();
        // These details are read only to get past them; the value itself will stand in a record of
        // its own.
        if (TypeCode{type} == TypeCode::PrimitiveArray) PrimitiveType();
        if (TypeCode{type} == TypeCode::SystemClass || TypeCode{type} == TypeCode::LibraryClass) Text();
        if (TypeCode{type} == TypeCode::LibraryClass) Int();
        return 0;
    }

    int ReadLayout(bool namesLibrary, bool typed) {
        Layout layout{Text()};
        const std::int32_t count = Count();
        Require(count <= kMostMembers, "a class has too many members");
        for (std::int32_t i = 0; i < count; ++i) {
            layout.slots.push_back({Text()});
            layout.slotOf.try_emplace(layout.slots.back().name, i);
        }
        // The type bytes of all members stand together, ahead of the details, so they are taken as
        // one block. Without types the loop does nothing, and each slot keeps 0, which means a
        // record.
        const std::string_view types = typed ? Take(count) : "";
        for (std::size_t i = 0; i < types.size(); ++i) layout.slots[i].primitive = ReadTypeDetails(types[i]);
        if (namesLibrary) Int();
        graph_.layouts_.push_back(std::move(layout));
        // An index stays valid while the list of layouts grows; a reference might not.
        return static_cast<int>(graph_.layouts_.size()) - 1;
    }

    Value ReadValue(std::uint8_t primitive, int depth) {
        // A bare value has no record code before it, so none may be read.
        if (primitive) return ReadPrimitive(primitive);
        switch (const RecordCode code = NextCode()) {
            case RecordCode::BoxedPrimitive:
                return ReadPrimitive(PrimitiveType());
            case RecordCode::Reference:
                return {Kind::Reference, Int()};
            case RecordCode::Null:
                return {Kind::Nulls, 1};
            case RecordCode::FewNulls:
                return {Kind::Nulls, Byte()};
            case RecordCode::ManyNulls:
                return {Kind::Nulls, Count()};
            default:
                // A nested object becomes a node of its own, and the value here only refers to it.
                return {Kind::Reference, ReadNode(code, depth + 1)};
        }
    }

    void ReadMembers(Node& node, int layout, int depth) {
        // Set before the members are read, since an object nested among them may name this one as
        // the model for its class.
        node.layout = layout;
        // Looked up afresh each time, since a nested object may add a layout.
        for (std::size_t i = 0; i < graph_.layouts_[layout].slots.size(); ++i) {
            const Value value = ReadValue(graph_.layouts_[layout].slots[i].primitive, depth);
            Require(!value.IsNull() || value.number == 1, "a run of nulls stands outside an array");
            // Exactly one value is kept for each slot, in the same order; Member relies on this
            // when it uses a slot's number as an index.
            node.values.push_back(value);
        }
    }

    void ReadItems(Node& node, std::int32_t length, std::uint8_t primitive, int depth) {
        node.layout = Node::kArray;
        while (length > 0) {
            // A run of nulls is kept as one value. An array of 5 made of an object, three nulls
            // and an object goes 5, 4, 1, 0 and keeps three values.
            const Value value = node.values.emplace_back(ReadValue(primitive, depth));
            length -= value.IsNull() ? value.number : 1;
        }
        // The last run may be longer than the room left: three nulls with 2 items to go end at -1.
        Require(length == 0, "an array overflows");
    }

    /// Answers its id.
    std::int32_t ReadNode(RecordCode code, int depth) {
        Require(depth <= kDeepestNesting, "it is nested too deeply");
        const std::int32_t id = Int();
        // The node is entered before its contents are read, so an object nested in it cannot take
        // the same id. A map leaves its nodes in place, and so `node` stays valid while nested
        // objects are added.
        const auto [entry, isNew] = graph_.nodes_.try_emplace(id);
        Require(isNew, "two objects have one id");
        Node& node = entry->second;

        switch (code) {
            case RecordCode::ObjectOfKnownClass: {
                // The record gives the id of an object already begun, whose layout it shares.
                // Arrays and texts have negative layouts and are refused.
                const int layout = graph_.NodeOf({Kind::Reference, Int()}).layout;
                Require(layout >= 0, "an object's class is unknown");
                ReadMembers(node, layout, depth);
                break;
            }
            case RecordCode::ObjectOfSystemClass:
            case RecordCode::ObjectOfLibraryClass:
                ReadMembers(node, ReadLayout(code == RecordCode::ObjectOfLibraryClass, true), depth);
                break;
            case RecordCode::UntypedObjectOfSystemClass:
            case RecordCode::UntypedObjectOfLibraryClass:
                ReadMembers(node, ReadLayout(code == RecordCode::UntypedObjectOfLibraryClass, false), depth);
                break;
            case RecordCode::Text:
                // The text is skipped, not kept; the node stays marked as a text.
                Text();
                break;
            case RecordCode::Array: {
                Require(Byte() == kPlainArrayCode && Int() == 1, "an array has an unexpected shape");
                // Read in a statement of its own, because the order in which a call's arguments
                // are evaluated is not fixed and the length comes before the type.
                const std::int32_t length = Count();
                ReadItems(node, length, ReadTypeDetails(Byte()), depth);
                break;
            }
            case RecordCode::PrimitiveArray:
            case RecordCode::ObjectArray:
            case RecordCode::TextArray: {
                const std::int32_t length = Count();
                ReadItems(node, length, code == RecordCode::PrimitiveArray ? PrimitiveType() : 0, depth);
                break;
            }
            default:
                // This catches, for instance, an end mark where a member's value should stand.
                throw DamagedStream("a record is of an unexpected kind");
        }
        return id;
    }

    ObjectGraph& graph_;
    std::string_view rest_;
};

std::int32_t ObjectGraph::Value::AsInt32() const {
    Require(kind == Kind::Int32, "an integer is missing");
    return number;
}

// The allowance that Items draws on starts at one for each byte of the stream.
ObjectGraph::ObjectGraph(std::string_view bytes) : itemAllowance_(bytes.size()) { Parser(*this, bytes).ReadStream(); }

const ObjectGraph::Node& ObjectGraph::NodeOf(Value reference) const {
    const auto found = nodes_.find(reference.number);
    // The kind is checked as well as the id, since an integer or a run of nulls also has a number,
    // which could happen to match an id.
    Require(reference.kind == Value::Kind::Reference && found != nodes_.end(), "an object is missing");
    return found->second;
}

const ObjectGraph::Layout& ObjectGraph::LayoutOf(const Node& node) const {
    // Arrays and texts are marked by negative numbers, which must not be used as an index.
    Require(node.layout >= 0, "something else stands in place of an object");
    return layouts_[node.layout];
}

std::string_view ObjectGraph::ClassOf(Value object) const { return LayoutOf(NodeOf(object)).className; }

ObjectGraph::Value ObjectGraph::Member(Value object, std::string_view name) const {
    const Node& node = NodeOf(object);
    const auto& slotOf = LayoutOf(node).slotOf;
    const auto slot = slotOf.find(name);
    return slot == slotOf.end() ? Value{} : node.values[slot->second];
}

std::vector<ObjectGraph::Value> ObjectGraph::Items(Value array, std::int32_t count) {
    const Node& node = NodeOf(array);
    Require(node.layout == Node::kArray && count >= 0, "a list is malformed");
    Require(itemAllowance_-- > 0, "its lists hold more than it could");
    std::vector<Value> items;
    // `count` is in items, while the loop steps over kept values. With an object, a run of three
    // nulls and an object, a count of 2 goes 2, 1, -2 and yields just the first object. Ending
    // below zero is fine, as a run may reach past the items asked for.
    for (auto value = node.values.begin(); count > 0; ++value) {
        // This must come before the value is looked at, since the iterator may already be at the
        // end.
        Require(value != node.values.end(), "a list is longer than its array");
        Require(itemAllowance_-- > 0, "its lists hold more than it could");
        count -= value->IsNull() ? value->number : 1;
        if (!value->IsNull()) items.push_back(*value);
    }
    return items;
}
