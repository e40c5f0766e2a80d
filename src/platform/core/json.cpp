/*
 * Turns text into a JSON tree and back and checks types on the way, so that the templates in
 * json.h need only a forward declaration of the tree. Reading runs from Parse through the two
 * visitors down to a ReadValue overload. Writing runs from Build, whose callback fills an empty
 * tree through the Make, Add and WriteValue functions, to one compact dump. Either tree is gone
 * once Parse or Build returns, so a callback must not keep references into it.
 */
#include "platform/core/json.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/text.h"

namespace platform::json {
namespace {

// Writing a value recurses, so a hostile text must not nest without end.
constexpr int MAX_DEPTH = 64;

void Expect(bool zHolds, const char* zWhat, const Json& zFound) {
    if (!zHolds) throw JsonError(fmt::format("expected {}, found {}", zWhat, zFound.type_name()));
}

Json ParseText(std::string_view zText) {
    // Returning true keeps the value. The JsonError is no Json::exception, so it passes the catch
    // below unchanged.
    const auto limitDepth = [](int zDepth, Json::parse_event_t, Json&) {
        if (zDepth > MAX_DEPTH) throw JsonError("nested too deeply");
        return true;
    };
    try {
        return Json::parse(zText, limitDepth);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

// With the replace handler, malformed UTF-8 in a string is written as U+FFFD; the default handler
// would throw an exception that is not a JsonError.
std::string Compact(const Json& zJson) { return zJson.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

void Parse(std::string_view zText, const std::function<void(const Json&)>& zUse) { zUse(ParseText(zText)); }

bool IsNull(const Json& zJson) { return zJson.is_null(); }

bool IsString(const Json& zJson) { return zJson.is_string(); }

void ForEachElement(const Json& zArray, const std::function<void(const Json&)>& zVisit) {
    Expect(zArray.is_array(), "an array", zArray);
    for (size_t i = 0; i < zArray.size(); ++i) {
        try {
            zVisit(zArray[i]);
        } catch (const JsonError& error) {
            // Each level puts its place in front, so a string at index 2 of "items" ends up as
            // "items: [2]: expected a number, found string".
            throw JsonError(fmt::format("[{}]: {}", i, error.what()));
        }
    }
}

void ForEachMember(const Json& zObject, const MemberVisitor& zVisit) {
    Expect(zObject.is_object(), "an object", zObject);
    for (const auto& [key, value] : zObject.get_ref<const Json::object_t&>()) {
        try {
            zVisit(key, value);
        } catch (const JsonError& error) {
            throw JsonError(fmt::format("{}: {}", key, error.what()));
        }
    }
}

void ReadValue(const Json& zJson, bool& oValue) {
    Expect(zJson.is_boolean(), "true or false", zJson);
    oValue = zJson.get<bool>();
}

void ReadValue(const Json& zJson, int64_t& oValue) {
    // Beyond 2^53 a double skips whole numbers, so the value may already have been rounded. Thus
    // 1e3 reads as 1000, while 2.5 and 1e17 are refused.
    constexpr double LARGEST_EXACT = 0x1p53;
    Expect(zJson.is_number(), "a number", zJson);
    if (zJson.is_number_float()) {
        const double number = zJson.get<double>();
        if (number != std::trunc(number) || std::abs(number) > LARGEST_EXACT) throw JsonError("not a whole number");
    } else if (zJson.is_number_unsigned() && !std::in_range<int64_t>(zJson.get<uint64_t>())) {
        throw JsonError("number out of range");
    }
    oValue = zJson.get<int64_t>();
}

void ReadValue(const Json& zJson, double& oValue) {
    Expect(zJson.is_number(), "a number", zJson);
    oValue = zJson.get<double>();
}

void ReadValue(const Json& zJson, float& oValue) {
    double number = 0;
    ReadValue(zJson, number);
    // Checked while still a double, because narrowing a number outside float's range is undefined.
    // 1e39 is refused; 0.1 is merely rounded.
    if (std::abs(number) > std::numeric_limits<float>::max()) throw JsonError("number out of range");
    oValue = static_cast<float>(number);
}

void ReadValue(const Json& zJson, std::string& oValue) {
    Expect(zJson.is_string(), "a string", zJson);
    oValue = zJson.get<std::string>();
}

void ReadValue(const Json& zJson, RawJson& oValue) { oValue.text = Compact(zJson); }

std::string Build(const std::function<void(Json&)>& zFill) {
    Json json;
    zFill(json);
    return Compact(json);
}

void MakeArray(Json& oJson) { oJson = Json::array(); }

void MakeObject(Json& oJson) { oJson = Json::object(); }

// The new element is null until written. Adding another may move the array's storage, so finish
// with this reference first.
Json& AddElement(Json& oArray) { return oArray.emplace_back(); }

// A key that is already there yields its present value, not a second member.
Json& AddMember(Json& oObject, std::string_view zKey) { return oObject[std::string(zKey)]; }

void WriteValue(Json& oJson, bool zValue) { oJson = zValue; }

void WriteValue(Json& oJson, int64_t zValue) { oJson = zValue; }

void WriteValue(Json& oJson, double zValue) { oJson = zValue; }

// Through its shortest text, so that 0.1f is not written as 0.10000000149011612.
void WriteValue(Json& oJson, float zValue) { oJson = ParseNumber<double>(fmt::to_string(zValue)).value_or(0.0); }

void WriteValue(Json& oJson, const std::string& zValue) { oJson = zValue; }

// Parsing the text again means that malformed raw text throws JsonError here instead of spoiling
// the output.
void WriteValue(Json& oJson, const RawJson& zValue) { oJson = zValue.text.empty() ? Json() : ParseText(zValue.text); }

std::vector<std::string_view> SplitKeys(std::string_view zKeys) { return Split(zKeys, ','); }

}  // namespace platform::json
