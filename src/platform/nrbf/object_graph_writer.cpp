/*
 * Turns a tree of ClassObjects into a byte stream that starts with a header and one library and
 * ends with the end mark. The builder methods at the bottom only collect members; Write then hands
 * the tree to an Output, which does the encoding. Output keeps a queue: writing an object puts its
 * inline members in place, while referenced objects and string lists get an id at once and wait
 * their turn. The root is the first in the queue, and the loop runs until nothing is left. Ids
 * come from one counter, so the order of the calls decides the numbers in the stream.
 */
#include <cstring>
#include <deque>
#include <map>
#include <type_traits>

#include "platform/nrbf/format_codes.h"
#include "platform/nrbf/object_graph.h"

namespace platform::nrbf {

using namespace codes;

namespace {

using Member = GraphWriter::ClassObject::Member;
using Kind = Member::eKind;

// The one library of the stream; its record is written before the first class that names it.
constexpr int32_t LIBRARY_ID = 2;
// Serves both as the name in the stream and as the key under which the list's layout is
// remembered.
constexpr std::string_view STRING_LIST_CLASS =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

}  // namespace

namespace detail {

// Serves one Write. It holds pointers into the root's tree and a reference to the library name, so
// both must outlive it.
class Output {
public:
    explicit Output(const std::string& zLibrary) : m_library(zLibrary) {}

    std::vector<uint8_t> Write(const GraphWriter::ClassObject& zRoot) {
        Byte(eRecord::header);
        Int32(1);   // the root's id
        Int32(-1);  // no headers
        // The format version, 1 and 0, which the reader insists on.
        Int32(1);
        Int32(0);
        Byte(eRecord::library);
        Int32(LIBRARY_ID);
        Text(m_library);
        // This must be the first use of NextId: it returns 1, the root id already written in the
        // header.
        m_pending.push_back({&zRoot, nullptr, false, NextId()});
        while (!m_pending.empty()) {
            // Copied, because pop_front destroys the entry and the calls below add to the queue.
            const Pending next = m_pending.front();
            m_pending.pop_front();
            if (next.object) {
                ClassRecord(*next.object, next.id);
            } else if (next.isItems) {
                StringArray(next.id, *next.list);
            } else {
                StringList(next.id, *next.list);
            }
        }
        Byte(eRecord::messageEnd);
        return std::move(m_bytes);
    }

private:
    // What is referred to is written after the object that refers to it, in order.
    struct Pending {
        // Either object or list is set and the other is null; the loop in Write tests object
        // first.
        const GraphWriter::ClassObject* object;
        const std::vector<std::string>* list;
        bool isItems;  // the list's array of items, rather than the list
        int32_t id;
    };

    // Objects, strings, lists and arrays all draw from this counter, so no number is given out
    // twice.
    int32_t NextId() { return m_nextId++; }

    void Byte(uint8_t zValue) { m_bytes.push_back(zValue); }
    // Lets record, member and primitive codes be written without a cast at each call; the inner
    // call goes to the uint8_t version.
    template <class Code>
    requires std::is_enum_v<Code>
    void Byte(Code zCode) { Byte(static_cast<uint8_t>(zCode)); }
    template <class T>
    void Raw(T zValue) {
        // Writes the value's bytes as they lie in memory, which gives the format's order on a
        // little-endian machine.
        const auto* bytes = reinterpret_cast<const uint8_t*>(&zValue);
        m_bytes.insert(m_bytes.end(), bytes, bytes + sizeof(T));
    }
    void Int32(int32_t zValue) { Raw(zValue); }
    void Text(std::string_view zText) {
        // Seven bits a byte, lowest first, with the top bit set while more follow. For 300, 300 &
        // 0x7F = 44 becomes AC, then 300 >> 7 = 2 is written as 02. An empty string still writes
        // one zero byte.
        for (auto length = static_cast<uint32_t>(zText.size());; length >>= 7) {
            Byte(static_cast<uint8_t>(length & 0x7F) | (length >= 0x80 ? 0x80 : 0));
            if (length < 0x80) break;
        }
        m_bytes.insert(m_bytes.end(), zText.begin(), zText.end());
    }

