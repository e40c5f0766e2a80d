// The profile: creating or loading it, merging an anonymous one, names, preferences, social ids, the tester's grant and
// in-app purchases.
#include "cloud/accounts.h"
#include "cloud/leaderboards.h"
#include "cloud/scripts.h"
#include "platform/core/text.h"

namespace cloud {
namespace {

using game::CreateArguments;
using game::CurrenciesCallbackData;
using game::FacebookArguments;
using game::IdArguments;
using game::NameArguments;
using game::OutOfDateCallbackData;
using game::PurchaseArguments;
using eOnBoarding = game::OnBoardingTypes::eOnBoarding;
using eRewards = game::RewardsGameData::eRewards;

// Hours either way that a client's offset from server time may lie; CreateOrLoadUser refuses
// anything beyond it.
constexpr int MAX_OFFSET_HOURS = 14;
// The most distance, in feet, that one CreateOrLoadUser call may add to the profile's total.
constexpr double MAX_OFFLINE_FEET = 50'000'000.0;
// Bounds the list a client sends at log-in. MarkOnBoarding searches the stored list once for each
// entry, so the work grows with both lengths.
constexpr size_t MAX_ONBOARDINGS = 64;
constexpr size_t SHORTEST_NAME = 3;
// Used in two ways: CreateOrLoadUser cuts a longer name down to this length, while SetName refuses
// it.
constexpr size_t LONGEST_NAME = 16;
// Every friend id is stored with the player and passed to each social board query in WholeState,
// so this also bounds the cost of a log-in.
constexpr size_t MAX_FRIENDS = 5000;
constexpr int64_t MERGE_WINDOW_MS = Player::HOUR_MS;  // the anonymous log-in must be this recent
// Words that no player name may hold, compared without regard to case.
constexpr std::array<std::string_view, 6> BLOCKED_WORDS = {"admin", "moderator", "fuck", "shit", "cunt", "nigg"};

// What the tester's grant gives when it is asked for everything.
constexpr int CHEAT_CASH = 100'000;
// With CHEAT_CASH and the two below, these apply only when the all flag is set; otherwise the
// amounts come from the arguments.
constexpr int CHEAT_GOLD = 10'000;
// Serves both for star parts and for each of the four kinds of car parts.
constexpr int CHEAT_PARTS = 50;
constexpr int CHEAT_TOKENS = 20;

// Argument of OnboardingComplete: the step as the text of an eOnBoarding enumerator, checked in
// MarkOnBoarding.
struct OnBoardingArguments {
    std::string which;
    JSON_RECORD(which)
};

// One preference to set. The value stays raw JSON because its type depends on the name: SetPrefs
// reads it as an int for one name and as a 64-bit integer for the other.
struct PrefsPair {
    std::string name;
    platform::RawJson value;
    JSON_RECORD(name, value)
};
// A request without pairs is accepted and changes no preference; SetPrefs treats it as an empty
// list.
struct PrefsArguments {
    std::optional<std::vector<PrefsPair>> pairs;
    JSON_RECORD(pairs)
};

// What a tester asks for. When all is true the fixed CHEAT_ amounts replace the numbers given
// here, but hours is still read from the request.
struct CheatArguments {
    bool all = false;
    double hours = 0.0;
    int crates = 0;
    int StarParts = 0;
    int ClassicToken = 0;
    int TravelToken = 0;
    int Gold = 0;
    int Cash = 0;
    std::optional<std::string> Special;
    JSON_RECORD(all, hours, crates, StarParts, ClassicToken, TravelToken, Gold, Cash, Special)
};

// Records a step as done, at most once. Both log-in and OnboardingComplete go through here, so a
// client may report the same step again without the list growing.
void MarkOnBoarding(Player& zPlayer, const std::string& zName) {
    const auto step = platform::ParseEnum<eOnBoarding>(zName, false);
    // The enumeration holds two entries that are not steps, none and NUMBER. They can parse like
    // real names, so they have to be turned away separately.
    if (!step || *step == eOnBoarding::none || *step == eOnBoarding::NUMBER) Malformed("no such on-boarding step");
    game::StringArray& done = zPlayer.Sections().progress->onboardingCompleted;
    // The text is stored rather than the enum value, which is why duplicates are found by
    // comparing strings.
    if (std::ranges::find(done, zName) == done.end()) done.push_back(zName);
}

// The full refresh with every board and the server's clock, as log-in and regaining focus answer.
std::string WholeState(Player& zPlayer) {
    game::CreateOrLoadUserCallbackData reply;
    // The reply type extends the ordinary refresh, so the assignment through the base reference
    // fills the inherited part and leaves the boards and the clock to the lines below.
    static_cast<game::RefreshAllCallbackData&>(reply) = zPlayer.Refresh();
    reply.leaderboards = ReadAllBoards(zPlayer.Call().database, zPlayer.Call().profileId);
    const std::vector<std::string>& friends = zPlayer.State().service.friendIds;
    // The friend ids come from the last UpdateFacebookIDs call. With none stored,
    // socialLeaderboards stays unset instead of becoming an empty list.
    if (!friends.empty()) {
        std::vector<game::SocialLeaderboardCallbackData> social;
        for (const std::string& board : AllBoards()) {
            // One entry for each board, in the order of AllBoards, every one ranked among the same
            // friends.
            social.push_back(ReadSocialBoard(zPlayer.Call().database, board, zPlayer.Call().profileId, friends));
        }
        reply.socialLeaderboards = std::move(social);
    }
    reply.serverTime = zPlayer.Now();
    return platform::ToJson(reply);
}

// Log-in. The arguments are checked first, then a new player is started or an existing one brought
// up to date; after that both paths share the offline distance, the on-boarding steps and the full
// reply.
std::string CreateOrLoadUser(Player& zPlayer, const CreateArguments& zArguments) {
    if (std::abs(zArguments.offsetHours) > MAX_OFFSET_HOURS) Malformed("offsetHours is out of range");
    // Written as a negated range so that NaN is refused too: every comparison with NaN is false,
    // and a plain "below 0 or above the maximum" test would let it through and spoil totalDistance
    // for good.
    if (!(zArguments.offlineDistance >= 0.0 && zArguments.offlineDistance <= MAX_OFFLINE_FEET)) {
        Malformed("offlineDistance is out of range");
    }
    if (zArguments.localOnBoardings.size() > MAX_ONBOARDINGS) Malformed("too many on-boarding steps");
    if (!zPlayer.IsStarted()) {
        // Must come before anything below that reads the sections, since the profile and progress
        // sections are dereferenced without a test.
        zPlayer.Start(zArguments.offsetHours);
        Database& database = zPlayer.Call().database;
        // The client's name is taken only if the profile has none yet, so a name that is already
        // there survives a fresh start.
        if (ProfileName(database, zPlayer.Call().profileId).empty() && !zArguments.username.empty()) {
            RenameProfile(database, zPlayer.Call().profileId, zArguments.username.substr(0, LONGEST_NAME));
        }
    } else {
        game::ProfileCallbackData& profile = *zPlayer.Sections().profile;
        // offsetSetAt moves only when the offset really changes. Logging in again with the same
        // offset keeps the earlier time.
        if (profile.offsetHours != zArguments.offsetHours) {
            profile.offsetHours = zArguments.offsetHours;
            profile.offsetSetAt = zPlayer.Now();
        }
        zPlayer.Settle();
    }
    // Added on top of the stored total for new and returning players alike, so the client must
    // send only the distance not yet reported.
    zPlayer.Sections().progress->totalDistance +=
        static_cast<float>(zArguments.offlineDistance / Player::FEET_PER_MILE);
    for (const std::string& step : zArguments.localOnBoardings) {
        // Names that do not parse are skipped here instead of failing the log-in, unlike in
        // OnboardingComplete, where MarkOnBoarding rejects them. The entries none and NUMBER still
        // reach it and are rejected.
        if (platform::ParseEnum<eOnBoarding>(step, false)) MarkOnBoarding(zPlayer, step);
    }
    return WholeState(zPlayer);
}

// The better of two values of one kind.
template <class T>
void Best(T& oInto, const T& zFrom) {
    // Merging takes the larger value and never the sum: balances of 300 and 500 become 500, not
    // 800.
    oInto = std::max(oInto, zFrom);
}

// Works element by element, and as a non-template it wins over the template above for this type.
// Otherwise std::max would compare whole arrays in dictionary order: {1, 9} and {2, 0} would give
// {2, 0}, where this gives {2, 9}.
void Best(game::IntArray& oInto, const game::IntArray& zFrom) {
    // The shorter side is padded with zeros so that every index of zFrom exists in oInto; extra
    // elements of oInto are left as they are.
    if (oInto.size() < zFrom.size()) oInto.resize(zFrom.size(), 0);
    for (size_t i = 0; i < zFrom.size(); ++i) Best(oInto[i], zFrom[i]);
}

// Adds the items oInto lacks, at its end and in their order, so the existing order is kept.
void Join(game::StringArray& oInto, const game::StringArray& zFrom) {
    for (const std::string& item : zFrom) {
        if (std::ranges::find(oInto, item) == oInto.end()) oInto.push_back(item);
    }
}

// Folds zFrom into oInto section by section. A section is merged only if both sides have it, and
// zFrom is never changed. Nearly everything takes the better value or the union of two lists, so
// merging equal data changes nothing; only car upgrades need a choice of side.
void MergeInto(game::RefreshAllCallbackData& oInto, const game::RefreshAllCallbackData& zFrom) {
    if (zFrom.currency && oInto.currency) {
        // A pointer to member for each currency lets one body handle them all. A currency added to
        // the game has to be added to this list too, or merging will ignore it.
        for (const CurrencyMember member :
             {&CurrenciesCallbackData::Gold, &CurrenciesCallbackData::Cash, &CurrenciesCallbackData::TravelToken,
              &CurrenciesCallbackData::ClassicToken, &CurrenciesCallbackData::StarParts,
              &CurrenciesCallbackData::BSTARTER, &CurrenciesCallbackData::BVETERAN, &CurrenciesCallbackData::BVALUE}) {
            const auto& from = (*zFrom.currency).*member;
            auto& into = (*oInto.currency).*member;
            if (!from) continue;
            // A currency known only to the other profile needs a value here first, since the three
            // lines below write through it.
            if (!into) into.emplace();
            Best(into->balance, from->balance);
            Best(into->purchased, from->purchased);
            Best(into->awarded, from->awarded);
        }
    }
    if (zFrom.vehicles && oInto.vehicles) {
        for (const auto& from : *zFrom.vehicles) {
            for (auto& into : *oInto.vehicles) {
                if (into.ID != from.ID) continue;
                // The other car wins if it has more stars, or if it is owned while the caller's is
                // not.
                const bool fromAhead =
                    from.StarUpgrades > into.StarUpgrades || (Player::IsOwned(from) && !Player::IsOwned(into));
                if (fromAhead) {
                    // Stars and the four upgrade levels move together, because levels belong to a
                    // star stage. Taking each maximum apart could pair 3 stars from one car with
                    // levels that the other reached at 2.
                    into.StarUpgrades = from.StarUpgrades;
                    std::tie(into.NitrousUpgrades, into.EngineUpgrades, into.WeightUpgrades, into.TiresUpgrades) =
                        std::tie(from.NitrousUpgrades, from.EngineUpgrades, from.WeightUpgrades, from.TiresUpgrades);
                } else if (from.StarUpgrades == into.StarUpgrades) {
                    Best(into.NitrousUpgrades, from.NitrousUpgrades);
                    Best(into.EngineUpgrades, from.EngineUpgrades);
                    Best(into.WeightUpgrades, from.WeightUpgrades);
                    Best(into.TiresUpgrades, from.TiresUpgrades);
                }
                // Blueprints do not depend on which car is ahead, so they are merged in every
                // case, even when the caller's car keeps its own upgrades.
                Best(into.Blueprints, from.Blueprints);
                Best(into.DecalBlueprints, from.DecalBlueprints);
                Best(into.RimBlueprints, from.RimBlueprints);
                Best(into.LightingBlueprints, from.LightingBlueprints);
                Best(into.SmokeBlueprints, from.SmokeBlueprints);
            }
        }
    }
    if (zFrom.oneShots && oInto.oneShots) {
        auto& into = *oInto.oneShots;
        const auto& from = *zFrom.oneShots;
        // Counts held and counts used are each maximised on their own, so the pair may come from
        // different profiles.
        for (int game::OneShotCallbackData::*member :
             {&game::OneShotCallbackData::nitrous, &game::OneShotCallbackData::shield,
              &game::OneShotCallbackData::repellent, &game::OneShotCallbackData::health,
              &game::OneShotCallbackData::nitrousUsed, &game::OneShotCallbackData::shieldUsed,
              &game::OneShotCallbackData::repellentUsed, &game::OneShotCallbackData::healthUsed}) {
            Best(into.*member, from.*member);
        }
    }
    if (zFrom.carParts && oInto.carParts) {
        Best(oInto.carParts->NitrousParts, zFrom.carParts->NitrousParts);
        Best(oInto.carParts->EngineParts, zFrom.carParts->EngineParts);
        Best(oInto.carParts->WeightParts, zFrom.carParts->WeightParts);
        Best(oInto.carParts->TiresParts, zFrom.carParts->TiresParts);
    }
    if (zFrom.supplyCrates && oInto.supplyCrates) {
        Best(oInto.supplyCrates->owned, zFrom.supplyCrates->owned);
        if (zFrom.supplyCrates->opened && oInto.supplyCrates->opened)
            Best(*oInto.supplyCrates->opened, *zFrom.supplyCrates->opened);
    }
    if (zFrom.progress && oInto.progress) {
        auto& into = *oInto.progress;
        const auto& from = *zFrom.progress;
        // Rows are added first so that the loop can index every row of the other profile; each is
        // then merged element by element through the IntArray overload.
        if (into.challenges.size() < from.challenges.size()) into.challenges.resize(from.challenges.size());
        for (size_t row = 0; row < from.challenges.size(); ++row) Best(into.challenges[row], from.challenges[row]);
        for (int game::ProgressCallbackData::*member :
             {&game::ProgressCallbackData::endlessPlays, &game::ProgressCallbackData::classicPlays,
              &game::ProgressCallbackData::beatTheClockPlays, &game::ProgressCallbackData::collectionPlays,
              &game::ProgressCallbackData::survivalPlays}) {
            Best(into.*member, from.*member);
        }
        Best(into.totalDistance, from.totalDistance);
        Join(into.onboardingCompleted, from.onboardingCompleted);
        if (from.endlessStagesPlayed) {
            // Both arms of the conditional yield a reference to the stored list, created if
            // absent, so the push_back below changes the section itself.
            auto& played = into.endlessStagesPlayed ? *into.endlessStagesPlayed : into.endlessStagesPlayed.emplace();
            for (const int stage : *from.endlessStagesPlayed) {
                if (std::ranges::find(played, stage) == played.end()) played.push_back(stage);
            }
        }
    }
    if (zFrom.achievements && oInto.achievements && zFrom.achievements->completedIDs) {
        // An absent list is created empty, so that the other profile's achievements are all taken
        // over.
        if (!oInto.achievements->completedIDs) oInto.achievements->completedIDs.emplace();
        Join(*oInto.achievements->completedIDs, *zFrom.achievements->completedIDs);
    }
}

// Moves the progress of an anonymous profile into the caller's. The query proves the claim to it,
// then sections and scores are merged, and last the source is marked so that it cannot be used
// again.
std::string MergeProfiles(Player& zPlayer, const IdArguments& zArguments) {
    Database& database = zPlayer.Call().database;
    const std::string& caller = zPlayer.Call().profileId;
    // Merging a profile into itself would end with the caller's own profile marked as merged.
    if (zArguments.ID.empty() || zArguments.ID == caller) Malformed("no other profile was named");
    // Only the anonymous profile that this same device logged in to a moment ago, and only once.
    Statement mine = database.Prepare(
        "SELECT p.state FROM profiles p JOIN sessions s ON s.profile_id = p.id "
        "JOIN identities a ON a.profile_id = p.id AND a.type = 'Anonymous' "
        "WHERE p.id = ? AND p.merged = 0 AND s.device = ? AND s.device <> '' AND s.started_at >= ? "
        "AND NOT EXISTS (SELECT 1 FROM identities g WHERE g.profile_id = p.id AND g.type <> 'Anonymous') LIMIT 1");
    // The values go in order to the profile id, the device and the earliest accepted session
    // start. An empty device id matches no session, so a request without one is refused.
    mine.Bind(1, zArguments.ID).Bind(2, zPlayer.Call().request.deviceId).Bind(3, zPlayer.Now() - MERGE_WINDOW_MS);
    // No row can mean an unknown id, a profile already merged, another device, an old session or a
    // profile that also has a named identity; the caller gets the same answer for all of them.
    if (!mine.Step()) Refuse("that profile cannot be merged into this one");
    // Only the sections of the stored state are merged. Its service part, such as friend ids or an
    // open race, is left behind.
    const PlayerState other = platform::FromJson<PlayerState>(mine.Text(0));
    MergeInto(zPlayer.Sections(), other.sections);
    MergeScores(database, zArguments.ID, caller, zPlayer.Now());
    // Sets the column that the query above requires to be 0, which is what makes a second merge of
    // the same profile fail.
    Statement mark = database.Prepare("UPDATE profiles SET merged = 1 WHERE id = ?");
    mark.Bind(1, zArguments.ID);
    mark.Run();
    return WholeState(zPlayer);
}

std::string OnboardingComplete(Player& zPlayer, const OnBoardingArguments& zArguments) {
    MarkOnBoarding(zPlayer, zArguments.which);
    return platform::ToJson(zPlayer.Refresh());
}

// Lengths count bytes. Comparing with the trimmed text refuses spaces at either end while still
// allowing them inside.
bool IsAcceptableName(std::string_view zName) {
    if (zName.size() < SHORTEST_NAME || zName.size() > LONGEST_NAME || platform::Trim(zName) != zName) return false;
    const bool allowed = std::ranges::all_of(zName, [](char zLetter) {
        // The cast is needed because std::isalnum is undefined for negative values, which a plain
        // char can hold for bytes above 127.
        return std::isalnum(static_cast<unsigned char>(zLetter)) || zLetter == ' ' || zLetter == '_' || zLetter == '-';
    });
    const std::string lower = platform::ToLower(zName);
    // A blocked word counts anywhere in the name, even inside a harmless one: "Badminton" becomes
    // "badminton", which holds "admin", and is refused.
    return allowed && std::ranges::none_of(BLOCKED_WORDS, [&](std::string_view zWord) {
               return lower.find(zWord) != std::string::npos;
           });
}

std::string SetName(Player& zPlayer, const NameArguments& zArguments) {
    if (!IsAcceptableName(zArguments.name)) Refuse("that name is not allowed");
    // Board rows read the name from the profile, so they show the new one at once.
    RenameProfile(zPlayer.Call().database, zPlayer.Call().profileId, zArguments.name);
    return platform::ToJson(zPlayer.Refresh());
}

std::string SetPrefs(Player& zPlayer, const PrefsArguments& zArguments) {
    // Both arms give a reference into the player's state, so the assignments below need no writing
    // back. The section is created on first use.
    game::PrefsCallbackData& prefs =
        zPlayer.Sections().prefs ? *zPlayer.Sections().prefs : zPlayer.Sections().prefs.emplace();
    for (const PrefsPair& pair : zArguments.pairs.value_or(std::vector<PrefsPair>{})) {
        // An empty value is read as 0, because empty text is not valid JSON and could not be
        // parsed as a number.
        const std::string text = pair.value.text.empty() ? "0" : pair.value.text;
        if (pair.name == "DontShowNotificationPopup") {
            prefs.DontShowNotificationPopup = platform::FromJson<int>(text);
        } else if (pair.name == "LastNotificationPopupShown") {
            prefs.LastNotificationPopupShown = platform::FromJson<int64_t>(text);
        } else {
            Malformed(fmt::format("no preference is called {}", pair.name));
        }
    }
    return platform::ToJson(zPlayer.Refresh());
}

// Replaces the stored friends with the list sent; nothing is added to the old one. An empty list
// therefore clears them, and WholeState then leaves out the social boards.
std::string UpdateFacebookIDs(Player& zPlayer, const FacebookArguments& zArguments) {
    if (zArguments.mFriendIds.size() > MAX_FRIENDS) Malformed("too many friends");
    game::ProfileCallbackData& profile = *zPlayer.Sections().profile;
    profile.facebookId = zArguments.mMyFacebookId;
    profile.hasFriends = !zArguments.mFriendIds.empty();
    // Kept in the service part of the state, apart from the sections; the profile section only
    // learns whether there are any friends.
    zPlayer.State().service.friendIds = zArguments.mFriendIds;
    return platform::ToJson(zPlayer.Refresh());
}

// Gives a tester currencies, parts and crates and shortens running timers. The tester check stands
// before every change.
std::string SuperCheat(Player& zPlayer, const CheatArguments& zArguments) {
    if (!IsTester(zPlayer.Call().database, zPlayer.Call().profileId)) Refuse("only testers may cheat");
    const bool all = zArguments.all;
    zPlayer.Award(&CurrenciesCallbackData::Cash, all ? CHEAT_CASH : zArguments.Cash);
    zPlayer.Award(&CurrenciesCallbackData::Gold, all ? CHEAT_GOLD : zArguments.Gold);
    zPlayer.Award(&CurrenciesCallbackData::StarParts, all ? CHEAT_PARTS : zArguments.StarParts);
    zPlayer.Award(&CurrenciesCallbackData::ClassicToken, all ? CHEAT_TOKENS : zArguments.ClassicToken);
    zPlayer.Award(&CurrenciesCallbackData::TravelToken, all ? CHEAT_TOKENS : zArguments.TravelToken);
    for (const eRewards part :
         {eRewards::nitrousParts, eRewards::engineParts, eRewards::weightParts, eRewards::tiresParts}) {
        // There is no argument for car parts, so they come only with the all flag; otherwise the
        // quantity is 0.
        zPlayer.Grant(part, all ? CHEAT_PARTS : 0);
    }
    const int crates = all ? 1 : zArguments.crates;
    // The count applies to each of five crate kinds, so asking for 3 gives 15 crates. The cast
    // relies on crate0 and the four kinds after it having consecutive values.
    for (int kind = 0; kind < 5 && crates > 0; ++kind) {
        zPlayer.Grant(static_cast<eRewards>(static_cast<int>(eRewards::crate0) + kind), crates);
    }
    // Brings every running timer nearer by the hours asked for.
    const int64_t earlier = static_cast<int64_t>(std::clamp(zArguments.hours, 0.0, 24.0 * 365) * Player::HOUR_MS);
    for (auto& car : *zPlayer.Sections().vehicles) {
        for (int64_t* finish : {&car.NitrousUpgradeFinish, &car.EngineUpgradeFinish, &car.WeightUpgradeFinish,
                                &car.TiresUpgradeFinish, &car.StarUpgradeFinish}) {
            // A finish of 0 means that no timer runs and must stay 0. A running one stops at 1
            // rather than 0, so it reads as long past and not as absent: a finish of 5,000 less
            // 9,000 becomes 1.
            if (*finish > 0) *finish = std::max<int64_t>(*finish - earlier, 1);
        }
    }
    // Comes after the timers are moved, so that it works with the new finish times.
    zPlayer.Settle();
    return platform::ToJson(zPlayer.Refresh());
}

// Grants a catalogue product once for each transaction id. An unknown product, a used transaction
// or a bundle not on offer is turned away before any reward; the transaction is written down last.
std::string PurchaseProduct(Player& zPlayer, const PurchaseArguments& zArguments) {
    const auto* product = zPlayer.Catalogue().Product(zArguments.productId);
    if (!product) Malformed("no such product");
    if (zArguments.transactionId.empty() || zArguments.transactionId.size() > 128) Malformed("no transaction id");
    Database& database = zPlayer.Call().database;
    Statement seen = database.Prepare("SELECT 1 FROM purchases WHERE transaction_id = ?");
    seen.Bind(1, zArguments.transactionId);
    if (seen.Step()) Refuse("that purchase has been granted already");

    // Lower case is used only for matching the bundle names below; the purchase row keeps the
    // catalogue's own spelling.
    const std::string id = platform::ToLower(product->ID);
    game::ProfileCallbackData& profile = *zPlayer.Sections().profile;
    // Ties each bundle id to the currency that counts it and to its expiry in the live profile.
    const std::array<std::tuple<std::string_view, CurrencyMember, int64_t*>, 3> bundles = {
        std::tuple{"bstarter", &CurrenciesCallbackData::BSTARTER, &profile.expiryDateBSTARTER},
        std::tuple{"bveteran", &CurrenciesCallbackData::BVETERAN, &profile.expiryDateBVETERAN},
        std::tuple{"bvalue", &CurrenciesCallbackData::BVALUE, &profile.expiryDateBVALUE}};
    for (const auto& [name, currency, expiry] : bundles) {
        if (id != name) continue;
        const auto& held = (*zPlayer.Sections().currency).*currency;
        // A bundle can be had once: a count of either purchased or awarded means that it is taken,
        // whatever its balance is now.
        const bool taken = held && (held->purchased > 0 || held->awarded > 0);
        // An expiry equal to the present moment is already over, and one of 0 was never offered.
        if (taken || *expiry <= zPlayer.Now()) Refuse("that bundle is not offered");
        zPlayer.Purchase(currency, 1);
    }
    for (const game::ProductReward& reward : product->Rewards) {
        const auto kind = platform::ParseEnum<eRewards>(reward.reward);
        if (!kind) Malformed(fmt::format("the product grants an unknown reward {}", reward.reward));
        // Cash and gold are booked through Purchase, which keeps bought currency apart from what
        // Award and Grant give; all other rewards go through Grant.
        if (*kind == eRewards::cash) {
            zPlayer.Purchase(&CurrenciesCallbackData::Cash, reward.quantity);
        } else if (*kind == eRewards::gold) {
            zPlayer.Purchase(&CurrenciesCallbackData::Gold, reward.quantity);
        } else {
            zPlayer.Grant(*kind, reward.quantity);
        }
    }
    // This row is what the lookup at the top finds. Without it the same transaction would be
    // granted again.
    Statement keep =
        database.Prepare("INSERT INTO purchases (transaction_id, profile_id, product, at) VALUES (?, ?, ?, ?)");
    keep.Bind(1, zArguments.transactionId)
        .Bind(2, zPlayer.Call().profileId)
        .Bind(3, product->ID)
        .Bind(4, zPlayer.Now());
    keep.Run();
    return platform::ToJson(zPlayer.Refresh());
}

}  // namespace

// Ties each script name to its handler. PlayerScript is given the argument type, so adding a
// script takes a record, a handler and a line here.
void AddProfileScripts(Service& zService, const std::shared_ptr<const Catalogues>& zCatalogues) {
    // The one registration that passes true, and the one handler that deals with a player who has
    // not been started.
    zService.AddScript("CreateOrLoadUser", PlayerScript<CreateArguments>(zCatalogues, CreateOrLoadUser, true));
    // Gives the same full reply as log-in but takes no arguments and changes no profile fields
    // itself.
    zService.AddScript("RegainFocus", PlayerScript<NoArguments>(zCatalogues, [](Player& zPlayer, const NoArguments&) {
                           return WholeState(zPlayer);
                       }));
    // Takes the bare call rather than a Player, and answers with a default-constructed record
    // whatever the client sends.
    zService.AddScript("CheckOutOfDate", [](ScriptCall&) { return platform::ToJson(OutOfDateCallbackData{}); });
    zService.AddScript("MergeProfiles", PlayerScript<IdArguments>(zCatalogues, MergeProfiles));
    zService.AddScript("OnboardingComplete", PlayerScript<OnBoardingArguments>(zCatalogues, OnboardingComplete));
    zService.AddScript("SetName", PlayerScript<NameArguments>(zCatalogues, SetName));
    zService.AddScript("SetPrefs", PlayerScript<PrefsArguments>(zCatalogues, SetPrefs));
    zService.AddScript("UpdateFacebookIDs", PlayerScript<FacebookArguments>(zCatalogues, UpdateFacebookIDs));
    zService.AddScript("SuperCheat", PlayerScript<CheatArguments>(zCatalogues, SuperCheat));
    zService.AddScript("PurchaseProduct", PlayerScript<PurchaseArguments>(zCatalogues, PurchaseProduct));
}

// The single entry point for all game scripts; the four groups share one set of catalogues.
void AddGameScripts(Service& zService, std::shared_ptr<const Catalogues> zCatalogues) {
    AddEconomyScripts(zService, zCatalogues);
    AddRaceScripts(zService, zCatalogues);
    AddClaimScripts(zService, zCatalogues);
    AddProfileScripts(zService, zCatalogues);
}

}  // namespace cloud
