/*
 * Loads the race catalogues and answers lookups in them. Stage and boost assets are checked one
 * file at a time and the load throws unless all of them pass. Challenges and scoring each go from
 * a shipped file through SetFromData(), which keeps the raw data and rebuilds the list that the
 * lookups scan.
 */
#include "game/data/race_catalogues.h"

#include "game/data/game_data.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace Tessarine::Game {

namespace {

// A stage or boost asset names its member; nothing else is read from it.
struct NamedAssetJsonData {
    std::string ID;
    JSON_RECORD(ID)
};

// Registers the reader first, so that the listing and loading of this asset type have one to use.
template <class Asset, class Enum>
std::vector<std::shared_ptr<Asset>> LoadNamedAssets(const char* zFolder) {
    platform::Resources::AddFileType<Asset>(".json", [](const platform::Path& zFile) -> std::shared_ptr<Asset> {
        // Stands when the file gives no text, since the parser, which can replace it, is then not
        // run.
        std::string fault = "unreadable";
        const auto text = platform::Files::Read(zFile);
        const auto asset = text ? platform::TryFromJson<NamedAssetJsonData>(*text, &fault) : std::nullopt;
        if (asset && platform::ParseEnum<Enum>(asset->ID)) return std::make_shared<Asset>();
        platform::Log::Error(fmt::format("{}: {}", zFile.string(), asset ? "names nothing known" : fault));
        return nullptr;
    });
    const auto paths = platform::Resources::List<Asset>(zFolder);
    auto assets = platform::Resources::LoadAll<Asset>(zFolder);
    // The empty test is needed as well: a folder without assets gives 0 of 0, which the count
    // comparison alone would accept.
    if (assets.empty() || assets.size() != paths.size()) {
        throw GameDataLoadError(fmt::format("{}: {} of {} assets could be read", zFolder, assets.size(), paths.size()));
    }
    return assets;
}

}  // namespace

// A failed load throws before the assignment, so the earlier list stays.
void StagesGameData::Load() { m_stages = LoadNamedAssets<StageGameData, StageGameData::eStage>(FOLDER); }

void BoostsGameData::Load() { m_boosts = LoadNamedAssets<BoostGameData, BoostGameData::eBoost>(FOLDER); }

void ChallengesGameData::Load() { SetFromData(ReadShippedCatalogue<ChallengeRewardsDeserialisedJsonData>(FILE)); }

void ChallengesGameData::SetFromData(const ChallengeRewardsDeserialisedJsonData& zData) {
    m_data = zData;
    // Builds new objects with new ids, so a UID remembered from before this call can't be relied
    // on in GetChallenge().
    m_challenges =
        ChallengeGameData::GetListOfChallenges(m_data, platform::Clock::LocalNow(), platform::Random::Shared());
}

std::shared_ptr<ChallengeGameData> ChallengesGameData::GetChallenge(std::string_view zUID) const {
    for (const auto& challenge : m_challenges) {
        if (challenge->ChallengeUID() == zUID) return challenge;
    }
    ConsoleOut::LogError("Couldn't find challenge game data with UID {}", zUID);
    return nullptr;
}

std::vector<std::shared_ptr<ChallengeGameData>> ChallengesGameData::GetChallengesForStage(
    StageGameData::eStage zStageID) const {
    std::vector<std::shared_ptr<ChallengeGameData>> found;
    for (const auto& challenge : m_challenges) {
        if (challenge->StageID() == zStageID && !challenge->IsLimitedTimeEvent()) found.push_back(challenge);
    }
    return found;
}

std::vector<std::shared_ptr<ChallengeGameData>> ChallengesGameData::GetLimitedTimeChallenges() const {
    // Read once, so that all windows are judged against the same instant.
    const platform::DateTime now = platform::Clock::LocalNow();
    std::vector<std::shared_ptr<ChallengeGameData>> found;
    for (const auto& challenge : m_challenges) {
        if (challenge->IsActiveLimitedTimeEvent(now)) found.push_back(challenge);
    }
    return found;
}

void ScoreGameData::Load() { SetFromData(ReadShippedCatalogue<ScoreDeserialisedJsonData>(FILE)); }

void ScoreGameData::SetFromData(const ScoreDeserialisedJsonData& zData) {
    m_deserialisedData = zData;
    // Without this a second load would append, and GetVehicleData(), which returns the first
    // match, would keep giving the old factors.
    m_vehicleMultipliersList.clear();
    for (const VehicleMultipliersDeserializedData& entry : zData.VehicleMultipliers) {
        const auto id = platform::ParseEnumOrNone<VehicleTypes::eVehicle>(entry.VehicleID);
        if (id == VehicleTypes::eVehicle::none) continue;  // the parse has logged it
        m_vehicleMultipliersList.push_back({id, entry.BaseMultiplier, entry.StarRatingMultiplier});
    }
}

float ScoreGameData::GetStageMultiplier(StageGameData::eStage zStage) const {
    const int index = static_cast<int>(zStage);
    const auto& factors = m_deserialisedData.StageMultipliers;
    // The stage number is the index: with 4 factors, stages 0 to 3 have one, while 4 or -1 gives
    // 0.
    return index >= 0 && index < static_cast<int>(factors.size()) ? factors[index] : 0.0f;
}

// The pointer leads into the list, so SetFromData() invalidates it. Callers must handle null.
const VehicleMultiplierData* ScoreGameData::GetVehicleData(VehicleTypes::eVehicle zVehicle) const {
    for (const VehicleMultiplierData& entry : m_vehicleMultipliersList) {
        if (entry.VehicleID == zVehicle) return &entry;
    }
    ConsoleOut::LogError("Couldn't find scoring data for vehicle {}", zVehicle);
    return nullptr;
}

}  // namespace Tessarine::Game
