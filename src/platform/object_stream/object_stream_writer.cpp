/*
 * Builds a binary object stream in one string, record by record. The constructor writes the header
 * and the library record; callers then reserve ids with NewIds, pass them to WriteObject and
 * WriteArray, and call Finish last. Records refer to one another by id alone, so a reference can
 * precede the record it names.
 */
#include <array>
#include <utility>

#include "platform/object_stream.h"
#include "platform/object_stream/codes.h"

namespace {

using Kind = StreamClass::Kind;

constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaders = -1;

// The table is indexed by the enumerator's value, so its order must follow that of Kind, and a new
// Kind needs an entry here.
TypeCode CodeOf(Kind kind) {
    constexpr std::array kCodes{TypeCode::Primitive, TypeCode::PrimitiveArray, TypeCode::SystemClass,
                                TypeCode::LibraryClass};
    return kCodes[static_cast<std::size_t>(kind)];
}

}  // namespace

ObjectStreamWriter::ObjectStreamWriter(std::string_view libraryName) : nextId_(kLibraryId + 1) {
    WriteByte(RecordCode::Header);
    for (const std::int32_t field : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) WriteInt(field);
    WriteByte(RecordCode::Library);
    WriteInt(kLibraryId);
    WriteText(libraryName);
}

// Reserves a run of consecutive ids and answers the first: with nextId_ at 3, NewIds(4) gives 3
// and leaves 7.
std::int32_t ObjectStreamWriter::NewIds(std::size_t count) {
    return std::exchange(nextId_, nextId_ + static_cast<std::int32_t>(count));
}

void ObjectStreamWriter::WriteObject(std::int32_t id, const StreamClass& type,
                                     std::initializer_list<std::int32_t> values) {
    // Classes are known by address: an equal copy would be described again, and a type must stay
    // alive and in place while the writer is in use.
    const auto [first, isFirst] = described_.try_emplace(&type, id);
    if (isFirst) {
        WriteByte(type.kind == Kind::SystemClass ? RecordCode::ObjectOfSystemClass : RecordCode::ObjectOfLibraryClass);
        WriteInt(id);
        Describe(type);
    } else {
        WriteByte(RecordCode::ObjectOfKnownClass);
        WriteInt(id);
        WriteInt(first->second);
    }

    // Values pair with members by position, and nothing checks that there are no more of them than
    // members. For any kind but Int32 the value is an id.
    auto member = type.members.begin();
    for (const std::int32_t value : values) {
        if (member++->kind == Kind::Int32) {
            WriteInt(value);
        } else {
            WriteReference(value);
        }
    }
}

// The items must hold consecutive ids, as NewIds reserves them: firstItem 5 and count 3 refer to
// 5, 6 and 7.
void ObjectStreamWriter::WriteArray(std::int32_t id, const StreamClass& itemType, std::int32_t firstItem,
                                    std::int32_t count) {
    WriteByte(RecordCode::Array);
    WriteInt(id);
    WriteByte(kPlainArrayCode);
    WriteInt(1);  // Dimensions.
    WriteInt(count);
    WriteByte(CodeOf(itemType.kind));
    WriteTypeDetails(itemType.kind, itemType.name);
    for (std::int32_t i = 0; i < count; ++i) WriteReference(firstItem + i);
}

void ObjectStreamWriter::WriteArray(std::int32_t id, std::span<const std::int32_t> items) {
    WriteByte(RecordCode::PrimitiveArray);
    WriteInt(id);
    WriteInt(static_cast<std::int32_t>(items.size()));
    WriteByte(kInt32Code);
    for (const std::int32_t item : items) WriteInt(item);
}

std::string ObjectStreamWriter::Finish() {
    WriteByte(RecordCode::End);
    // The buffer is moved out, so the writer is spent after this.
    return std::move(bytes_);
}

void ObjectStreamWriter::Describe(const StreamClass& type) {
    WriteText(type.name);
    WriteInt(static_cast<std::int32_t>(type.members.size()));
    // Names, kinds and details each form a block of their own; a single merged loop would
    // interleave them.
    for (const auto& member : type.members) WriteText(member.name);
    for (const auto& member : type.members) WriteByte(CodeOf(member.kind));
    for (const auto& member : type.members) WriteTypeDetails(member.kind, member.className);
    if (type.kind == Kind::LibraryClass) WriteInt(kLibraryId);
}

void ObjectStreamWriter::WriteTypeDetails(Kind kind, std::string_view className) {
    if (kind == Kind::Int32 || kind == Kind::Int32Array) return WriteByte(kInt32Code);
    WriteText(className);
    if (kind == Kind::LibraryClass) WriteInt(kLibraryId);
}

void ObjectStreamWriter::WriteReference(std::int32_t id) {
    WriteByte(RecordCode::Reference);
    WriteInt(id);
}

void ObjectStreamWriter::WriteInt(std::int32_t value) {
    // Lowest byte first: 258 goes out as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) WriteByte(static_cast<std::uint32_t>(value) >> shift);
}

// The length goes seven bits at a time, lowest first; the eighth bit says that more follow.
void ObjectStreamWriter::WriteText(std::string_view text) {
    std::size_t length = text.size();
    // A text of 300 bytes gets the length bytes 0xAC, 0x02; an empty one gets a single zero.
    for (; length >= 0x80; length >>= 7) WriteByte(length | 0x80);
    WriteByte(length);
    bytes_ += text;
}
