/*
 * Loads the shipped catalogues before it creates the service, so a failed load starts nothing, and
 * then hands the scripts one shared, read-only copy of them.
 */
#include "cloud/embedded.h"

#include "cloud/catalogues.h"
#include "cloud/scripts.h"

namespace cloud {

std::unique_ptr<Service> StartEmbeddedService(ServiceSettings zSettings, const platform::Path& zDataFolder,
                                              std::string& oProblem) {
    auto catalogues = Catalogues::Load(Catalogues::GameDataFolder(), Catalogues::LootFile(), oProblem);
    if (!catalogues) return nullptr;
    auto service = std::make_unique<Service>(std::move(zSettings), zDataFolder);
    AddGameScripts(*service, std::make_shared<const Catalogues>(std::move(*catalogues)));
    return service;
}

}  // namespace cloud
