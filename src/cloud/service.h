// The embedded backend service: accounts, sessions and cloud scripts on one SQLite file, behind one text call.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "cloud/database.h"
#include "platform/core/backend_wire.h"
#include "platform/core/json_record.h"
#include "platform/core/random.h"

namespace cloud {

struct ServiceSettings {
    // Deployment values; these placeholders are what the game's own settings carry until a real service is set up.
    std::string appId = "10001";
    std::string appSecret = "00000000-0000-4000-8000-000000000000";
    std::string databaseName = "Cloud.db";
    // Off only where a benchmark measures the work apart from the disk's flush.
    bool durable = true;
    int sessionMinutes = 30;
    // Tests and the scripted player move the service's clock and seed its dice; a player's build refuses.
    bool acceptTestControls = false;
    JSON_RECORD(appId, appSecret, databaseName, durable, sessionMinutes, acceptTestControls)
};

// A script's refusal (the player may not do this now) or error (the arguments are malformed or out of range). Either
// leaves the database as it was.
struct ScriptRefusal : std::runtime_error {
    using runtime_error::runtime_error;
};

struct ScriptCall {
    Database& database;
    const std::string& profileId;
    const platform::wire::Request& request;
    int64_t now;  // the service's clock, milliseconds since 1970
    platform::Random& dice;
    std::string_view arguments;
};

// Returns the script's reply record as JSON text.
using Script = std::function<std::string(ScriptCall&)>;

class Service {
public:
    enum class eHealth { running, damaged };

    // zFolder holds the database file.
    Service(ServiceSettings zSettings, platform::Path zFolder);
    ~Service();

    // One request of the client's wire format in, its reply out; never throws.
    std::string Handle(std::string_view zRequestJson);

    eHealth Health() const { return m_database ? eHealth::running : eHealth::damaged; }
    // Why the database was not used, for the alert the player sees.
    const std::string& Problem() const { return m_problem; }
    // Keeps a damaged file aside, under a name that no later damage overwrites, and starts an empty one.
    bool StartAfresh();

    // Scripts are named without the client's version suffix.
    void AddScript(std::string zName, Script zScript);
    int64_t Now() const;
    const ServiceSettings& Settings() const { return m_settings; }
    platform::Random& Dice() { return m_dice; }
    Database* GetDatabase() { return m_database.get(); }

private:
    void OpenDatabase();
    std::string Dispatch(const platform::wire::Request& zRequest);
    std::string RunScript(const platform::wire::Request& zRequest);

    ServiceSettings m_settings;
    platform::Path m_file;
    std::unique_ptr<Database> m_database;
    std::string m_problem;
    int64_t m_clockOffset = 0;  // milliseconds the service's clock runs ahead of the device's
    platform::Random m_dice;
    std::map<std::string, Script, std::less<>> m_scripts;
};

}  // namespace cloud
