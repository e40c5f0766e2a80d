// The backend service that runs inside the game's process, on the player's data folder, reached through the client.
#pragma once

namespace app {

// Starts the service once per process and plugs it and the game's backend into this run; the title calls it.
void StartEmbeddedBackend();
// The scripted player calls this before the title starts, so that the service takes test controls (its clock and its
// dice); a player's build never does.
void AcceptBackendTestControls();

}  // namespace app
