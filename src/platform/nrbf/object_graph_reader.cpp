/*
 * Turns a byte stream into a Graph in one forward pass, with no step back to an earlier byte. Read
 * checks the header and takes records until the end mark; ReadRecord picks the handler for each,
 * and classes and arrays come back to it through ReadValueRecord for their members and elements.
 * On the way the reader fills its tables of libraries and class layouts, which later records look
 * up by id, so a definition has to come before its use. References may point forward and are
 * checked once the stream has ended. Any Fail unwinds the whole recursion to ReadGraph, which
 * turns it into an empty result with a reason.
 */
#include <cstring>

#include <fmt/format.h>

#include "platform/nrbf/format_codes.h"
#include "platform/nrbf/object_graph.h"

namespace platform::nrbf {

using namespace codes;

namespace {

// Limits that no real configuration comes near; they keep a hostile stream from costing memory or stack.
constexpr int MAX_DEPTH = 64;
// 1,048,576, the limit for a single count and for the product of an array's dimensions, not for
// the graph as a whole.
constexpr uint64_t MAX_ELEMENTS = 1 << 20;
constexpr int MAX_RANK = 32;

// Thrown by Reader::Fail and caught in ReadGraph, so callers of the public function do not meet
// it.
struct Failure {
    std::string reason;
};

// What one class record says about its members, kept so that later objects of the class can be
// read without repeating it. When types are given, types and primitives run parallel to
// memberNames, index by index.
struct ClassLayout {
    std::string name;
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<eBinaryType> types;  // empty when the stream gave none
    // Means something only where the type is primitive or primitiveArray; the other places hold
    // null to keep the indexes aligned.
    std::vector<ePrimitive> primitives;
};

}  // namespace

// Good for one Read: the offset only moves forward and the finished graph is moved out.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> zBytes) : m_bytes(zBytes) {}

    // Handles the records at the top level, whose values are dropped because the objects have
    // already been stored in the graph by id.
    Graph Read() {
        if (Byte() != static_cast<uint8_t>(eRecord::header)) Fail("the stream does not start with a header");
        m_graph.m_rootId = Int32();
        Int32();  // the header id
        if (Int32() != 1 || Int32() != 0) Fail("unknown format version");
        for (;;) {
            const auto record = static_cast<eRecord>(Byte());
            if (record == eRecord::messageEnd) break;
            // Depth 0 is the top level; ReadValueRecord adds one for each level of nesting.
            ReadRecord(record, 0);
        }
        if (!m_graph.Root()) Fail("the root object is missing");
        // This check has to wait for the end mark, because a reference may name an object that
        // comes later in the stream. After it, each Reference in a returned graph resolves to an
        // object.
        for (const auto& [id, object] : m_graph.m_objects) {
            for (const Value& value : object.values) {
                if (const auto* reference = std::get_if<Reference>(&value); reference && !m_graph.Get(reference->id)) {
                    Fail(fmt::format("object {} refers to a missing object {}", id, reference->id));
                }
            }
        }
        // A member is not moved on return by itself, so without the explicit move the whole graph
        // would be copied.
        return std::move(m_graph);
    }

private:
    [[noreturn]] static void Fail(std::string zReason) { throw Failure{std::move(zReason)}; }

    // The one place where bytes are consumed, so the one bounds check covers every read.
    std::span<const uint8_t> Take(size_t zCount) {
        // m_offset never passes the size, so the subtraction cannot wrap; adding zCount to the
        // offset instead could overflow for a huge count.
        if (zCount > m_bytes.size() - m_offset) Fail("the stream is cut short");
        const auto taken = m_bytes.subspan(m_offset, zCount);
        m_offset += zCount;
        return taken;
    }
    size_t Left() const { return m_bytes.size() - m_offset; }

