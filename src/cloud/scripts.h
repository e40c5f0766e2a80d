// The game's cloud scripts, and what they share: parsing the arguments, loading and saving the player around the rules.
#pragma once

#include <memory>

#include "cloud/catalogues.h"
#include "cloud/player.h"
#include "cloud/service.h"
#include "game/data/records/script_arguments.h"
#include "platform/core/json.h"

namespace cloud {

// Every script of the game, each under its name without the version suffix.
void AddGameScripts(Service& zService, std::shared_ptr<const Catalogues> zCatalogues);

// The scripts of each file; AddGameScripts calls them all.
void AddEconomyScripts(Service& zService, const std::shared_ptr<const Catalogues>& zCatalogues);
void AddRaceScripts(Service& zService, const std::shared_ptr<const Catalogues>& zCatalogues);
void AddClaimScripts(Service& zService, const std::shared_ptr<const Catalogues>& zCatalogues);
void AddProfileScripts(Service& zService, const std::shared_ptr<const Catalogues>& zCatalogues);

using UpdatedCustom = game::UpdatedCustom;

// Parses the arguments, loads the player (started already, unless zMayStart), settles timers and the day, runs the
// rules and saves. zRules returns the reply record's JSON text.
template <class Arguments, class Rules>
Script PlayerScript(std::shared_ptr<const Catalogues> zCatalogues, Rules zRules, bool zMayStart = false) {
    return [catalogues = std::move(zCatalogues), rules = std::move(zRules), zMayStart](ScriptCall& zCall) {
        const Arguments arguments = platform::FromJson<Arguments>(zCall.arguments);
        Player player(zCall, *catalogues);
        if (!player.IsStarted() && !zMayStart) Refuse("the profile has not been created yet");
        if (player.IsStarted()) player.Settle();
        std::string reply = rules(player, arguments);
        player.Save();
        return reply;
    };
}

// No arguments are read.
struct NoArguments {
    JSON_RECORD()
};

}  // namespace cloud
