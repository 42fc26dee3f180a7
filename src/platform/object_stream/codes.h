#pragma once

#include <cstdint>

/// The byte that opens each record.
enum class RecordCode : std::uint8_t {
    Header = 0,
    ObjectOfKnownClass = 1,
    /// These two leave out the members' types, and so every value stands in a record of its own.
    UntypedObjectOfSystemClass = 2,
    UntypedObjectOfLibraryClass = 3,
    ObjectOfSystemClass = 4,
    ObjectOfLibraryClass = 5,
    Text = 6,
    Array = 7,
    BoxedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    TextArray = 17,
};

/// What kind of thing a member or an array's item is.
enum class TypeCode : std::uint8_t {
    Primitive = 0,
    Text = 1,
    Object = 2,
    SystemClass = 3,
    LibraryClass = 4,
    ObjectArray = 5,
    TextArray = 6,
    PrimitiveArray = 7,
};

inline constexpr std::uint8_t kInt32Code = 8;
/// The shape of an array with one dimension, counted from 0.
inline constexpr std::uint8_t kPlainArrayCode = 0;
inline constexpr std::int32_t kMajorVersion = 1, kMinorVersion = 0;