    template <class T>
    T Raw() {
        T value;
        // Copying avoids a misaligned read, since values sit at any offset in the stream.
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));  // the format is little-endian, as are we
        return value;
    }
    uint8_t Byte() { return Raw<uint8_t>(); }
    int32_t Int32() { return Raw<int32_t>(); }

    // For lengths, where a negative number must not reach a cast to an unsigned type and turn into
    // a huge one.
    int32_t Count() {
        const int32_t count = Int32();
        if (count < 0 || static_cast<uint64_t>(count) > MAX_ELEMENTS) Fail(fmt::format("a count of {}", count));
        return count;
    }

    // The length comes first, seven bits a byte with the lowest first, and a set top bit says that
    // another byte follows. The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
    std::string Text() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts of 0, 7, 14, 21 and 28 allow five bytes; a sixth would shift past the width
            // of the 32-bit length.
            if (shift > 28) Fail("a string length that never ends");
            const uint8_t part = Byte();
            length |= static_cast<uint32_t>(part & 0x7F) << shift;
            if (!(part & 0x80)) break;
        }
        // Take refuses a length beyond the end of the stream before the string allocates anything.
        const auto bytes = Take(length);
        return std::string(bytes.begin(), bytes.end());
    }

    // Reads a bare value with no record code before it; the type comes from the class layout, the
    // array header or the byte just read.
    Value Primitive(ePrimitive zType) {
        switch (zType) {
            case ePrimitive::boolean: return Byte() != 0;
            // The explicit int64_t picks the variant's alternative; a plain uint8_t would fit the
            // signed and the unsigned one equally well.
            case ePrimitive::byte: return int64_t{Byte()};
            case ePrimitive::sbyte: return int64_t{Raw<int8_t>()};
            case ePrimitive::int16: return int64_t{Raw<int16_t>()};
            case ePrimitive::uint16: return int64_t{Raw<uint16_t>()};
            case ePrimitive::int32: return int64_t{Raw<int32_t>()};
            case ePrimitive::uint32: return int64_t{Raw<uint32_t>()};
            case ePrimitive::int64:
            case ePrimitive::timeSpan:
            // Times and dates stay as the raw 64 bits, with no unit or time zone applied.
            case ePrimitive::dateTime: return Raw<int64_t>();
            case ePrimitive::uint64: return Raw<uint64_t>();
            case ePrimitive::single: return double{Raw<float>()};
            case ePrimitive::doubleFloat: return Raw<double>();
            case ePrimitive::decimal:
            case ePrimitive::string: return Text();
            case ePrimitive::character: return Character();
            // Takes no bytes from the stream.
            case ePrimitive::null: return Null{};
        }
        Fail(fmt::format("unknown primitive type {}", static_cast<int>(zType)));
    }

    // One UTF-8 character, as its code point.
    Value Character() {
        // The first byte tells how many follow, and each of those adds six bits. For E2 82 AC,
        // extra is 2 and the mask 0x3F >> 2 = 0x0F leaves 2; then 2 << 6 | 0x02 = 130, and 130 <<
        // 6 | 0x2C = 8364, which is U+20AC.
        const uint8_t first = Byte();
        const int extra = first < 0x80 ? 0 : first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : 1;
        int64_t code = extra == 0 ? first : first & (0x3F >> extra);
        for (int i = 0; i < extra; ++i) code = code << 6 | (Byte() & 0x3F);
        return code;
    }

    ePrimitive PrimitiveType() {
        const auto type = static_cast<ePrimitive>(Byte());
        // 4 lies inside the range but has no enumerator, so it needs its own test.
        if (type < ePrimitive::boolean || type > ePrimitive::string || static_cast<int>(type) == 4) {
            Fail(fmt::format("unknown primitive type {}", static_cast<int>(type)));
        }
        return type;
    }

    // Registers an object under its id and refuses a second one with the same id. The reference
    // stays valid while more objects are added, because std::map does not move its nodes.
    Object& NewObject(int32_t zId, eObjectKind zKind) {
        auto [place, isNew] = m_graph.m_objects.try_emplace(zId);
        if (!isNew) Fail(fmt::format("object {} appears twice", zId));
        place->second.id = zId;
        place->second.kind = zKind;
        return place->second;
    }

    std::string LibraryName(int32_t zId) {
        const auto found = m_libraries.find(zId);
        if (found == m_libraries.end()) Fail(fmt::format("unknown library {}", zId));
        return found->second;
    }

    // Reads a record where a value may stand: in a member, an array, or at the top level.
    // Returns how many values it stands for (a null run stands for many), and the value.
    std::pair<int64_t, Value> ReadRecord(eRecord zRecord, int zDepth) {
        // Classes and arrays recurse through here, so this bounds the stack: depth 64 still
        // passes, 65 fails.
        if (zDepth > MAX_DEPTH) Fail("objects nested too deep");
        switch (zRecord) {
            case eRecord::library: {
                // The id is read in a statement of its own because an assignment evaluates its
                // right side first; folded into the line below, Text would run before Int32 and
                // take the wrong bytes. The string record below needs the same order.
                const int32_t id = Int32();
                m_libraries[id] = Text();
                // A count of 0 says that this record is no value, and ReadValueRecord then goes on
                // to the next one.
                return {0, Null{}};
            }
            case eRecord::classWithId:
            case eRecord::systemClassWithMembers:
            case eRecord::classWithMembers:
            case eRecord::systemClassWithMembersAndTypes:
            case eRecord::classWithMembersAndTypes: return {1, ClassRecord(zRecord, zDepth)};
            case eRecord::objectString: {
                const int32_t id = Int32();
                NewObject(id, eObjectKind::string).text = Text();
                return {1, Reference{id}};
            }
            case eRecord::binaryArray: return {1, BinaryArray(zDepth)};
            case eRecord::arraySinglePrimitive: {
                Object& array = NewObject(Int32(), eObjectKind::array);
                const int32_t length = Count();
                const ePrimitive type = PrimitiveType();
                // Stops an overstated length before any element is stored.
                if (static_cast<size_t>(length) > Left()) Fail("an array longer than the stream");
                // Primitives add no objects to the graph, so the array can be filled in place.
                for (int32_t i = 0; i < length; ++i) array.values.push_back(Primitive(type));
                return {1, Reference{array.id}};
            }
            case eRecord::arraySingleObject:
            case eRecord::arraySingleString: {
                const int32_t id = Int32();
                NewObject(id, eObjectKind::array);
                ReadElements(id, Count(), zDepth);
                return {1, Reference{id}};
            }
            case eRecord::memberPrimitiveTyped: return {1, Primitive(PrimitiveType())};
            // The target may not have been read yet; Read checks it at the end.
            case eRecord::memberReference: return {1, Reference{Int32()}};
            case eRecord::objectNull: return {1, Null{}};
            case eRecord::objectNullMultiple256: return {Byte(), Null{}};
            case eRecord::objectNullMultiple: return {Count(), Null{}};
            case eRecord::header:
            case eRecord::messageEnd: break;
        }
        // Reached for a second header and for any byte without an enumerator.
        Fail(fmt::format("unexpected record type {}", static_cast<int>(zRecord)));
    }

    // Reads the object's id, then its layout, new or looked up, then one value for each member
    // name.
    Value ClassRecord(eRecord zRecord, int zDepth) {
        const int32_t id = Int32();
        ClassLayout layout;
        if (zRecord == eRecord::classWithId) {
            // The second number is the id of the object that first carried the layout, not an id
            // of the class itself.
            const auto found = m_layouts.find(Int32());
            if (found == m_layouts.end()) Fail(fmt::format("object {} uses an unknown class", id));
            layout = found->second;
        } else {
            layout.name = Text();
            const int32_t count = Count();
            // Each name takes at least its length byte, so a count above the bytes left cannot be
            // true.
            if (static_cast<size_t>(count) > Left()) Fail("more members than the stream holds");
            for (int32_t i = 0; i < count; ++i) layout.memberNames.push_back(Text());
            const bool hasTypes =
                zRecord == eRecord::systemClassWithMembersAndTypes || zRecord == eRecord::classWithMembersAndTypes;
            if (hasTypes) ReadMemberTypes(layout);
            if (zRecord == eRecord::classWithMembers || zRecord == eRecord::classWithMembersAndTypes) {
                // The library id follows the type information in the stream. System classes have
                // none, so their library stays empty.
                layout.library = LibraryName(Int32());
            }
            // Stored before the members are read, so that a nested object of the same class can
            // already refer to this layout.
            m_layouts[id] = layout;
        }

        Object& created = NewObject(id, eObjectKind::classObject);
        created.className = layout.name;
        created.library = layout.library;
        created.memberNames = layout.memberNames;
        std::vector<Value> values;
        // Members still to be filled from a null run. With a run of 3, the member that meets it
        // takes one null, nullsLeft becomes 2, and the next two members take theirs without
        // reading a byte.
        int64_t nullsLeft = 0;
        for (size_t i = 0; i < layout.memberNames.size(); ++i) {
            if (nullsLeft > 0) {
                --nullsLeft;
                values.emplace_back(Null{});
            } else if (!layout.types.empty() && layout.types[i] == eBinaryType::primitive) {
                // Only members declared primitive stand bare in the stream. All others, and every
                // member when the layout has no types, begin with a record code.
                values.push_back(Primitive(layout.primitives[i]));
            } else {
                auto [count, value] = ReadValueRecord(zDepth);
                nullsLeft = count - 1;
                values.push_back(std::move(value));
            }
        }
        if (nullsLeft > 0) Fail("a run of nulls past the last member");
        created.values = std::move(values);  // map nodes stay put while the members add objects
        return Reference{id};
    }

    // The stream holds all the type bytes first and then the extra details of those types that
    // have any, hence the two loops.
    void ReadMemberTypes(ClassLayout& oLayout) {
        const size_t count = oLayout.memberNames.size();
        for (size_t i = 0; i < count; ++i) {
            const auto type = static_cast<eBinaryType>(Byte());
            if (type > eBinaryType::primitiveArray) Fail(fmt::format("unknown member type {}", static_cast<int>(type)));
            oLayout.types.push_back(type);
        }
        oLayout.primitives.assign(count, ePrimitive::null);
        for (size_t i = 0; i < count; ++i) {
            switch (oLayout.types[i]) {
                case eBinaryType::primitive:
                case eBinaryType::primitiveArray: oLayout.primitives[i] = PrimitiveType(); break;
                // The class names and the library id are not kept, but they must be consumed or
                // the next read would start in the middle of them.
                case eBinaryType::systemClass: Text(); break;
                case eBinaryType::classType:
                    Text();
                    Int32();
                    break;
                default: break;
            }
        }
    }

    // A value that must be a record: not a library, which may come before it.
    std::pair<int64_t, Value> ReadValueRecord(int zDepth) {
        for (;;) {
            const auto record = static_cast<eRecord>(Byte());
            if (record == eRecord::messageEnd || record == eRecord::header) Fail("a member value is missing");
            auto result = ReadRecord(record, zDepth + 1);
            if (record != eRecord::library) return result;
        }
    }

    // Fills an array that the caller has already registered under zArrayId. Length 0 reads
    // nothing.
    void ReadElements(int32_t zArrayId, int64_t zLength, int zDepth) {
        std::vector<Value> elements;
        while (static_cast<int64_t>(elements.size()) < zLength) {
            auto [count, value] = ReadValueRecord(zDepth);
            // Tested before anything is added: with length 5 and 3 elements stored, a run of 3 is
            // refused because only 2 places are left.
            if (count > zLength - static_cast<int64_t>(elements.size())) Fail("a run of nulls past the array's end");
            for (int64_t i = 0; i < count; ++i) elements.push_back(value);
        }
        m_graph.m_objects.at(zArrayId).values = std::move(elements);
    }

    // Reads the general array record: id, shape, rank, lengths, perhaps lower bounds, element
    // type, then the elements as one flat list.
    Value BinaryArray(int zDepth) {
        const int32_t id = Int32();
        const uint8_t shape = Byte();
        if (shape > 5) Fail(fmt::format("unknown array shape {}", shape));
        const int32_t rank = Int32();
        if (rank < 1 || rank > MAX_RANK) Fail(fmt::format("an array of rank {}", rank));
        uint64_t length = 1;
        for (int32_t i = 0; i < rank; ++i) {
            // The limit is tested after each factor, so the product stays within 2^40 and cannot
            // overflow. Lengths 3 and 4 give 12 elements; a length of 0 gives an empty array.
            length *= static_cast<uint64_t>(Count());
            if (length > MAX_ELEMENTS) Fail("an array too large");
        }
        if (shape >= 3) {
            for (int32_t i = 0; i < rank; ++i) Int32();  // lower bounds, which a flat list does not need
        }
        // The element type is laid out like that of a single class member, so a layout with one
        // unnamed member lets ReadMemberTypes read it.
        ClassLayout element;
        element.memberNames.resize(1);
        ReadMemberTypes(element);
        NewObject(id, eObjectKind::array);
        if (element.types[0] == eBinaryType::primitive) {
            if (length > Left()) Fail("an array longer than the stream");
            std::vector<Value> values;
            for (uint64_t i = 0; i < length; ++i) values.push_back(Primitive(element.primitives[0]));
            m_graph.m_objects.at(id).values = std::move(values);
        } else {
            ReadElements(id, static_cast<int64_t>(length), zDepth);
        }
        return Reference{id};
    }

    std::span<const uint8_t> m_bytes;
    // The next unread byte; at most m_bytes.size().
    size_t m_offset = 0;
    Graph m_graph;
    std::map<int32_t, std::string> m_libraries;
    // Keyed by the id of the object whose record carried the layout.
    std::map<int32_t, ClassLayout> m_layouts;
};