    static eBinaryType TypeOf(const Member& zMember) {
        switch (zMember.kind) {
            case Kind::boolean:
            case Kind::int32:
            case Kind::single: return eBinaryType::primitive;
            case Kind::string:
            // A string without a value declares the same type as one with a value, so objects of
            // one class can share a layout whichever of them the first object had.
            case Kind::null: return eBinaryType::string;
            case Kind::inlineObject:
            case Kind::referencedObject: return eBinaryType::classType;
            case Kind::stringList: return eBinaryType::systemClass;
        }
        return eBinaryType::string;
    }

    // The first object of a class carries its layout and returns true; later ones point back to it.
    bool BeginClass(std::string_view zClassName, int32_t zId, bool zIsSystem) {
        // Layouts are found by class name alone, and a later object writes only its values.
        // Objects of one class must therefore have the same members, of the same types and in the
        // same order.
        const auto known = m_layoutIds.find(std::string(zClassName));
        if (known != m_layoutIds.end()) {
            Byte(eRecord::classWithId);
            Int32(zId);
            Int32(known->second);
            return false;
        }
        // Recorded before any value is written, so an inline object of the same class inside this
        // one already points back to it.
        m_layoutIds.emplace(zClassName, zId);
        Byte(zIsSystem ? eRecord::systemClassWithMembersAndTypes : eRecord::classWithMembersAndTypes);
        Int32(zId);
        Text(zClassName);
        return true;
    }

    // Writes the layout if this is the first object of its class, and the member values in either
    // case.
    void ClassRecord(const GraphWriter::ClassObject& zObject, int32_t zId) {
        if (BeginClass(zObject.m_className, zId, zObject.m_isSystem)) {
            Int32(static_cast<int32_t>(zObject.m_members.size()));
            // Names, type codes and type details each go in a run of their own, the order in which
            // the reader takes them.
            for (const Member& member : zObject.m_members) Text(member.name);
            for (const Member& member : zObject.m_members) Byte(TypeOf(member));
            for (const Member& member : zObject.m_members) {
                switch (TypeOf(member)) {
                    case eBinaryType::primitive:
                        Byte(member.kind == Kind::boolean ? ePrimitive::boolean
                             : member.kind == Kind::int32 ? ePrimitive::int32
                                                          : ePrimitive::single);
                        break;
                    case eBinaryType::classType:
                        Text(member.object[0].m_className);
                        Int32(LIBRARY_ID);
                        break;
                    case eBinaryType::systemClass: Text(STRING_LIST_CLASS); break;
                    default: break;
                }
            }
            // Comes after the type details, and only for classes that are not the platform's own.
            if (!zObject.m_isSystem) Int32(LIBRARY_ID);
        }
        for (const Member& member : zObject.m_members) Value(member);
    }

    // Booleans, integers and singles go bare, since the layout gives their type; every other kind
    // starts with a record code.
    void Value(const Member& zMember) {
        switch (zMember.kind) {
            case Kind::boolean: return Byte(zMember.boolean ? 1 : 0);
            case Kind::int32: return Int32(zMember.int32);
            case Kind::single: return Raw(zMember.single);
            case Kind::null: return Byte(eRecord::objectNull);
            case Kind::string:
                Byte(eRecord::objectString);
                Int32(NextId());
                return Text(zMember.text);
            // Written here and now through ClassRecord, with its own members nested in turn. If
            // the counter stands at 3, the object gets id -3 and the next one drawn is 4.
            case Kind::inlineObject: return ClassRecord(zMember.object[0], -NextId());  // value objects go negative
            case Kind::referencedObject: return Reference({&zMember.object[0], nullptr, false, NextId()});
            case Kind::stringList: return Reference({nullptr, &zMember.list, false, NextId()});
        }
    }

    // The id is drawn when the target is queued, so the reference can name an object whose record
    // comes later.
    void Reference(Pending zTarget) {
        m_pending.push_back(zTarget);
        Byte(eRecord::memberReference);
        Int32(zTarget.id);
    }

