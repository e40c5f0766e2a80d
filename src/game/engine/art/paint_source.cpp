/*
 * Turns the JSON text of a paint job into a paint configuration, or into nothing plus a reason.
 * PaintFromSource parses the text, converts the body, copies the body over the five named panels,
 * and then converts each panel the source lists on top of its copy. Convert handles one area and
 * may stop halfway; nobody sees the half-filled result, because it is dropped with the failed
 * return.
 */
#include "game/engine/art/paint_source.h"

#include <fmt/format.h>

#include "platform/core/json.h"

namespace Tessarine::Game::KVEngine::Art {
namespace {

using Records = rcVehicleShaderConfigRecords;

bool Convert(const PaintAreaSource& zSource, Records::PaintArea& oArea, std::string& oError) {
    // The lists come from JSON at any length, so the sizes are checked before anything below
    // indexes 0 to 2.
    if (zSource.colors.size() != 3 || zSource.roughness.size() != 3 || zSource.gloss.size() != 3 ||
        zSource.shininess.size() != 3) {
        oError = "colors, roughness, gloss and shininess need three entries each";
        return false;
    }
    std::array<Records::Col*, 3> colors = {&oArea.m_PatternColorR, &oArea.m_PatternColorG, &oArea.m_PatternColorB};
    for (size_t i = 0; i < 3; ++i) {
        const auto color = platform::ParseHtmlColor(zSource.colors[i]);
        if (!color) {
            oError = fmt::format("{} is no colour", zSource.colors[i]);
            return false;
        }
        colors[i]->setValue(*color);
    }
    oArea.m_AOAmount = zSource.occlusion;
    oArea.m_Reflection = zSource.reflection;
    // Entry 0 is the red channel and goes to the field without a letter; entries 1 and 2 go to the
    // G and B fields.
    oArea.m_Roughness = zSource.roughness[0], oArea.m_RoughnessG = zSource.roughness[1];
    oArea.m_RoughnessB = zSource.roughness[2];
    oArea.m_EnvmapGloss = zSource.gloss[0], oArea.m_EnvmapGlossG = zSource.gloss[1];
    oArea.m_EnvmapGlossB = zSource.gloss[2];
    oArea.m_EnvmapShininess = zSource.shininess[0], oArea.m_EnvmapShininessG = zSource.shininess[1];
    oArea.m_EnvmapShininessB = zSource.shininess[2];
    return true;
}

}  // namespace

std::optional<Records::All> PaintFromSource(std::string_view zName, std::string_view zText, std::string* oError) {
    std::string error;
    const auto source = platform::TryFromJson<PaintSource>(zText, &error);
    Records::All paint;
    paint.m_ConfigName = std::string(zName);
    const auto Fail = [&](std::string zWhy) -> std::optional<Records::All> {
        if (oError) *oError = std::move(zWhy);
        return std::nullopt;
    };
    if (!source) return Fail(error);
    if (source->pattern < 0) return Fail("the pattern cannot be negative");
    paint.m_PaintPatternIndex = source->pattern;
    paint.m_DecalExclusions = source->decalExclusions;
    if (!Convert(source->body, paint.m_PaintAreaBody, error)) return Fail("body: " + error);
    // These pointers lead into the local paint, so the map is good only while paint stays where it
    // is, which it does until the return.
    const std::map<std::string, Records::PaintArea*, std::less<>> panels = {
        {"Bonnet", &paint.m_PaintAreaBonnet},
        {"LeftDoor", &paint.m_PaintAreaLeftDoor},
        {"RightDoor", &paint.m_PaintAreaRightDoor},
        {"Roof", &paint.m_PaintAreaRoof},
        {"RearSpoiler", &paint.m_PaintAreaRearSpoiler}};
    for (Records::PaintArea* area : {&paint.m_PaintAreaBonnet, &paint.m_PaintAreaLeftDoor, &paint.m_PaintAreaRightDoor,
                                     &paint.m_PaintAreaRoof, &paint.m_PaintAreaRearSpoiler}) {
        *area = paint.m_PaintAreaBody;  // what an inheriting panel would show anyway
    }
    for (const auto& [name, area] : source->panels) {
        const auto found = panels.find(name);
        if (found == panels.end()) return Fail(fmt::format("there is no panel called {}", name));
        if (!Convert(area, *found->second, error)) return Fail(name + ": " + error);
        // A job that lists only Roof ends with this flag cleared on the roof alone; the other
        // panels keep the flag they copied from the body.
        found->second->m_InheritColorsFromBody = false;
    }
    return paint;
}

}  // namespace Tessarine::Game::KVEngine::Art
