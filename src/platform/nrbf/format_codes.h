// The codes of the binary object format that both the reader and the writer speak: record kinds, member types and
// primitive types, each one byte in the stream.
#pragma once

#include <cstdint>

namespace platform::nrbf::codes {

enum class eRecord : uint8_t {
    header = 0,
    classWithId = 1,
    systemClassWithMembers = 2,
    classWithMembers = 3,
    systemClassWithMembersAndTypes = 4,
    classWithMembersAndTypes = 5,
    objectString = 6,
    binaryArray = 7,
    memberPrimitiveTyped = 8,
    memberReference = 9,
    objectNull = 10,
    messageEnd = 11,
    library = 12,
    objectNullMultiple256 = 13,
    objectNullMultiple = 14,
    arraySinglePrimitive = 15,
    arraySingleObject = 16,
    arraySingleString = 17,
};

enum class eBinaryType : uint8_t {
    primitive = 0,
    string = 1,
    object = 2,
    systemClass = 3,
    classType = 4,
    objectArray = 5,
    stringArray = 6,
    primitiveArray = 7,
};

enum class ePrimitive : uint8_t {
    boolean = 1,
    byte = 2,
    character = 3,
    decimal = 5,
    doubleFloat = 6,
    int16 = 7,
    int32 = 8,
    int64 = 9,
    sbyte = 10,
    single = 11,
    timeSpan = 12,
    dateTime = 13,
    uint16 = 14,
    uint32 = 15,
    uint64 = 16,
    null = 17,
    string = 18,
};

}  // namespace platform::nrbf::codes
