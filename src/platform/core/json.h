// Reads and writes JSON_RECORDs, and numbers, strings, named enums, lists, string maps and optionals of them.
//
// Reading ignores unknown keys and leaves a member alone when its key is absent or null; use std::optional to tell
// absent from empty. A value of the wrong shape or out of range is an error. Writing is compact, in member order, and
// leaves out empty optionals or writes them as null (eAbsent). A type with a form of its own defines
// `void ReadJson(const Json&)` and `void WriteJson(Json&) const`, or `void WriteJson(Json&, eAbsent) const` when it
// holds optionals itself. Only json.cpp pays for compiling the parser.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/enum_names.h"
#include "platform/core/json_record.h"

namespace platform {

using Json = nlohmann::ordered_json;

struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

namespace json {

// What a writer does with an empty optional member: the wire leaves it out; a saved file writes every member, the
// absent ones as null. Both read back the same.
enum class eAbsent { omitted, null };

using MemberVisitor = std::function<void(const std::string& zKey, const Json& zValue)>;

// The readers throw JsonError, whose text leads to the offending value.
void Parse(std::string_view zText, const std::function<void(const Json&)>& zUse);
bool IsNull(const Json& zJson);
bool IsString(const Json& zJson);
void ForEachElement(const Json& zArray, const std::function<void(const Json&)>& zVisit);
void ForEachMember(const Json& zObject, const MemberVisitor& zVisit);
void ReadValue(const Json& zJson, bool& oValue);
void ReadValue(const Json& zJson, int64_t& oValue);
void ReadValue(const Json& zJson, double& oValue);
void ReadValue(const Json& zJson, float& oValue);
void ReadValue(const Json& zJson, std::string& oValue);
void ReadValue(const Json& zJson, RawJson& oValue);

std::string Build(const std::function<void(Json&)>& zFill);
void MakeArray(Json& oJson);
void MakeObject(Json& oJson);
Json& AddElement(Json& oArray);
Json& AddMember(Json& oObject, std::string_view zKey);
void WriteValue(Json& oJson, bool zValue);
void WriteValue(Json& oJson, int64_t zValue);
void WriteValue(Json& oJson, double zValue);
void WriteValue(Json& oJson, float zValue);
void WriteValue(Json& oJson, const std::string& zValue);
void WriteValue(Json& oJson, const RawJson& zValue);

std::vector<std::string_view> SplitKeys(std::string_view zKeys);

template <class T>
concept Record = requires {
    T::JSON_KEYS;
};
template <class T>
concept Optional = requires(T zValue) {
    zValue.emplace();
    zValue.has_value();
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept List = !std::is_same_v<T, std::string> && requires(T zValue) {
    zValue.begin();
};

// Calls zVisit(key, member) for each member, those of the base first.
template <class T, class Visitor>
void ForEachField(T& zRecord, const Visitor& zVisit) {
    if constexpr (requires { typename T::JsonBase; }) {
        using Base = std::conditional_t<std::is_const_v<T>, const typename T::JsonBase, typename T::JsonBase>;
        ForEachField<Base>(zRecord, zVisit);
    }
    static const auto s_keys = SplitKeys(T::JSON_KEYS);
    auto key = s_keys.begin();
    std::apply([&](auto&... zMembers) { (zVisit(*key++, zMembers), ...); }, zRecord.JsonMembers());
}

template <class T>
void Read(const Json& zJson, T& oValue) {
    if (IsNull(zJson)) return;
    if constexpr (requires { oValue.ReadJson(zJson); }) {
        oValue.ReadJson(zJson);
    } else if constexpr (Record<T>) {
        ForEachMember(zJson, [&](const std::string& zKey, const Json& zMember) {
            ForEachField(oValue, [&](std::string_view zName, auto& oField) {
                if (zName == zKey) Read(zMember, oField);
            });
        });
    } else if constexpr (Optional<T>) {
        oValue = typename T::value_type{};
        Read(zJson, *oValue);
    } else if constexpr (Map<T>) {
        oValue.clear();
        ForEachMember(zJson, [&](const std::string& zKey, const Json& zMember) { Read(zMember, oValue[zKey]); });
    } else if constexpr (List<T> && requires { oValue.clear(); }) {
        oValue.clear();
        ForEachElement(zJson, [&](const Json& zElement) {
            typename T::value_type element{};
            Read(zElement, element);
            oValue.insert(oValue.end(), std::move(element));
        });
    } else if constexpr (List<T>) {
        size_t count = 0;
        ForEachElement(zJson, [&](const Json& zElement) {
            if (count < oValue.size()) Read(zElement, oValue[count]);
            ++count;
        });
        if (count != oValue.size()) throw JsonError(fmt::format("expected {} elements", oValue.size()));
    } else if constexpr (std::is_enum_v<T>) {
        std::string name;
        int number = 0;
        IsString(zJson) ? Read(zJson, name) : Read(zJson, number);
        oValue = IsString(zJson) ? ParseEnumOrNone<T>(name) : static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        int64_t number = 0;
        ReadValue(zJson, number);
        if (!std::in_range<T>(number)) throw JsonError("number out of range");
        oValue = static_cast<T>(number);
    } else {
        ReadValue(zJson, oValue);
    }
}

template <class T>
void Write(Json& oJson, const T& zValue, eAbsent zAbsent = eAbsent::omitted) {
    if constexpr (requires { zValue.WriteJson(oJson, zAbsent); }) {
        zValue.WriteJson(oJson, zAbsent);
    } else if constexpr (requires { zValue.WriteJson(oJson); }) {
        zValue.WriteJson(oJson);
    } else if constexpr (Record<T>) {
        MakeObject(oJson);
        ForEachField(zValue, [&]<class Field>(std::string_view zName, const Field& zField) {
            if constexpr (Optional<Field>) {
                if (!zField) {
                    if (zAbsent == eAbsent::null) AddMember(oJson, zName);  // a new member is null
                    return;
                }
            }
            Write(AddMember(oJson, zName), zField, zAbsent);
        });
    } else if constexpr (Optional<T>) {
        if (zValue) Write(oJson, *zValue, zAbsent);
    } else if constexpr (Map<T>) {
        MakeObject(oJson);
        for (const auto& [key, member] : zValue) Write(AddMember(oJson, key), member, zAbsent);
    } else if constexpr (List<T>) {
        MakeArray(oJson);
        for (const typename T::value_type& element : zValue) Write(AddElement(oJson), element, zAbsent);
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(oJson, EnumName(zValue));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        WriteValue(oJson, static_cast<int64_t>(zValue));
    } else {
        WriteValue(oJson, zValue);
    }
}

}  // namespace json

// Throws JsonError, also for a text that is only "null".
template <class T>
T FromJson(std::string_view zText) {
    T value{};
    json::Parse(zText, [&](const Json& zJson) {
        if (json::IsNull(zJson)) throw JsonError("expected a value, found null");
        json::Read(zJson, value);
    });
    return value;
}

// Nothing when the text is not a T; oError then says why.
template <class T>
std::optional<T> TryFromJson(std::string_view zText, std::string* oError = nullptr) {
    try {
        return FromJson<T>(zText);
    } catch (const JsonError& error) {
        if (oError) *oError = error.what();
        return std::nullopt;
    }
}

template <class T>
std::string ToJson(const T& zValue, json::eAbsent zAbsent = json::eAbsent::omitted) {
    return json::Build([&](Json& oJson) { json::Write(oJson, zValue, zAbsent); });
}

}  // namespace platform
