// What the request files share: a request made of its script, its argument and what its reply changes, and the usual
// ways of applying a reply to the player data.
#pragma once

#include "game/backend/requests.h"

namespace Tessarine {

namespace Game {
class UserData;
}

Game::UserData& User();
// Every section of the reply, saved as the server state.
void FullRefresh(const G::RefreshAllCallbackData& zReply);
// The currencies and cars of the reply, then the local looks and the pins again; nothing is saved.
void CurrenciesAndCars(const G::RefreshAllCallbackData& zReply);
void QueueOnDefault(std::shared_ptr<MetaEngineRequestBase> zRequest,
                    const MetaEngineRequestBase::RequestCallback& zCallback);

template <class R>
class ScriptRequest final : public CloudScriptRequest<R> {
public:
    using Response = R;
    ScriptRequest(std::string zScript, std::function<std::string()> zBuild, std::function<void(const R&)> zApply,
                  std::function<void()> zFailed)
        : CloudScriptRequest<R>(zScript, "Tessarine::" + zScript + "MetaRequest"),
          m_build(std::move(zBuild)),
          m_apply(std::move(zApply)),
          m_failed(std::move(zFailed)) {}
    std::string BuildJson() override { return m_build(); }

protected:
    void Apply(const R& zReply) override { m_apply(zReply); }
    void Failed() override {
        if (m_failed) m_failed();
    }

private:
    std::function<std::string()> m_build;
    std::function<void(const R&)> m_apply;
    std::function<void()> m_failed;
};

// Request is one of the named script requests, each a ScriptRequest of its reply.
template <class Request, class Apply>
std::shared_ptr<Request> MakeScriptRequest(std::string zScript, std::function<std::string()> zBuild, Apply zApply,
                                           std::function<void()> zFailed = {}) {
    using R = typename Request::Response;
    return std::make_shared<Request>(std::move(zScript), std::move(zBuild),
                                     std::function<void(const R&)>(std::move(zApply)), std::move(zFailed));
}

// An argument fixed when the event is raised.
inline std::function<std::string()> Fixed(std::string zArguments) {
    return [arguments = std::move(zArguments)] { return arguments; };
}

}  // namespace Tessarine