    // The platform's generic list: its items array, its size, and its version, which counts each added item.
    void StringList(int32_t zId, const std::vector<std::string>& zItems) {
        if (BeginClass(STRING_LIST_CLASS, zId, true)) {
            Int32(3);
            Text("_items");
            Text("_size");
            Text("_version");
            // Three type codes, then details for the two integers only; a string array has none.
            Byte(eBinaryType::stringArray);
            Byte(eBinaryType::primitive);
            Byte(eBinaryType::primitive);
            Byte(ePrimitive::int32);
            Byte(ePrimitive::int32);
        }
        // The values follow the order of the names above: the items by reference, then size and
        // version as bare integers. A list of two strings writes 2 and 2.
        Reference({nullptr, &zItems, true, NextId()});
        Int32(static_cast<int32_t>(zItems.size()));
        Int32(static_cast<int32_t>(zItems.size()));
    }

    void StringArray(int32_t zId, const std::vector<std::string>& zItems) {
        Byte(eRecord::arraySingleString);
        Int32(zId);
        Int32(static_cast<int32_t>(zItems.size()));
        // Each item becomes a string record with an id of its own, so equal strings are written
        // again rather than shared. An empty list writes length 0 and no records.
        for (const std::string& item : zItems) {
            Byte(eRecord::objectString);
            Int32(NextId());
            Text(item);
        }
    }

    const std::string& m_library;
    std::vector<uint8_t> m_bytes;
    int32_t m_nextId = 1;
    std::deque<Pending> m_pending;
    // Class name to the id of the first object written with it; that id is negative if the object
    // was inline.
    std::map<std::string, int32_t, std::less<>> m_layoutIds;
};

}  // namespace detail

namespace {

// The common start of the builder methods; each then fills the one field that its kind uses.
Member Named(std::string zName, Kind zKind) {
    Member member;
    member.name = std::move(zName);
    member.kind = zKind;
    return member;
}

}  // namespace

using ClassObject = GraphWriter::ClassObject;

ClassObject& ClassObject::Bool(std::string zName, bool zValue) {
    m_members.push_back(Named(std::move(zName), Kind::boolean));
    m_members.back().boolean = zValue;
    return *this;
}

ClassObject& ClassObject::Int32(std::string zName, int32_t zValue) {
    m_members.push_back(Named(std::move(zName), Kind::int32));
    m_members.back().int32 = zValue;
    return *this;
}

ClassObject& ClassObject::Single(std::string zName, float zValue) {
    m_members.push_back(Named(std::move(zName), Kind::single));
    m_members.back().single = zValue;
    return *this;
}

ClassObject& ClassObject::String(std::string zName, std::optional<std::string> zValue) {
    // Only a missing value becomes null; an empty string is still written as a string.
    m_members.push_back(Named(std::move(zName), zValue ? Kind::string : Kind::null));
    m_members.back().text = zValue.value_or("");
    return *this;
}

ClassObject& ClassObject::Inline(std::string zName, ClassObject zValue) {
    m_members.push_back(Named(std::move(zName), Kind::inlineObject));
    // Member is declared inside ClassObject, where that type is still incomplete, so it holds its
    // object in a vector of one element.
    m_members.back().object.push_back(std::move(zValue));
    return *this;
}

// Takes its own copy of the object, so adding the same one under two names writes two objects with
// separate ids.
ClassObject& ClassObject::Referenced(std::string zName, ClassObject zValue) {
    m_members.push_back(Named(std::move(zName), Kind::referencedObject));
    m_members.back().object.push_back(std::move(zValue));
    return *this;
}

ClassObject& ClassObject::StringList(std::string zName, std::vector<std::string> zItems) {
    m_members.push_back(Named(std::move(zName), Kind::stringList));
    m_members.back().list = std::move(zItems);
    return *this;
}

// A new Output for each call starts again at id 1 with no known layouts, so one writer can write
// several graphs.
std::vector<uint8_t> GraphWriter::Write(const ClassObject& zRoot) { return detail::Output(m_library).Write(zRoot); }

}  // namespace platform::nrbf
