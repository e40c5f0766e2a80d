// A developer's probe of the backend link, apart from the request pipeline: put it in a scene with a button, and the
// button asks for an anonymous log-in and logs the outcome. Nothing in the game creates it.
#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/ui/controls.h"

namespace Tessarine {

class BackendTest final : public platform::Component {
public:
    // The probe's own application, apart from the game's; placeholders until a real service is set up.
    static constexpr std::string_view APP_SECRET = "00000000-0000-4000-8000-0000000000a1";
    static constexpr std::string_view APP_ID = "10002";
    static constexpr std::string_view GAME_VERSION = "1.0";

    platform::Ref<platform::ui::Button> m_authButton;

    void OnCreate() override;
    void OnStart() override;
    void OnAuthPressed();
};

}  // namespace Tessarine
