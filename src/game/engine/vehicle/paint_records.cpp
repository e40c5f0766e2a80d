/*
 * Converts paint and decal configurations between the record structs and object-graph bytes. For
 * reading, ReadRoot parses the bytes into a graph, and a Fields object wraps each class object,
 * checks its class name and copies members out by name. Failures at any depth are thrown as
 * Mismatch, which ReadRoot turns into an empty result with a reason. For writing, the Write
 * functions build class objects from the innermost outwards and hand the root to GraphWriter.
 * Reader and writer must spell each member alike, since a misspelt name reads as absent and
 * silently leaves the default.
 */
#include "game/engine/vehicle/paint_records.h"

#include <fmt/format.h>

#include "platform/nrbf/object_graph.h"

namespace Tessarine::Game::KVEngine {
namespace {

using namespace platform::nrbf;
using R = rcVehicleShaderConfigRecords;

// The plus sign is how .NET names a nested class, so "Col" becomes "rcVehicleShaderConfig+Col" in
// a file. Fields compares against this full name and ClassName writes it.
constexpr std::string_view PREFIX = "rcVehicleShaderConfig+";
// Used by the two writers alone; Fields never compares it.
constexpr std::string_view LIBRARY = "Korvane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Carries the reason out of nested reads. Only ReadRoot catches it, so Fields and the Read
// functions here must run inside a ReadRoot fill.
struct Mismatch {
    std::string reason;
};

// Reads the members of one object by name; an absent member keeps its default, a member of the wrong kind fails.
class Fields {
public:
    // Checks the object before any member is read, so an object of another class fails at once
    // instead of yielding a record full of defaults.
    Fields(const Graph& zGraph, const Object& zObject, std::string_view zClass) : m_graph(zGraph), m_object(zObject) {
        if (zObject.kind != eObjectKind::classObject || zObject.className != fmt::format("{}{}", PREFIX, zClass)) {
            throw Mismatch{fmt::format("expected {}{}, found {}", PREFIX, zClass, zObject.className)};
        }
    }

    void Read(std::string_view zName, float& oValue) const {
        // The graph holds floating-point values as double, so the value is narrowed here to the
        // record's float.
        if (const Value* value = Find(zName)) oValue = static_cast<float>(As<double>(*value, zName));
    }
    void Read(std::string_view zName, int& oValue) const {
        if (const Value* value = Find(zName)) oValue = static_cast<int>(As<int64_t>(*value, zName));
    }
    void Read(std::string_view zName, bool& oValue) const {
        if (const Value* value = Find(zName)) oValue = As<bool>(*value, zName);
    }
    // Absent and null differ here: an absent member leaves oValue alone, a null clears it, and a
    // value that is not a string fails.
    void Read(std::string_view zName, std::optional<std::string>& oValue) const {
        const Value* value = Find(zName);
        if (!value) return;
        if (std::holds_alternative<Null>(*value)) return oValue.reset();
        oValue = m_graph.String(*value);
        if (!oValue) throw Mismatch{fmt::format("{} is not a string", zName)};
    }
    // A nested object; zRead fills oValue from it.
    template <class T, class Reader>
    void Read(std::string_view zName, T& oValue, const Reader& zRead) const {
        const Value* value = Find(zName);
        // Null counts as absent for a nested object, so the record keeps its defaults; a null
        // colour, for instance, stays 0, 0, 0.
        if (!value || std::holds_alternative<Null>(*value)) return;
        const Object* object = m_graph.Resolve(*value);
        if (!object) throw Mismatch{fmt::format("{} is not an object", zName)};
        zRead(m_graph, *object, oValue);
    }
    // A .NET string list is stored as an object with a backing array, _items, and the number of
    // entries in use, _size. The array may have spare room: with _size 2 and four items, only the
    // first two are read. A null or absent list leaves oValue unchanged.
    void ReadStrings(std::string_view zName, std::vector<std::string>& oValue) const {
        const Value* value = Find(zName);
        if (!value || std::holds_alternative<Null>(*value)) return;
        const Object* list = m_graph.Resolve(*value);
        const Value* items = list ? m_graph.Member(*list, "_items") : nullptr;
        const Value* size = list ? m_graph.Member(*list, "_size") : nullptr;
        const Object* array = items ? m_graph.Resolve(*items) : nullptr;
        // Each lookup above passes a null on to the next, so this one test covers a missing list,
        // member or array.
        if (!array || !size) throw Mismatch{fmt::format("{} is not a list of strings", zName)};
        const int64_t count = As<int64_t>(*size, "_size");
        // The loop below indexes the array up to count, so a negative count or one beyond the
        // stored items must fail first.
        if (count < 0 || count > std::ssize(array->values)) throw Mismatch{"a list larger than its items"};
        oValue.clear();
        // An entry that yields no string becomes an empty one, so the entries after it keep their
        // positions.
        for (int64_t i = 0; i < count; ++i) oValue.push_back(m_graph.String(array->values[i]).value_or(""));
    }

private:
    const Value* Find(std::string_view zName) const { return m_graph.Member(m_object, zName); }
    template <class T>
    static T As(const Value& zValue, std::string_view zName) {
        // Matches the held type exactly and converts nothing: an integer stored under a float
        // member's name is a mismatch, even if its value would fit.
        if (const T* held = std::get_if<T>(&zValue)) return *held;
        throw Mismatch{fmt::format("{} has the wrong type", zName)};
    }

