/*
 * Tests how the player's data starts, is saved and comes back, using the saved state, the
 * preferences and the offline progress, each in a file of its own. A restart is played within a
 * test by EndRun, LoadData and LoadLocal in that order, so only what reached the files survives
 * it. ApplyOnline stands for a server reply and also writes the saved state. Files that are
 * damaged or cannot be written are tried as well, and must cost neither the start nor the progress
 * in memory.
 */
#include "data_fixture.h"

namespace Tessarine::Game::test {
namespace {

using eCarUpgrade = UpgradeGameData::eCarUpgrade;
using eCustomisation = GameDataTypes::eCustomisation;
using eVehicle = VehicleTypes::eVehicle;

// Adds the one outside reaction that an offline start depends on, and counts how often it is asked
// for.
class OfflineStart : public DataFixture {
protected:
    // Runs after the DataFixture constructor, which resets the seams; set any earlier, the hook
    // would be lost. The fixture's destructor resets them again, so the captured pointer does not
    // outlast the test.
    OfflineStart() {
        // What the backend controller does when the offline start raises InitLocalUserEvent.
        DataSeams::RaiseInitLocalUser = [this] {
            ++m_initLocalUsers;
            User().Edit().SetLocalData();
            User().Garage().Edit().UpdateCustomisationData();
        };
    }
    int m_initLocalUsers = 0;
};

TEST_F(OfflineStart, WithoutFilesThePlayerStartsFromTheBuiltInProfile) {
    User().LoadLocal();
    EXPECT_EQ(User().Gold.Balance, 50);
    EXPECT_EQ(User().Cash.Balance, 5000);
    EXPECT_EQ(User().TravelTokens.Balance, 1);
    EXPECT_EQ(User().ClassicTokens.Balance, 5);
    EXPECT_EQ(User().PlayerName, "OFFLINE");
    // All cars are listed from the start, but only the first is unlocked.
    EXPECT_EQ(User().Garage().NumberOfVehicles(), 8);
    EXPECT_EQ(User().Garage().GetNumberOfUnlockedVehicles(), 1);
    EXPECT_TRUE(User().Garage().GetVehicle(eVehicle::Car1)->IsUnlocked);
    EXPECT_EQ(User().GetCurrentVehicle(), eVehicle::Car1);
    // Starting without files raises the event once, not once per missing file.
    EXPECT_EQ(m_initLocalUsers, 1);
    for (auto kind : platform::EnumRange(Notifications::eType::DailyTask, Notifications::eType::UpgradeCar)) {
        EXPECT_FALSE(Pins().IsNotificationActive(kind));
    }
    EXPECT_TRUE(platform::Files::List(m_folder.Path(), ".json").empty());  // nothing is written by starting
    // Server time is 0 offline: the starting profile's free crates lie in the future and stay shut.
    Utils::StoreServerTimeDifference(0);
    EXPECT_FALSE(User().Inventory().IsFreeCrateReady(CratesGameData::eCrate::regular));
    // Fails only if both hold: a collectable reward is fine as long as the game does not count as
    // offline.
    EXPECT_FALSE(User().IsDailyLoyaltyCollectable() && DataSeams::IsOffline());
}

TEST_F(OfflineStart, TheSavedStateComesBackWithoutBoardsOrPreferences) {
    // Changes the second car, index 1, in ways that can be recognised after a restart. Its
    // blueprint count is set to OWNED_BLUEPRINTS, the value that marks a car as unlocked.
    auto reply = StartingProfile();
    reply->currency->Cash->balance = 1234;
    (*reply->vehicles)[1].Blueprints = OWNED_BLUEPRINTS;
    (*reply->vehicles)[1].Decal = 2;
    (*reply->vehicles)[1].Rim = 1;
    reply->profile->selectedVehicle = "Car2";
    // Boards and preferences are put into the reply so that their absence from the file shows they
    // were dropped and not merely never there.
    reply->leaderboards = std::vector<LeaderboardCallbackData>{{"ENDLESS", {}, LeaderboardEntry{900}, 1}};
    reply->prefs = PrefsCallbackData{1, 5};
    ApplyOnline(reply);
    // Proves that the score had arrived, so the 0 after the restart comes from saving without the
    // boards.
    EXPECT_EQ(User().GetEndlessHighScore(), 900);
    const std::string saved = Saved(UserData::SAVED_STATE_FILE);
    EXPECT_THAT(saved, testing::HasSubstr("\"balance\":1234"));
    EXPECT_THAT(saved, testing::HasSubstr("\"leaderboards\":null"));
    EXPECT_THAT(saved, testing::HasSubstr("\"prefs\":null"));

    // The next run fails to log in.
    platform::EndRun();
    // The catalogues ended with the run and have to be back before the player's data is loaded.
    GameData::Instance().LoadData();
    DataSeams::InOfflineMode = [] { return true; };
    User().LoadLocal();
    EXPECT_EQ(User().Cash.Balance, 1234);
    EXPECT_EQ(User().GetCurrentVehicle(), eVehicle::Car2);
    const VehicleData* second = User().Garage().GetVehicle(eVehicle::Car2);
    EXPECT_TRUE(second->IsUnlocked);
    EXPECT_EQ(second->Decal, 2);
    EXPECT_EQ(second->Rim, 1);
    EXPECT_EQ(User().GetEndlessHighScore(), 0);
    EXPECT_FALSE(User().IsDailyLoyaltyCollectable());  // the saved state says unclaimed, but offline never offers it
}

// The saved state names every member in order, the ones it does not keep as null, and reads back to the same file;
// a file written before the nulls were reads as well.
TEST_F(OfflineStart, TheSavedStateWritesEveryMemberAndReadsOlderFilesToo) {
    auto reply = StartingProfile();
    reply->leaderboards = std::vector<LeaderboardCallbackData>{{"ENDLESS", {}, LeaderboardEntry{900}, 1}};
    reply->socialLeaderboards = std::vector<SocialLeaderboardCallbackData>{{"ENDLESS", {{700, "Ann", "p2", ""}}}};
    reply->prefs = PrefsCallbackData{1, 5};
    // Taken out to show that a member the reply lacks is still named in the file.
    reply->cosmetics.reset();
    reply->updatedData.reset();
    ApplyOnline(reply);
    const std::string saved = Saved(UserData::SAVED_STATE_FILE);
    std::vector<std::string> keys;
    std::vector<std::string> nulls;
    // Collects the keys in the order of the file, so the comparison below checks their order as
    // well as their presence.
    platform::json::Parse(saved, [&](const platform::Json& zJson) {
        platform::json::ForEachMember(zJson, [&](const std::string& zKey, const platform::Json& zValue) {
            keys.push_back(zKey);
            if (platform::json::IsNull(zValue)) nulls.push_back(zKey);
        });
    });
    // The whole state, then the server time it was saved at.
    auto declared = platform::json::SplitKeys(RefreshAllCallbackData::JSON_KEYS);
    declared.push_back("serverTime");
    EXPECT_THAT(keys, testing::ElementsAreArray(declared.begin(), declared.end()));
    // Null for two reasons: cosmetics and updatedData were missing from the reply, while prefs,
    // leaderboards and socialLeaderboards were in it and are not kept.
    EXPECT_THAT(nulls, testing::UnorderedElementsAre("cosmetics", "prefs", "leaderboards", "socialLeaderboards",
                                                     "leaderboard", "socialLeaderboard", "updatedData"));

    // The next run starts from the file and, saving again, writes the very same text.
    platform::EndRun();
    GameData::Instance().LoadData();
    User().LoadLocal();
    ASSERT_TRUE(User().SaveLocal());
    // The text includes the server time, so it can only match because the fixture's clock stands
    // still.
    EXPECT_EQ(Saved(UserData::SAVED_STATE_FILE), saved);

    // A file of the older kind leaves the absent members out.
    auto older = StartingProfile();
    older->currency->Cash->balance = 777;
    ASSERT_TRUE(platform::Files::Write(File(UserData::SAVED_STATE_FILE), platform::ToJson(*older)));
    // Makes sure the file really is of the older kind: plain ToJson leaves absent members out,
    // where saving writes null.
    ASSERT_THAT(platform::ToJson(*older), testing::Not(testing::HasSubstr("null")));
    platform::EndRun();
    GameData::Instance().LoadData();
    // Drops earlier messages, so the check below speaks for this load alone.
    m_errors.Take();
    User().LoadLocal();
    EXPECT_EQ(User().Cash.Balance, 777);
    EXPECT_EQ(User().Garage().NumberOfVehicles(), 8);
    // The streamed front() is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(m_errors.Lines().empty()) << m_errors.Lines().front();
    // A file judged damaged would have been moved aside, so its presence shows that it was
    // accepted.
    EXPECT_TRUE(platform::Files::Exists(File(UserData::SAVED_STATE_FILE)));
}

struct DamagedFile {
    const char* name;
    const char* text;
    // GoogleTest finds this by argument lookup and prints the file and its text for a failing
    // case, instead of raw bytes.
    friend void PrintTo(const DamagedFile& zFile, std::ostream* oStream) {
        *oStream << zFile.name << ": " << zFile.text;
    }
};

class DamagedFiles : public OfflineStart, public testing::WithParamInterface<DamagedFile> {};

// Both loads run for every case, because a case may concern any of the three files and the other
// two are simply missing. The expected values are those of a start without files.
TEST_P(DamagedFiles, AreKeptAsideAndTreatedAsMissing) {
    const DamagedFile damaged = GetParam();
    ASSERT_TRUE(platform::Files::Write(File(damaged.name), damaged.text));
    User().LoadLocal();
    User().LoadLocalPrefs();
    EXPECT_EQ(User().Cash.Balance, 5000);
    EXPECT_EQ(User().GetOfflineProgress().mDistanceTravelled, 0.0);
    // Both damaged preference files say false here, so true shows that a file with one bad value
    // is dropped as a whole, not read in part.
    EXPECT_TRUE(User().GetLocalPrefs().m_music);
    EXPECT_FALSE(platform::Files::Exists(File(damaged.name)));
    // The file is moved, not deleted: its content stays under the same name with ".damaged" added.
    EXPECT_TRUE(platform::Files::Exists(File(damaged.name).string() + ".damaged"));
    EXPECT_THAT(m_errors.Lines(), testing::Contains(testing::HasSubstr(damaged.name)));
}

// Some texts are not complete JSON, being empty or cut off. Others parse but do not fit: a number
// where an object belongs, a balance of 99999999999 that is beyond 32 bits, a negative distance,
// or a bare null.
INSTANTIATE_TEST_SUITE_P(
    LocalFiles, DamagedFiles,
    testing::Values(DamagedFile{UserData::SAVED_STATE_FILE, ""},
                    DamagedFile{UserData::SAVED_STATE_FILE, R"({"currency":{"Gold":{"bal)"},
                    DamagedFile{UserData::SAVED_STATE_FILE, R"({"currency":5})"},
                    DamagedFile{UserData::SAVED_STATE_FILE, R"({"currency":{"Gold":{"balance":99999999999}}})"},
                    DamagedFile{UserData::SAVED_STATE_FILE, R"({"currency":{"Gold":{"balance":3}},"vehicles":[]})"},
                    DamagedFile{UserData::SAVED_STATE_FILE, R"({"currency":{"Gold":{},"Cash":{},"TravelToken":{},)"
                                                            R"("ClassicToken":{},"StarParts":{}},)"
                                                            R"("vehicles":[{"ID":"Car1","StarUpgrades":7}]})"},
                    DamagedFile{UserData::PREFS_FILE, R"({"m_sfx":"loud","m_music":false})"},
                    DamagedFile{UserData::PREFS_FILE, R"({"m_music":false,"m_lastAppRaterDate":-5})"},
                    DamagedFile{UserData::OFFLINE_PROGRESS_FILE, R"({"mDistanceTravelled":-40})"},
                    DamagedFile{UserData::OFFLINE_PROGRESS_FILE, "null"}),
    [](const testing::TestParamInfo<DamagedFile>& zInfo) {
        // Test names must be unique, and the saved state alone appears six times, so the index is
        // added. Characters other than letters and digits become underscores, as GoogleTest does
        // not accept them.
        std::string name = platform::Path(zInfo.param.name).stem().string() + "_" + std::to_string(zInfo.index);
        std::replace_if(
            name.begin(), name.end(), [](char zLetter) { return !std::isalnum(zLetter); }, '_');
        return name;
    });

TEST_F(OfflineStart, OfflineProgressAddsUpSurvivesARestartAndResets) {
    User().LoadLocal();
    // Distances add up over races: 1200 and 800 are saved as 2000.
    User().UpdateAndSaveOfflineProgressFromRace(1200);
    User().UpdateAndSaveOfflineProgressFromRace(800);
    User().UpdateAndSaveOfflineProgressFromSeenOnBoarding(OnBoardingTypes::eOnBoarding::first_crate);
    EXPECT_THAT(Saved(UserData::OFFLINE_PROGRESS_FILE), testing::HasSubstr("\"mDistanceTravelled\":2000"));

    platform::EndRun();
    GameData::Instance().LoadData();
    User().LoadLocal();
    EXPECT_EQ(User().GetOfflineProgress().mDistanceTravelled, 2000.0);
    // The step was seen offline only, yet it counts as complete after the restart because it is
    // read back from the progress file.
    EXPECT_TRUE(User().Progress().IsOnBoardingComplete(OnBoardingTypes::eOnBoarding::first_crate));

    // Resetting writes the file too; otherwise the next start would bring the old distance back.
    User().ResetOfflineProgress();
    const auto reset = platform::FromJson<UserData::OfflineProgress>(Saved(UserData::OFFLINE_PROGRESS_FILE));
    EXPECT_EQ(reset.mDistanceTravelled, 0.0);
    EXPECT_TRUE(reset.mOnBoarding.empty());
    // An online progress reply that lacks the step drops it.
    auto reply = StartingProfile();
    ApplyOnline(reply);
    EXPECT_FALSE(User().Progress().IsOnBoardingComplete(OnBoardingTypes::eOnBoarding::first_crate));
}

TEST_F(OfflineStart, AFailedWriteIsLoggedAndLeavesWhatWasThere) {
    User().LoadLocal();
    // A folder in the file's place cannot be replaced.
    const platform::Path inTheWay = File(UserData::OFFLINE_PROGRESS_FILE) / "kept";
    // Makes a folder under the progress file's name. The file put inside keeps it from being
    // empty, so it cannot be swapped for the new file.
    std::filesystem::create_directories(inTheWay.parent_path());
    ASSERT_TRUE(platform::Files::Write(inTheWay, "kept"));
    m_errors.Take();
    User().UpdateAndSaveOfflineProgressFromRace(100);
    // Saving again on its own shows the result that the race update above does not hand back.
    EXPECT_FALSE(User().SaveOfflineProgress());
    EXPECT_THAT(m_errors.Lines(), testing::Contains(testing::HasSubstr(UserData::OFFLINE_PROGRESS_FILE)));
    EXPECT_EQ(platform::Files::Read(inTheWay), "kept");
    EXPECT_EQ(User().GetOfflineProgress().mDistanceTravelled, 100.0);  // the progress itself is not lost
}

TEST_F(DataFixture, SettingsSaveWhatWasToggledAndApplyOnLoad) {
    User().LoadLocalPrefs();  // no file: defaults, nothing written
    EXPECT_FALSE(platform::Files::Exists(File(UserData::PREFS_FILE)));
    User().GetLocalPrefs().m_sfx = false;
    ASSERT_TRUE(User().SaveLocalPrefs());
    // Starts as the exact opposite of what is expected, so the check passes only if loading really
    // calls the hook.
    std::pair<bool, bool> applied{true, false};
    DataSeams::ApplySoundSettings = [&](bool zSfx, bool zMusic) { applied = {zSfx, zMusic}; };
    User().LoadLocalPrefs();
    EXPECT_EQ(applied, std::make_pair(false, true));
}

TEST_F(DataFixture, TheAppRaterWaitsAFullDayAcrossMidnight) {
    platform::Clock::Simulate(START - 12h + 23h);  // 23:00
    // Fresh preferences start the wait, so they must be made after the clock is set to 23:00.
    User().GetLocalPrefs() = UserData::LocalPrefs();
    // To 23:59:59, one second before midnight.
    platform::Clock::Advance(1h - 1s);
    EXPECT_FALSE(User().CanShowAppRater());  // same day
    platform::Clock::Advance(23h);
    EXPECT_FALSE(User().CanShowAppRater());  // 22:59 the next day
    // Now exactly 24 hours have passed. The change of date alone, already behind us in the check
    // above, was not enough.
    platform::Clock::Advance(1s);
    EXPECT_TRUE(User().CanShowAppRater());
    // Once this step is done the rater stays away, although the wait is over.
    DataSeams::IsAppRaterOnBoardingDone = [] { return true; };
    EXPECT_FALSE(User().CanShowAppRater());
}

}  // namespace
}  // namespace Tessarine::Game::test
