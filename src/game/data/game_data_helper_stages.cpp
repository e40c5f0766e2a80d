// The stage and time lookups of the presentation helper.
#include "game/data/game_data_helper.h"
#include "game/framework/ui_kit/formats.h"
#include "game/services/atlas_sprites.h"
#include "game/services/localization.h"
#include "platform/core/text.h"

namespace Tessarine::Game {

namespace {

using eAtlases = Atlas::UIAtlas::eAtlases;
using Sprite = GameDataHelper::Sprite;
using eStage = StageGameData::eStage;
using StageSprite = Atlas::StageAtlas::eSprites;

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }
std::string Lower(eStage zStage) { return platform::ToLower(platform::EnumName(zStage)); }
// The enumerator's name is also the sprite's name in the atlas, so renaming an enumerator changes
// which picture is looked up.
Sprite SpriteOf(StageSprite zSprite) { return Sprite{eAtlases::StageAtlas, platform::EnumName(zSprite)}; }

}  // namespace

// Stages

Sprite GameDataHelper::GetStageSpriteNameForID(eStage zStage) {
    if (zStage == eStage::Classic) return SpriteOf(StageSprite::stage_classic);
    // The range test and the offset need City to NeonHighway to be consecutive and in the same
    // order as stage_1 to stage_8; a stage with the value 3 gives stage_4.
    if (zStage >= eStage::City && zStage <= eStage::NeonHighway) {
        // stage_1 .. stage_8 follow the stage numbers.
        return SpriteOf(static_cast<StageSprite>(static_cast<int>(StageSprite::stage_1) + static_cast<int>(zStage)));
    }
    // eStage::none, for example, gives error_stage_none.
    return {eAtlases::StageAtlas, "error_stage_" + Lower(zStage)};
}

std::string GameDataHelper::GetStageDisplayName(eStage zStage) {
    switch (zStage) {
        case eStage::City: return Text(Localization::Stage_Name_City);
        case eStage::Casino: return Text(Localization::Stage_Name_Casino);
        case eStage::Desert: return Text(Localization::Stage_Name_Desert);
        case eStage::Harbour: return Text(Localization::Stage_Name_Harbour);
        case eStage::Industrial: return Text(Localization::Stage_Name_Industrial);
        case eStage::Rural: return Text(Localization::Stage_Name_Rural);
        case eStage::Marina: return Text(Localization::Stage_Name_Marina);
        case eStage::NeonHighway: return Text(Localization::Stage_Name_NeonHighway);
        case eStage::Classic: return Text(Localization::Screen_ChallengeSelect_LimitedTimeEvent_Title);
        default: return "error_stage_name_" + Lower(zStage);
    }
}

namespace {

// One row serves both conversions and the length lookup, so a stage's ids and length cannot drift
// apart. The searches stop at the first match, so an id should stand in one row only.
struct StagePair {
    eStage data;
    ::eStage engine;
    // A foot is 0.3048 metres, so 15,000 feet give 4572.
    float metres;  // 15,000, 22,500, 30,000 and 45,000 feet
};
// The size is written out: a new stage needs both a row and a higher count, and a count without
// its row would add a zero-filled pair that the searches also visit.
constexpr std::array<StagePair, 9> STAGE_PAIRS = {{
    {eStage::City, eStage_City, 4572.0f},
    {eStage::Casino, eStage_Casino, 6858.0f},
    {eStage::Desert, eStage_Desert, 9144.0f},
    {eStage::Harbour, eStage_Harbour, 13716.0f},
    {eStage::Industrial, eStage_Industrial, 9144.0f},
    {eStage::Rural, eStage_Rural, 13716.0f},
    {eStage::Marina, eStage_Marina, 6858.0f},
    {eStage::NeonHighway, eStage_NeonHighway, 13716.0f},
    {eStage::Classic, eStage_Classic, 13716.0f},
}};
constexpr float SPLIT_LENGTH_METRES = 1000.0f;

}  // namespace

::eStage GameDataHelper::GetInGameStageFromDataStage(eStage zStage) {
    for (const StagePair& pair : STAGE_PAIRS) {
        if (pair.data == zStage) return pair.engine;
    }
    return eStage__NotSet;
}

eStage GameDataHelper::GetDataStageFromInGameStage(::eStage zStage) {
    for (const StagePair& pair : STAGE_PAIRS) {
        if (pair.engine == zStage) return pair.data;
    }
    // The engine's Split stage has no row, so it comes back as none.
    return eStage::none;
}

float GameDataHelper::GetStageLengthMeters(::eStage zStage) {
    // Tested before the search because Split has no row and would otherwise come out as 0.
    if (zStage == eStage_Split) return SPLIT_LENGTH_METRES;
    for (const StagePair& pair : STAGE_PAIRS) {
        if (pair.engine == zStage) return pair.metres;
    }
    // An unknown stage has length 0, so a caller that divides by the length has to check for it
    // first.
    return 0.0f;
}

std::string GameDataHelper::GetStringFromUpgradeTimeLeft(platform::TimeSpan zTimeLeft) {
    return GameUtils::FormatInGameLongTime(zTimeLeft);
}

std::string GameDataHelper::GetStringFromNextCrateTimeLeft(platform::TimeSpan zTimeLeft) {
    return GameUtils::FormatInGameLongTime(zTimeLeft);
}

// Uses the same countdown format as the time scores on the leaderboards, so a target and a score
// read alike; 90,000 is one minute thirty seconds.
std::string GameDataHelper::FormatScoreToChallengeTargetTime(int zMilliseconds) {
    return GameUtils::FormatInGameCountdown(platform::FromMilliseconds(zMilliseconds));
}

}  // namespace Tessarine::Game
