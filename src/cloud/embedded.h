// Starts the service as the game runs it: in the player's data folder, with the shipped catalogues and every script.
#pragma once

#include <memory>
#include <string>

#include "cloud/service.h"

namespace cloud {

// Nothing when the shipped catalogues cannot be read; oProblem then names the file and the fault. A damaged database
// still gives a service, whose Health() and Problem() tell the game what to show.
std::unique_ptr<Service> StartEmbeddedService(ServiceSettings zSettings, const platform::Path& zDataFolder,
                                              std::string& oProblem);

}  // namespace cloud
