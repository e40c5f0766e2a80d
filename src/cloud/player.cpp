/*
 * Holds one player's state in memory while a script works on it. The constructor reads the state
 * from the profile's row, the methods change that copy, and nothing reaches the database until
 * Save writes it back whole. Settle brings the state up to the present: it finishes upgrades,
 * opens timed bundles and starts a new day through RollDay. Methods that change the state create
 * absent sections on demand with Ensure and At, so an older or partial state still works. Requests
 * that break a rule end in a ScriptRefusal, which leaves the saved state as it was unless Save was
 * called before.
 */
#include "cloud/player.h"

#include <climits>

#include "platform/core/json.h"

namespace cloud {
namespace {

using eCurrency = game::GameDataTypes::eCurrency;
using eCustomisation = game::GameDataTypes::eCustomisation;
using eCarUpgrade = game::UpgradeGameData::eCarUpgrade;
using eRewards = game::RewardsGameData::eRewards;
using game::CurrenciesCallbackData;

// Packs a date into one number: 5 March 2024 becomes 2024 * 10000 + 3 * 100 + 5 = 20240305. Such
// numbers can be compared, but the day before cannot be found by subtracting 1.
int DateNumber(int64_t zMilliseconds) {
    const std::chrono::year_month_day date =
        platform::DateOf(platform::DateTime(platform::FromMilliseconds(zMilliseconds)));
    return static_cast<int>(date.year()) * 10000 + static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

template <class T>
T& Ensure(game::Shared<T>& zSection) {
    if (!zSection) zSection.emplace();
    return *zSection;
}

// Grows the array with zeros up to the index. Growing can move the elements, so a reference taken
// earlier into the same array must not be used after a call with a larger index.
int& At(game::IntArray& zArray, size_t zIndex) {
    if (zArray.size() <= zIndex) zArray.resize(zIndex + 1, 0);
    return zArray[zIndex];
}

}  // namespace

// For requests that no correct script call would make, such as an unknown car; the prefix sets
// them apart from the ordinary refusals of Refuse. Both throw, so code after a call to either may
// rely on the condition that was tested.
void Malformed(std::string_view zWhat) { throw ScriptRefusal(fmt::format("script error: {}", zWhat)); }

void Refuse(std::string_view zWhy) { throw ScriptRefusal(std::string(zWhy)); }

// Returns the car's own array, so writing through the result changes the car. Smoke is the default
// case.
game::IntArray& CustomBlueprints(game::VehicleCallbackData& zCar, eCustomisation zKind) {
    switch (zKind) {
        case eCustomisation::Decal: return zCar.DecalBlueprints;
        case eCustomisation::Rim: return zCar.RimBlueprints;
        case eCustomisation::Lighting: return zCar.LightingBlueprints;
        default: return zCar.SmokeBlueprints;
    }
}

Player::Player(ScriptCall& zCall, const Catalogues& zCatalogues) : m_call(zCall), m_catalogues(zCatalogues) {
    Statement read = m_call.database.Prepare("SELECT state FROM profiles WHERE id = ?");
    read.Bind(1, m_call.profileId);
    // A missing row means inconsistent data, not a bad request, hence the database's exception
    // instead of a refusal.
    if (!read.Step()) throw DatabaseFault("a session names a profile that does not exist");
    m_state = platform::FromJson<PlayerState>(read.Text(0));
}

void Player::Save() {
    Statement write = m_call.database.Prepare("UPDATE profiles SET state = ? WHERE id = ?");
    write.Bind(1, platform::ToJson(m_state)).Bind(2, m_call.profileId);
    write.Run();
}

// Replaces the whole state with the starting profile, so anything the player had is lost at the
// next Save. The dates are then set relative to now.
void Player::Start(int zOffsetHours) {
    m_state = PlayerState{};
    m_state.sections = platform::FromJson<game::RefreshAllCallbackData>(game::StartingProfileJson());
    game::RefreshAllCallbackData& sections = m_state.sections;
    sections.leaderboards.reset();
    sections.socialLeaderboards.reset();
    sections.leaderboard.reset();
    sections.socialLeaderboard.reset();
    sections.updatedData.reset();

    game::SupplyCrateCallbackData& crates = Ensure(sections.supplyCrates);
    crates.nextFreeCrate = {Now() + REGULAR_CRATE_PERIOD_MS, Now() + SPECIAL_CRATE_PERIOD_MS};
    game::ProfileCallbackData& profile = Ensure(sections.profile);
    profile.selectedVehicle = "Car1";
    profile.expiryDateBSTARTER = Now() + STARTER_BUNDLE_MS;
    // Zero means that the offer has not been opened yet; Settle opens it when the profile is old
    // enough.
    profile.expiryDateBVETERAN = 0;
    profile.expiryDateBVALUE = 0;
    profile.log = m_call.dice.Range(1, INT_MAX);
    profile.offsetHours = zOffsetHours;
    profile.offsetSetAt = Now();
    // Must follow offsetHours, which LocalDate reads; otherwise the date could be off by one and
    // the next RollDay would start a new day at once.
    profile.lastRecordedDate = LocalDate();
    Ensure(sections.dailyRewards) = {};
    Ensure(sections.achievements).completedIDs = game::StringArray{};
    NewTasks();
}

// The date on the player's own clock. With an offset of 2, 23:30 UTC on 5 March already gives 6
// March. Without a profile section the date is that of UTC.
int Player::LocalDate() const {
    const int offset = m_state.sections.profile ? m_state.sections.profile->offsetHours : 0;
    return DateNumber(Now() + offset * HOUR_MS);
}

void Player::Settle() {
    for (game::VehicleCallbackData& car : Ensure(m_state.sections.vehicles)) {
        game::VehicleUpgradeState state = UpgradeState(car);
        // Written back only when an upgrade has in fact finished.
        if (state.CheckForFinishedUpgrades(Now())) StoreUpgradeState(state, car);
        for (const eCustomisation kind :
             {eCustomisation::Decal, eCustomisation::Rim, eCustomisation::Lighting, eCustomisation::Smoke}) {
            const int variants = game::CustomisationRules::GetNumVariants(m_catalogues.customisations, kind);
            // Touching the last variant stretches the array to full length: 6 variants touch index
            // 5 and give at least 6 entries. Grant and ApplyEquipped go by the array's size, so a
            // variant without an entry could be neither awarded nor equipped.
            if (variants > 0) At(CustomBlueprints(car, kind), static_cast<size_t>(variants - 1));
        }
    }

    Statement created = m_call.database.Prepare("SELECT created_at FROM profiles WHERE id = ?");
    created.Bind(1, m_call.profileId);
    // Without a creation time the age counts as zero, which opens neither bundle.
    const int64_t since = created.Step() ? Now() - created.Integer(0) : 0;
    game::ProfileCallbackData& profile = Ensure(m_state.sections.profile);
    // The test for zero makes this happen once: the date, once set, is not moved by later calls,
    // even after the offer has run out.
    if (since >= VETERAN_BUNDLE_AFTER_MS && profile.expiryDateBVETERAN == 0) {
        profile.expiryDateBVETERAN = Now() + LATER_BUNDLE_MS;
    }
    if (since >= VALUE_BUNDLE_AFTER_MS && profile.expiryDateBVALUE == 0) {
        profile.expiryDateBVALUE = Now() + LATER_BUNDLE_MS;
    }
    RollDay();
}

void Player::RollDay() {
    game::ProfileCallbackData& profile = Ensure(m_state.sections.profile);
    const int today = LocalDate();
    // Makes repeated calls on the same day harmless; any other date counts as a new day.
    if (profile.lastRecordedDate == today) return;
    const int offset = profile.offsetHours;
    // Taken from the time and not from the date number, because 20240301 - 1 is no date while one
    // day less in milliseconds gives 20240229.
    const int yesterday = DateNumber(Now() + offset * HOUR_MS - DAY_MS);
    game::DailyLoyaltyCallbackData& loyalty = Ensure(m_state.sections.dailyRewards);
    // The streak survives only if yesterday was the last recorded day and its reward was claimed.
    // Claimed on the 4th, it goes on when the player returns on the 5th, but restarts from 0 on
    // the 6th. This has to be read before the next lines overwrite both values.
    if (!(loyalty.claimed && profile.lastRecordedDate == yesterday)) loyalty.successive = 0;
    loyalty.claimed = false;
    profile.lastRecordedDate = today;
    NewTasks();
}

// Discards yesterday's progress, collected or not, and lists every daily task of the catalogue
// anew.
void Player::NewTasks() {
    game::DailyTaskCallbackData& tasks = Ensure(m_state.sections.dailyTasks);
    tasks.tasks.clear();
    for (const auto& task : m_catalogues.dailyTasks.Dailies) tasks.tasks.push_back({task.ID, 0.0f, false});
}

// The member pointer selects the currency. An absent section or currency reads as 0, since a const
// method cannot create it.
int Player::Balance(CurrencyMember zCurrency) const {
    const auto& currency = m_state.sections.currency;
    return currency && ((*currency).*zCurrency) ? ((*currency).*zCurrency)->balance : 0;
}

void Player::Spend(CurrencyMember zCurrency, int zAmount) {
    // A negative price would raise the balance, so it is stopped before the subtraction.
    if (zAmount < 0) Malformed("a negative price");
    auto& currency = Ensure(m_state.sections.currency).*zCurrency;
    if (!currency) currency.emplace();
    // Refused before balance or consumed changes. With 100 in hand, a price of 30 leaves 70 and
    // adds 30 to consumed, while 150 is refused.
    if (currency->balance < zAmount) Refuse("not enough to pay for it");
    currency->balance -= zAmount;
    currency->consumed += zAmount;
}

// Differs from Purchase only in the tally it raises, which keeps earned and bought amounts apart.
void Player::Award(CurrencyMember zCurrency, int zAmount) {
    auto& currency = Ensure(m_state.sections.currency).*zCurrency;
    if (!currency) currency.emplace();
    currency->balance += zAmount;
    currency->awarded += zAmount;
}

void Player::Purchase(CurrencyMember zCurrency, int zAmount) {
    auto& currency = Ensure(m_state.sections.currency).*zCurrency;
    if (!currency) currency.emplace();
    currency->balance += zAmount;
    currency->purchased += zAmount;
}

// The pointer leads into the vehicles array and is valid until cars are added or removed; null
// when no car has that ID.
game::VehicleCallbackData* Player::FindCar(std::string_view zID) {
    for (game::VehicleCallbackData& car : Ensure(m_state.sections.vehicles)) {
        if (car.ID == zID) return &car;
    }
    return nullptr;
}

// An unknown ID is a script error, while a car that exists but is not owned is an ordinary
// refusal.
game::VehicleCallbackData& Player::OwnedCar(std::string_view zID) {
    game::VehicleCallbackData* car = FindCar(zID);
    if (!car) Malformed(fmt::format("no car is called {}", zID));
    if (!IsOwned(*car)) Refuse("the player does not own that car");
    return *car;
}

// The arrays are ordered nitrous, engine, weight, tires, star. StoreUpgradeState unpacks them by
// position, so both methods must keep the same order or levels would move between parts.
game::VehicleUpgradeState Player::UpgradeState(const game::VehicleCallbackData& zCar) {
    game::VehicleUpgradeState state;
    state.VehicleID = game::ParseExactCarID(zCar.ID);
    state.NumUpgrades = {zCar.NitrousUpgrades, zCar.EngineUpgrades, zCar.WeightUpgrades, zCar.TiresUpgrades,
                         zCar.StarUpgrades};
    state.UpgradeFinishTimes = {zCar.NitrousUpgradeFinish, zCar.EngineUpgradeFinish, zCar.WeightUpgradeFinish,
                                zCar.TiresUpgradeFinish, zCar.StarUpgradeFinish};
    return state;
}

void Player::StoreUpgradeState(const game::VehicleUpgradeState& zState, game::VehicleCallbackData& oCar) {
    std::tie(oCar.NitrousUpgrades, oCar.EngineUpgrades, oCar.WeightUpgrades, oCar.TiresUpgrades, oCar.StarUpgrades) =
        std::tuple_cat(zState.NumUpgrades);
    std::tie(oCar.NitrousUpgradeFinish, oCar.EngineUpgradeFinish, oCar.WeightUpgradeFinish, oCar.TiresUpgradeFinish,
             oCar.StarUpgradeFinish) = std::tuple_cat(zState.UpgradeFinishTimes);
}

void Player::AddShards(int zShards) {
    game::SupplyCrateCallbackData& crates = Ensure(m_state.sections.supplyCrates);
    // This reference stays valid through the loop because the other At calls grow different
    // arrays.
    int& shards = At(crates.progress, 0);
    shards += zShards;
    // A loop, since one gift may fill several crates: twice SHARDS_PER_CRATE plus 3 gives two
    // crates and leaves 3 shards. All of them are of the same kind, because qualityOfNext does not
    // change here.
    while (shards >= game::CratesGameData::SHARDS_PER_CRATE) {
        shards -= game::CratesGameData::SHARDS_PER_CRATE;
        // The stored kind is clamped because it becomes an index into the five crate counts.
        const int kind = std::clamp(At(crates.qualityOfNext, 0), 0, 4);
        ++At(crates.owned, static_cast<size_t>(kind));
        At(crates.gotFree, 0) = kind;
    }
}

// Adds a reward to the part of the state it belongs to. False means that nothing was added, for
// instance when no blueprint can be used, so the caller must not report the reward as given.
bool Player::Grant(eRewards zReward, int zQuantity) {
    using game::CurrenciesCallbackData;
    game::OneShotCallbackData& boosts = Ensure(m_state.sections.oneShots);
    game::CarPartsCallbackData& parts = Ensure(m_state.sections.carParts);
    const int reward = static_cast<int>(zReward);
    switch (zReward) {
        case eRewards::cash: Award(&CurrenciesCallbackData::Cash, zQuantity); return true;
        case eRewards::gold: Award(&CurrenciesCallbackData::Gold, zQuantity); return true;
        case eRewards::classicEntryToken: Award(&CurrenciesCallbackData::ClassicToken, zQuantity); return true;
        case eRewards::fastTravelToken: Award(&CurrenciesCallbackData::TravelToken, zQuantity); return true;
        case eRewards::starParts: Award(&CurrenciesCallbackData::StarParts, zQuantity); return true;
        case eRewards::nitrous: boosts.nitrous += zQuantity; return true;
        case eRewards::shield: boosts.shield += zQuantity; return true;
        case eRewards::repellent: boosts.repellent += zQuantity; return true;
        case eRewards::health: boosts.health += zQuantity; return true;
        case eRewards::nitrousParts: parts.NitrousParts += zQuantity; return true;
        case eRewards::engineParts: parts.EngineParts += zQuantity; return true;
        case eRewards::weightParts: parts.WeightParts += zQuantity; return true;
        case eRewards::tiresParts: parts.TiresParts += zQuantity; return true;
        case eRewards::crateShard: AddShards(zQuantity); return true;
        case eRewards::customDecal:
        case eRewards::customLights:
        case eRewards::customTires:
        case eRewards::customRims: {
            const eCustomisation kind = zReward == eRewards::customDecal    ? eCustomisation::Decal
                                        : zReward == eRewards::customLights ? eCustomisation::Lighting
                                        : zReward == eRewards::customRims   ? eCustomisation::Rim
                                                                            : eCustomisation::Smoke;
            // Collects every variant not yet owned, over all owned cars, so the draw below cannot
            // hit a finished one. The pointers hold because no blueprint array is resized before
            // the chosen one is written.
            std::vector<int*> unowned;
            for (game::VehicleCallbackData& car : Ensure(m_state.sections.vehicles)) {
                if (!IsOwned(car)) continue;
                game::IntArray& blueprints = CustomBlueprints(car, kind);
                // Variant 0 is skipped, since ApplyEquipped accepts it without blueprints.
                for (size_t variant = 1; variant < blueprints.size(); ++variant) {
                    if (blueprints[variant] != game::OWNED_BLUEPRINTS) unowned.push_back(&blueprints[variant]);
                }
            }
            if (unowned.empty()) return false;
            int& blueprints = *unowned[static_cast<size_t>(m_call.dice.Range(0, static_cast<int>(unowned.size())))];
            // OWNED_BLUEPRINTS marks a variant as owned, so the count stops one below it and a
            // reward alone never completes a variant. If the mark were N, a count of N - 2 plus 5
            // would end at N - 1.
            blueprints = std::min(blueprints + zQuantity, game::OWNED_BLUEPRINTS - 1);
            game::CosmeticCallbackData& cosmetics = Ensure(m_state.sections.cosmetics);
            (kind == eCustomisation::Decal      ? cosmetics.customDecal
             : kind == eCustomisation::Lighting ? cosmetics.customLights
             : kind == eCustomisation::Rim      ? cosmetics.customRims
                                                : cosmetics.customTires) += zQuantity;
            return true;
        }
        default: break;
    }
    // The distance from crate0 is the index into the counts, so crate3 raises entry 3; the
    // enumerators must stay consecutive.
    if (reward >= static_cast<int>(eRewards::crate0) && reward <= static_cast<int>(eRewards::crate4)) {
        At(Ensure(m_state.sections.supplyCrates).owned,
           static_cast<size_t>(reward - static_cast<int>(eRewards::crate0))) += zQuantity;
        return true;
    }
    if (reward >= static_cast<int>(eRewards::blueprint2) && reward <= static_cast<int>(eRewards::blueprint8)) {
        game::VehicleCallbackData* car =
            FindCar(fmt::format("Car{}", reward - static_cast<int>(eRewards::blueprint2) + 2));
        // Blueprints for a car that is already owned are not added.
        if (!car || IsOwned(*car)) return false;
        car->Blueprints += zQuantity;
        return true;
    }
    return false;  // continueGame and none are never granted
}

// Tasks are matched by the enumerator's name, which must equal the catalogue's ID. A collected
// task no longer moves, and the progress is not capped here.
void Player::AddTaskProgress(eDailyTask zTask, float zAmount) {
    const std::string id = platform::EnumName(zTask);
    for (game::DailyTaskItem& task : Ensure(m_state.sections.dailyTasks).tasks) {
        if (task.ID == id && !task.collected) task.progress += zAmount;
    }
}

// The variants come in the order decal, rim, lighting, smoke. The loop casts the same index to
// eCustomisation, so the enum's values must follow that order too.
void Player::ApplyEquipped(const std::string& zCar, std::array<int, 4> zVariants) {
    game::VehicleCallbackData* car = FindCar(zCar);
    if (!car) Malformed(fmt::format("no car is called {}", zCar));
    // A car that is not owned is passed over without an error, unlike in OwnedCar.
    if (!IsOwned(*car)) return;
    const std::array<int*, 4> equipped = {&car->Decal, &car->Rim, &car->Lighting, &car->Smoke};
    for (int kind = 0; kind < 4; ++kind) {
        const int variant = zVariants[static_cast<size_t>(kind)];
        const game::IntArray& blueprints = CustomBlueprints(*car, static_cast<eCustomisation>(kind));
        // Variant 0 is always accepted; another must lie inside the array and be marked as owned.
        // A rejected value leaves that kind as it was, while the others still apply.
        const bool owned = variant == 0 || (variant > 0 && variant < static_cast<int>(blueprints.size()) &&
                                            blueprints[static_cast<size_t>(variant)] == game::OWNED_BLUEPRINTS);
        if (owned) *equipped[static_cast<size_t>(kind)] = variant;
    }
}

// Returns a copy, so the caller can add to the reply or trim it without touching the state that
// Save writes.
game::RefreshAllCallbackData Player::Refresh() const { return m_state.sections; }

}  // namespace cloud
