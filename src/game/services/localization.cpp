/*
 * Fills and reads the table of texts. The first GetInstance call constructs the shared table,
 * whose constructor runs Build, which picks the language and then registers each entry through
 * Add. Each entry gets the next index, and only some are also put in the map for lookup by key.
 */
#include "game/services/localization.h"

#include "game/framework/core/console_out.h"
#include "platform/core/text.h"

namespace Tessarine {

void LocalizationBase::Build(bool zDoReg, bool zDoChooseLanguage) {
    if (!zDoReg) return;
    if (zDoChooseLanguage) ChooseLanguage();
    RegEnglish();
}

LocString LocalizationBase::Add(std::string zID, std::string zString, bool zStringLookup) {
    m_IDs.emplace_back(std::move(zID), std::move(zString));
    const int index = Count() - 1;
    // For a key registered twice the map keeps the later index, while GetID returns the first.
    if (zStringLookup) m_IDToIndex[m_IDs.back().first] = index;
    return LocString{m_IDs.back().second};
}

std::string_view LocalizationBase::GetString(int zIndexID) const {
    // The fallback to entry 0 needs at least one entry.
    if (m_IDs.empty()) return {};
    if (zIndexID < 0 || zIndexID >= Count()) zIndexID = 0;
    return m_IDs[zIndexID].second;
}

std::string LocalizationBase::GetString(std::string_view zStringID) const {
    const auto found = m_IDToIndex.find(std::string(zStringID));
    if (found == m_IDToIndex.end()) return std::string(zStringID) + " NOT FOUND.";
    return m_IDs[found->second].second;
}

int LocalizationBase::GetID(std::string_view zID) const {
    for (int i = 0; i < Count(); ++i) {
        if (m_IDs[i].first == zID) return i;
    }
    return -1;
}

std::string_view LocalizationBase::GetID(int zID) const {
    if (zID < 0 || zID >= Count()) return {};
    return m_IDs[zID].first;
}

Localization& Localization::GetInstance() {
    if (!s_Instance) {
        // The flag must be up while the constructor runs, since RegEnglish reads it to decide
        // whether to fill the static fields.
        s_makingInstance = true;
        s_Instance = std::make_unique<Localization>(true, true);
        s_makingInstance = false;
    }
    return *s_Instance;
}

Localization::Localization(bool zDoReg, bool zDoChooseLanguage) { Build(zDoReg, zDoChooseLanguage); }

void Localization::ChooseLanguage() { m_Current = eLanguages::English_Latest; }

std::string Localization::CurrentAssetString() const {
    const eLanguages language = m_Current == eLanguages::English_Latest ? eLanguages::English : m_Current;
    return platform::ToLower(platform::EnumName(language));
}

void Localization::RegEnglish() {
    const auto Keep = [](LocString& oField, LocString zEntry) {
        if (s_makingInstance) oField = zEntry;
    };
// The header includes the same list to declare the fields; here it adds the entries, so the list's
// order fixes the indices. Add runs before Keep is entered, so a table that leaves the fields
// alone still gets all its entries.
#define LOC_UNNAMED(Key, Text) Add(Key, Text, false);
#define LOC_ENTRY(Field, Key, Text) Keep(Field, Add(Key, Text, false));
#define LOC_LOOKUP(Field, Key, Text) Keep(Field, Add(Key, Text, true));
#include "game/services/string_table.inc"
#undef LOC_UNNAMED
#undef LOC_ENTRY
#undef LOC_LOOKUP
}

void Localization::LogFormatError(const LocString& zEntry, std::string_view zWhat) {
    ConsoleOut::LogError("Bad format text \"{}\": {}", zEntry.Str, zWhat);
}

}  // namespace Tessarine
