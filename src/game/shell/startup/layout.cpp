#include "game/shell/startup/layout.h"

#include "game/framework/ui_kit/gated_controls.h"
#include "game/services/localization.h"
#include "game/shell/startup/startup_modes.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using Anchor = platform::ui::eTextAnchor;

constexpr float LOGO_SLANT = 18.0f;  // degrees, the lean of the logo's bars like that of the type

// The studio's mark: three warm bars that lean like the lettering, over the studio's name.
Node& StudioLogo(Node& zPanel) {
    Node& logo = Placed(zPanel, "TessarineLogo", {0.5f, 0.5f}, {960.0f, 620.0f}, {0.0f, 80.0f});
    for (int i = 0; i < 3; ++i) {
        Node& bar = Placed(logo, "Bar", {0.5f, 1.0f}, {70.0f, 240.0f - 50.0f * i}, {-110.0f + 110.0f * i, -40.0f});
        bar.SetLocalRotation(platform::Quat(platform::Vec3(0.0f, 0.0f, glm::radians(-LOGO_SLANT))));
        Fill(bar, i == 0 ? ACCENT : ACCENT_DEEP);
    }
    Label(Placed(logo, "Name", {0.5f, 0.0f}, {960.0f, 170.0f}, {0.0f, 130.0f}), "TESSARINE", eType::title);
    Label(Placed(logo, "Studio", {0.5f, 0.0f}, {960.0f, 90.0f}, {0.0f, 40.0f}), "STUDIO", eType::caption,
          Anchor::middleCenter, TEXT_DIM);
    return logo;
}

platform::ui::Button& HiddenButton(Node& zPanel, const char* zName, const char* zCaption, float zY) {
    Node& node = Placed(zPanel, zName, {0.5f, 0.0f}, {WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, {0.0f, zY});
    return Button(node, zCaption, eButton::neutral).button;
}
}  // namespace

BootMode& BuildBootScreen() {
    Frame frame = ModeFrame("BootScreen");
    Fill(Stretched(frame.panel, "Backdrop"), BACKDROP);
    // The whole screen skips; nothing is skipped yet, but a tap never falls through to the road below.
    Node& skipNode = Stretched(frame.panel, "Skip");
    Fill(skipNode, platform::CLEAR);
    auto& skip = skipNode.Add<platform::ui::Button>();

    Node& publisher = Placed(frame.panel, "VantorLogo", {0.5f, 0.5f}, {960.0f, 300.0f});
    Label(publisher, "VANTOR", eType::title);
    publisher.SetActive(false);  // the publisher's logo has no time of its own on screen
    Node& studio = StudioLogo(frame.panel);

    Node& legal = Placed(frame.panel, "Legal", {0.5f, 0.0f}, {1040.0f, 160.0f}, {0.0f, 150.0f});
    Label(legal, Localization::GetInstance().GetString("SCREEN_BOOT_LEGALLINE"), eType::small, Anchor::middleCenter,
          TEXT_DIM);
    Node& version = Placed(frame.panel, "Version", {0.5f, 0.0f}, {1040.0f, 80.0f}, {0.0f, 60.0f});
    auto& versionLabel = Label(version, "", eType::small, Anchor::middleCenter, TEXT_DIM);

    auto& login = HiddenButton(frame.panel, "Login", "LOGIN", 700.0f);
    auto& goToGame = HiddenButton(frame.panel, "GoToGame", "DRIVE", 500.0f);
    auto& debug = HiddenButton(frame.panel, "Debug", "TEST", 300.0f);

    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<BootMode>();
    mode.m_vantorLogo = &publisher;
    mode.m_tessarineLogo = &studio;
    mode.m_versionLabel = &versionLabel;
    screen.Add<BootModeInputs>().Bind(&skip, &login, &goToGame, &debug);
    return mode;
}

LoadingMode& BuildLoadingScreen() {
    Frame frame = ModeFrame("LoadingScreen");
    Fill(Stretched(frame.panel, "Backdrop"), Rgb(0x05070E, 0.92f));
    // Low on the screen, where the eye rests on a phone held in one hand.
    Node& card = Placed(frame.panel, "Card", {0.5f, 0.0f}, {820.0f, 260.0f}, {0.0f, 360.0f});
    Panel(card);
    Node& spinnerNode = Placed(card, "Spinner", {0.0f, 0.5f}, {120.0f, 120.0f}, {70.0f, 0.0f});
    Node& blade = Placed(spinnerNode, "Blade", {0.5f, 0.5f}, {120.0f, 120.0f});
    SpinnerBlade(blade);
    Node& message = Placed(card, "Message", {1.0f, 0.5f}, {560.0f, 200.0f}, {-MARGIN, 0.0f});
    auto& text = Label(message, std::string(Localization::Loading_Message.Str), eType::heading, Anchor::middleLeft);
    auto& spinner = card.Add<ActivitySpinner>();
    spinner.Bind(&blade, &text);
    spinner.StartSpin(text.GetText());
    return frame.root.AddChild("Screen").Add<LoadingMode>();
}

}  // namespace Tessarine
