// Object graphs in the published MS-NRBF binary format, read into plain data: classes by name, their members by name,
// strings and arrays. Nothing is instantiated from the stream; callers map the classes they know onto their records.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::nrbf {

struct Null {
    bool operator==(const Null&) const = default;
};
// Another object of the graph, by its id; strings, arrays and classes are all objects.
struct Reference {
    int32_t id = 0;
    bool operator==(const Reference&) const = default;
};
// Whole numbers of every width, characters and dates come as integers; singles and doubles as double; decimals as
// their text.
using Value = std::variant<Null, bool, int64_t, uint64_t, double, std::string, Reference>;

enum class eObjectKind { classObject, string, array };

struct Object {
    int32_t id = 0;
    eObjectKind kind = eObjectKind::classObject;
    std::string className;  // for a class object
    std::string library;    // the library the stream names for it; empty for the platform's own classes
    std::vector<std::string> memberNames;
    std::vector<Value> values;  // the members in order, or the elements of an array (a rank above 1 flattens)
    std::string text;           // for a string
};

class Graph {
public:
    const Object* Root() const { return Get(m_rootId); }
    const Object* Get(int32_t zId) const;
    // The object that a value stands for; null for a null or a primitive.
    const Object* Resolve(const Value& zValue) const;
    // The member of that name, or null when the class has none.
    const Value* Member(const Object& zObject, std::string_view zName) const;
    // A string value, inline or as a string object; nothing for null or anything else.
    std::optional<std::string> String(const Value& zValue) const;

private:
    friend class Reader;
    int32_t m_rootId = 0;
    std::map<int32_t, Object> m_objects;
};

// Nothing, with the reason in oError, when the bytes are not one whole, well-formed graph. Every length in the
// stream is checked against what is left of it, so a cut or corrupt stream cannot make the reader run away.
std::optional<Graph> ReadGraph(std::span<const uint8_t> zBytes, std::string* oError = nullptr);

namespace detail {
class Output;
}

// Writes a graph of class objects, strings and string lists. Members are added in order; an inline member is a
// value object written in place, a referenced one is written after the object that refers to it.
class GraphWriter {
public:
    class ClassObject {
    public:
        ClassObject(std::string zClassName, bool zIsSystemClass = false)
            : m_className(std::move(zClassName)), m_isSystem(zIsSystemClass) {}
        ClassObject& Bool(std::string zName, bool zValue);
        ClassObject& Int32(std::string zName, int32_t zValue);
        ClassObject& Single(std::string zName, float zValue);
        ClassObject& String(std::string zName, std::optional<std::string> zValue);
        ClassObject& Inline(std::string zName, ClassObject zValue);
        ClassObject& Referenced(std::string zName, ClassObject zValue);
        // The platform's generic list of strings, with its items, size and version.
        ClassObject& StringList(std::string zName, std::vector<std::string> zItems);

        struct Member {
            enum class eKind { boolean, int32, single, string, null, inlineObject, referencedObject, stringList };
            eKind kind = eKind::null;
            std::string name;
            bool boolean = false;
            int32_t int32 = 0;
            float single = 0.0f;
            std::string text;
            std::vector<ClassObject> object;  // the one inline or referenced object
            std::vector<std::string> list;
        };

    private:
        friend class detail::Output;
        std::string m_className;
        bool m_isSystem;
        std::vector<Member> m_members;
    };

    explicit GraphWriter(std::string zLibrary) : m_library(std::move(zLibrary)) {}
    std::vector<uint8_t> Write(const ClassObject& zRoot);

private:
    std::string m_library;
};

}  // namespace platform::nrbf