// oError is written only on failure. Only Failure is caught, so an exception such as
// std::bad_alloc still reaches the caller.
std::optional<Graph> ReadGraph(std::span<const uint8_t> zBytes, std::string* oError) {
    try {
        return Reader(zBytes).Read();
    } catch (const Failure& failure) {
        if (oError) *oError = failure.reason;
        return std::nullopt;
    }
}

// The pointer leads into the graph's own map, so it must not outlive the graph.
const Object* Graph::Get(int32_t zId) const {
    const auto found = m_objects.find(zId);
    return found == m_objects.end() ? nullptr : &found->second;
}

const Object* Graph::Resolve(const Value& zValue) const {
    const auto* reference = std::get_if<Reference>(&zValue);
    return reference ? Get(reference->id) : nullptr;
}

const Value* Graph::Member(const Object& zObject, std::string_view zName) const {
    // Names and values are matched by position. An array has values but no names, so it yields
    // null; if a name occurs twice, the first one wins.
    for (size_t i = 0; i < zObject.memberNames.size() && i < zObject.values.size(); ++i) {
        if (zObject.memberNames[i] == zName) return &zObject.values[i];
    }
    return nullptr;
}

std::optional<std::string> Graph::String(const Value& zValue) const {
    // Decimals are held as std::string too, so their text is also returned here.
    if (const auto* text = std::get_if<std::string>(&zValue)) return *text;
    const Object* object = Resolve(zValue);
    return object && object->kind == eObjectKind::string ? std::optional(object->text) : std::nullopt;
}

}  // namespace platform::nrbf
