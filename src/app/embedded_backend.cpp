#include "app/embedded_backend.h"

#include <memory>

#include "cloud/embedded.h"
#include "game/backend/backend_controller.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/sdk/backend_client.h"

namespace app {
namespace {

class ServiceTransport final : public platform::BackendTransport {
public:
    explicit ServiceTransport(cloud::Service& zService) : m_service(zService) {}
    std::string Handle(std::string_view zRequestJson) override { return m_service.Handle(zRequestJson); }

private:
    cloud::Service& m_service;
};

// Lives as long as the process: a restart of the game keeps the service and its open database.
std::unique_ptr<cloud::Service> s_service;
bool s_acceptTestControls = false;

}  // namespace

void AcceptBackendTestControls() { s_acceptTestControls = true; }

void StartEmbeddedBackend() {
    if (!s_service) {
        cloud::ServiceSettings settings;
        settings.acceptTestControls = s_acceptTestControls;
        std::string problem;
        s_service = cloud::StartEmbeddedService(settings, platform::Files::DataFolder(), problem);
        if (!s_service) platform::Log::Error(fmt::format("The backend could not start: {}", problem));
    }
    // Without a service the client fails every message as a network error, and the game plays offline.
    if (s_service) platform::BackendClient::Instance().SetTransport(std::make_shared<ServiceTransport>(*s_service));
    Tessarine::InstallBackend();
}

}  // namespace app
