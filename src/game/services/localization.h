// The string table: every fixed text the player sees, read by static field, by index (scene texts) or by key (credits).
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "platform/core/enum_names.h"

namespace Tessarine {

// An entry's text. It refers to the table's own copy, which lives for the whole run.
struct LocString {
    std::string_view Str;
};

class LocalizationBase {
public:
    NAMED_ENUM(eLanguages, English_Latest = 0, English, French, Italian, German, Spanish, Dutch);

    virtual ~LocalizationBase() = default;
    LocalizationBase(const LocalizationBase&) = delete;
    LocalizationBase& operator=(const LocalizationBase&) = delete;

    // An index outside the table gives entry 0, the unset marker.
    std::string_view GetString(int zIndexID) const;
    // Only keys registered for lookup are found; any other gives the key followed by " NOT FOUND.".
    std::string GetString(std::string_view zStringID) const;
    // The index of the first entry with that key (exact case), or -1.
    int GetID(std::string_view zID) const;
    // The key at that index; empty outside the table.
    std::string_view GetID(int zID) const;

    int Count() const { return static_cast<int>(m_IDs.size()); }
    int LookupCount() const { return static_cast<int>(m_IDToIndex.size()); }

protected:
    LocalizationBase() = default;

    // Called by the most derived constructor, since a base constructor cannot reach the derived hooks.
    void Build(bool zDoReg, bool zDoChooseLanguage);
    virtual void ChooseLanguage() = 0;
    virtual void RegEnglish() = 0;

    LocString Add(std::string zID, std::string zString, bool zStringLookup);

private:
    // A deque, so that the texts that LocStrings refer to never move as the table grows.
    std::deque<std::pair<std::string, std::string>> m_IDs;
    std::unordered_map<std::string, int> m_IDToIndex;
};

class Localization final : public LocalizationBase {
public:
    // Built, with every field filled, on the first call.
    static Localization& GetInstance();

    explicit Localization(bool zDoReg, bool zDoChooseLanguage);

    eLanguages Current() const { return m_Current; }
    // The language's name in lower case, with English_Latest counted as English.
    std::string CurrentAssetString() const;

    // Substitutes the positional arguments {0}, {1} of a format entry. A broken text is logged and shown unchanged.
    template <class... Args>
    static std::string Format(const LocString& zEntry, const Args&... zArgs) {
        try {
            return fmt::format(fmt::runtime(zEntry.Str), zArgs...);
        } catch (const fmt::format_error& error) {
            LogFormatError(zEntry, error.what());
            return std::string(zEntry.Str);
        }
    }

#define LOC_UNNAMED(Key, Text)
#define LOC_ENTRY(Field, Key, Text) static inline LocString Field;
#define LOC_LOOKUP(Field, Key, Text) static inline LocString Field;
#include "game/services/string_table.inc"
#undef LOC_UNNAMED
#undef LOC_ENTRY
#undef LOC_LOOKUP

protected:
    void ChooseLanguage() override;
    void RegEnglish() override;

private:
    static void LogFormatError(const LocString& zEntry, std::string_view zWhat);

    static inline std::unique_ptr<Localization> s_Instance;
    // Only the shared table fills the static fields, so that a table made in a test leaves them pointing at its texts.
    static inline bool s_makingInstance = false;
    eLanguages m_Current = eLanguages::English_Latest;
};

}  // namespace Tessarine