    // Both are references, so a Fields object must not outlive the graph. Here each one is a local
    // inside a read, while ReadRoot still holds the graph.
    const Graph& m_graph;
    const Object& m_object;
};

// Has the parameters that the nested Read expects of its reader, so it can be passed by name, as
// can ReadArea and ReadDecalArea.
void ReadCol(const Graph& zGraph, const Object& zObject, R::Col& oValue) {
    const Fields fields(zGraph, zObject, "Col");
    fields.Read("r", oValue.r);
    fields.Read("g", oValue.g);
    fields.Read("b", oValue.b);
}

// The G and B colours have surface constants with a matching suffix; the first set has none.
// Members missing from the file keep the defaults of PaintArea, such as 0.5 for roughness.
void ReadArea(const Graph& zGraph, const Object& zObject, R::PaintArea& oArea) {
    const Fields fields(zGraph, zObject, "PaintArea");
    fields.Read("m_InheritColorsFromBody", oArea.m_InheritColorsFromBody);
    fields.Read("m_AOAmount", oArea.m_AOAmount);
    fields.Read("m_Reflection", oArea.m_Reflection);
    fields.Read("m_PatternColorR", oArea.m_PatternColorR, ReadCol);
    fields.Read("m_Roughness", oArea.m_Roughness);
    fields.Read("m_EnvmapGloss", oArea.m_EnvmapGloss);
    fields.Read("m_EnvmapShininess", oArea.m_EnvmapShininess);
    fields.Read("m_PatternColorG", oArea.m_PatternColorG, ReadCol);
    fields.Read("m_RoughnessG", oArea.m_RoughnessG);
    fields.Read("m_EnvmapGlossG", oArea.m_EnvmapGlossG);
    fields.Read("m_EnvmapShininessG", oArea.m_EnvmapShininessG);
    fields.Read("m_PatternColorB", oArea.m_PatternColorB, ReadCol);
    fields.Read("m_RoughnessB", oArea.m_RoughnessB);
    fields.Read("m_EnvmapGlossB", oArea.m_EnvmapGlossB);
    fields.Read("m_EnvmapShininessB", oArea.m_EnvmapShininessB);
}

// Offset and Rotation are class objects of their own, so each lambda makes its own Fields and
// their class names are checked too.
void ReadDecalArea(const Graph& zGraph, const Object& zObject, R::DecalArea& oArea) {
    const Fields fields(zGraph, zObject, "DecalArea");
    fields.Read("Offset", oArea.Offset, [](const Graph& zG, const Object& zO, R::Vec3& oV) {
        const Fields vector(zG, zO, "Vec3");
        vector.Read("x", oV.x);
        vector.Read("y", oV.y);
        vector.Read("z", oV.z);
    });
    // Without a stored rotation the record stays at 0, 0, 0, 1, which is no turn at all.
    fields.Read("Rotation", oArea.Rotation, [](const Graph& zG, const Object& zO, R::Quat& oQ) {
        const Fields rotation(zG, zO, "Quat");
        rotation.Read("x", oQ.x);
        rotation.Read("y", oQ.y);
        rotation.Read("z", oQ.z);
        rotation.Read("w", oQ.w);
    });
    fields.Read("Scale", oArea.Scale);
    fields.Read("IsEditing", oArea.IsEditing);
}

// The shared frame of both readers: parse, fill a record from the root object, and report failure.
// Only Mismatch is caught; other exceptions pass through to the caller.
template <class T, class Fill>
std::optional<T> ReadRoot(std::span<const uint8_t> zBytes, std::string* oError, const Fill& zFill) {
    std::string error;
    const auto graph = ReadGraph(zBytes, &error);
    try {
        // Throwing the parser's own error sends a failed parse down the same path as a wrong
        // member.
        if (!graph) throw Mismatch{error};
        // Starts from the record's defaults. If the fill throws midway, this half-filled value is
        // dropped and the caller never sees it.
        T value;
        zFill(*graph, *graph->Root(), value);
        return value;
    } catch (const Mismatch& mismatch) {
        // The reason is optional and is written only on failure; after a success oError keeps what
        // it held.
        if (oError) *oError = mismatch.reason;
        return std::nullopt;
    }
}

// Builds the same full name that the Fields constructor demands, so written objects pass its
// check.
std::string ClassName(std::string_view zClass) { return fmt::format("{}{}", PREFIX, zClass); }

GraphWriter::ClassObject WriteCol(const R::Col& zColour) {
    GraphWriter::ClassObject colour(ClassName("Col"));
    colour.Single("r", zColour.r).Single("g", zColour.g).Single("b", zColour.b);
    return colour;
}

// Writes all the members, defaults included, so a file keeps its look even if the defaults in
// PaintArea change later. Colours are placed inline in the area, while the root refers to whole
// areas; the nested Read takes both through Resolve.
GraphWriter::ClassObject WriteArea(const R::PaintArea& zArea) {
    GraphWriter::ClassObject area(ClassName("PaintArea"));
    area.Bool("m_InheritColorsFromBody", zArea.m_InheritColorsFromBody)
        .Single("m_AOAmount", zArea.m_AOAmount)
        .Single("m_Reflection", zArea.m_Reflection)
        .Inline("m_PatternColorR", WriteCol(zArea.m_PatternColorR))
        .Single("m_Roughness", zArea.m_Roughness)
        .Single("m_EnvmapGloss", zArea.m_EnvmapGloss)
        .Single("m_EnvmapShininess", zArea.m_EnvmapShininess)
        .Inline("m_PatternColorG", WriteCol(zArea.m_PatternColorG))
        .Single("m_RoughnessG", zArea.m_RoughnessG)
        .Single("m_EnvmapGlossG", zArea.m_EnvmapGlossG)
        .Single("m_EnvmapShininessG", zArea.m_EnvmapShininessG)
        .Inline("m_PatternColorB", WriteCol(zArea.m_PatternColorB))
        .Single("m_RoughnessB", zArea.m_RoughnessB)
        .Single("m_EnvmapGlossB", zArea.m_EnvmapGlossB)
        .Single("m_EnvmapShininessB", zArea.m_EnvmapShininessB);
    return area;
}

GraphWriter::ClassObject WriteDecalArea(const R::DecalArea& zArea) {
    GraphWriter::ClassObject offset(ClassName("Vec3"));
    offset.Single("x", zArea.Offset.x).Single("y", zArea.Offset.y).Single("z", zArea.Offset.z);
    GraphWriter::ClassObject rotation(ClassName("Quat"));
    rotation.Single("x", zArea.Rotation.x)
        .Single("y", zArea.Rotation.y)
        .Single("z", zArea.Rotation.z)
        .Single("w", zArea.Rotation.w);
    GraphWriter::ClassObject area(ClassName("DecalArea"));
    // The two parts are moved into the area, so neither may be used after this.
    area.Inline("Offset", std::move(offset))
        .Inline("Rotation", std::move(rotation))
        .Single("Scale", zArea.Scale)
        .Bool("IsEditing", zArea.IsEditing);
    return area;
}

}  // namespace

// The root must be an All object. Given a decal file, it fails with "expected
// rcVehicleShaderConfig+All, found rcVehicleShaderConfig+AllDecal".
std::optional<R::All> ReadPaintConfig(std::span<const uint8_t> zBytes, std::string* oError) {
    return ReadRoot<R::All>(zBytes, oError, [](const Graph& zGraph, const Object& zRoot, R::All& oPaint) {
        const Fields fields(zGraph, zRoot, "All");
        fields.Read("m_ConfigName", oPaint.m_ConfigName);
        fields.Read("m_PaintPatternIndex", oPaint.m_PaintPatternIndex);
        fields.Read("m_PaintAreaBody", oPaint.m_PaintAreaBody, ReadArea);
        fields.Read("m_PaintAreaBonnet", oPaint.m_PaintAreaBonnet, ReadArea);
        fields.Read("m_PaintAreaLeftDoor", oPaint.m_PaintAreaLeftDoor, ReadArea);
        fields.Read("m_PaintAreaRightDoor", oPaint.m_PaintAreaRightDoor, ReadArea);
        fields.Read("m_PaintAreaRoof", oPaint.m_PaintAreaRoof, ReadArea);
        fields.Read("m_PaintAreaRearSpoiler", oPaint.m_PaintAreaRearSpoiler, ReadArea);
        fields.ReadStrings("m_DecalExclusions", oPaint.m_DecalExclusions);
    });
}

std::optional<R::AllDecal> ReadDecalConfig(std::span<const uint8_t> zBytes, std::string* oError) {
    return ReadRoot<R::AllDecal>(zBytes, oError, [](const Graph& zGraph, const Object& zRoot, R::AllDecal& oDecal) {
        const Fields fields(zGraph, zRoot, "AllDecal");
        fields.Read("DecalArea_Bonnet", oDecal.DecalArea_Bonnet, ReadDecalArea);
        fields.Read("DecalArea_LeftDoor", oDecal.DecalArea_LeftDoor, ReadDecalArea);
        fields.Read("DecalArea_RightDoor", oDecal.DecalArea_RightDoor, ReadDecalArea);
        fields.Read("DecalArea_Roof", oDecal.DecalArea_Roof, ReadDecalArea);
        fields.Read("DecalArea_RearSpoiler", oDecal.DecalArea_RearSpoiler, ReadDecalArea);
        // The name has no m_ prefix here, unlike in the paint configuration, and the writer must
        // match.
        fields.Read("ConfigName", oDecal.ConfigName);
    });
}

// A member added to All needs a line both here and in ReadPaintConfig; with only one of them, its
// value is lost on a round trip without any error.
std::vector<uint8_t> WritePaintConfig(const R::All& zPaint) {
    GraphWriter::ClassObject root(ClassName("All"));
    root.String("m_ConfigName", zPaint.m_ConfigName)
        .Int32("m_PaintPatternIndex", zPaint.m_PaintPatternIndex)
        .Referenced("m_PaintAreaBody", WriteArea(zPaint.m_PaintAreaBody))
        .Referenced("m_PaintAreaBonnet", WriteArea(zPaint.m_PaintAreaBonnet))
        .Referenced("m_PaintAreaLeftDoor", WriteArea(zPaint.m_PaintAreaLeftDoor))
        .Referenced("m_PaintAreaRightDoor", WriteArea(zPaint.m_PaintAreaRightDoor))
        .Referenced("m_PaintAreaRoof", WriteArea(zPaint.m_PaintAreaRoof))
        .Referenced("m_PaintAreaRearSpoiler", WriteArea(zPaint.m_PaintAreaRearSpoiler))
        .StringList("m_DecalExclusions", zPaint.m_DecalExclusions);
    return GraphWriter(std::string(LIBRARY)).Write(root);
}

// The editing flag of each area is saved along with its placement, so it comes back on load.
std::vector<uint8_t> WriteDecalConfig(const R::AllDecal& zDecal) {
    GraphWriter::ClassObject root(ClassName("AllDecal"));
    root.Referenced("DecalArea_Bonnet", WriteDecalArea(zDecal.DecalArea_Bonnet))
        .Referenced("DecalArea_LeftDoor", WriteDecalArea(zDecal.DecalArea_LeftDoor))
        .Referenced("DecalArea_RightDoor", WriteDecalArea(zDecal.DecalArea_RightDoor))
        .Referenced("DecalArea_Roof", WriteDecalArea(zDecal.DecalArea_Roof))
        .Referenced("DecalArea_RearSpoiler", WriteDecalArea(zDecal.DecalArea_RearSpoiler))
        .String("ConfigName", zDecal.ConfigName);
    return GraphWriter(std::string(LIBRARY)).Write(root);
}

}  // namespace Tessarine::Game::KVEngine
