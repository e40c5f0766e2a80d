/*
 * Builds the settings screen and the test screen, popup and alert in code. Small helpers place
 * section labels, switch rows and a two-column button grid at fixed distances from the panel's
 * top, so the section constants and row sizes have to agree. Each builder creates the widgets
 * first, then adds the mode, popup or alert component and binds the buttons to an inputs
 * component. Texts that are known only at run time start empty and are reached through the
 * references handed to that component.
 */
#include "game/shell/alerts/layout.h"
#include "game/frontend/purchase/dialog_parts.h"
#include "game/frontend/settings/settings_mode.h"
#include "game/services/localization.h"
#include "game/services/ui_sprite.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"

namespace Tessarine {

namespace {
using platform::Node;
using platform::Vec2;
using namespace theme;
using L = Localization;
using Anchor = platform::ui::eTextAnchor;

// Canvas units; the screen sits under the 210-unit top bar and keeps clear of it.
constexpr float CONTENT_WIDTH = 1040.0f;
// Starts 20 units below the top bar; the title is 130 high and ends at 360, 20 above the player
// panel.
constexpr float TITLE_TOP = 230.0f;
constexpr float PLAYER_TOP = 380.0f;
constexpr float PLAYER_HEIGHT = 180.0f;
// The player panel ends at 380 + 180 = 560, which leaves 40 units before this section.
constexpr float AUDIO_SECTION_TOP = 600.0f;
// The last of the three switch rows ends at 1098, 42 units above this. A fourth row would end at
// 1244 and run into the help section.
constexpr float HELP_SECTION_TOP = 1140.0f;
constexpr float SECTION_LABEL = 60.0f;
constexpr float SWITCH_HEIGHT = 130.0f;
constexpr float GRID_HEIGHT = 140.0f;
constexpr float ROW_GAP = 16.0f;
constexpr float PILL_WIDTH = 190.0f;
constexpr float PILL_HEIGHT = 86.0f;
constexpr float ROW_ICON = 96.0f;
constexpr float CREDITS_BOTTOM = 120.0f;
constexpr float CREDITS_HEIGHT = 160.0f;

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

// Turns a distance down from the panel's top into an offset; y grows upwards, hence the minus
// sign. zX shifts the node sideways from the centre.
Node& FromTop(Node& zPanel, std::string zName, float zTop, Vec2 zSize, float zX = 0.0f) {
    return Placed(zPanel, std::move(zName), {0.5f, 1.0f}, zSize, {zX, -zTop});
}

void SectionLabel(Node& zPanel, const char* zName, const LocString& zText, float zTop) {
    Label(FromTop(zPanel, zName, zTop, {CONTENT_WIDTH, SECTION_LABEL}), Text(zText), eType::small, Anchor::middleLeft,
          TEXT_DIM);
}

// The switch's position: a warm pill when on, a dim one when off.
Node& Pill(Node& zRow, const char* zName, const LocString& zText, bool zOn) {
    Node& pill = Placed(zRow, zName, {1.0f, 0.5f}, {PILL_WIDTH, PILL_HEIGHT}, {-24.0f, 0.0f});
    Panel(pill, zOn ? ACCENT : Rgb(0x000000, 0.45f));
    Label(Stretched(pill, "Label"), Text(zText), eType::small, Anchor::middleCenter, zOn ? TEXT_ON_ACCENT : TEXT_DIM);
    return pill;
}

// One of the game's large targets; the whole row is the switch.
platform::ui::Button& PressableRow(Node& zRow) { return Pressable(zRow, Panel(zRow, NEUTRAL)); }

// Only references: the nodes own the parts, and the builder uses this to hand them on.
struct Switch {
    platform::ui::Button& button;
    Node& on;
    Node& off;
};

// A row with its label; the on and off groups each carry their icon and pill, and only one of them shows.
Switch SwitchRow(Node& zPanel, const char* zName, const LocString& zLabel, int zIndex, const char* zOnIcon,
                 const char* zOffIcon) {
    // Rows start at 600 + 60 + 16 = 676 and follow every 146 units, so indexes 0, 1 and 2 begin at
    // 676, 822 and 968.
    Node& row = FromTop(zPanel, zName, AUDIO_SECTION_TOP + SECTION_LABEL + ROW_GAP + zIndex * (SWITCH_HEIGHT + ROW_GAP),
                        {CONTENT_WIDTH, SWITCH_HEIGHT});
    auto& button = PressableRow(row);
    // The label starts at 156, past the icon, and is 1040 - 190 - 96 - 120 = 634 wide. It ends at
    // 790, short of the pill's left edge at 826.
    Label(Placed(row, "Label", {0.0f, 0.5f}, {CONTENT_WIDTH - PILL_WIDTH - ROW_ICON - 120.0f, SWITCH_HEIGHT},
                 {ROW_ICON + 60.0f, 0.0f}),
          Text(zLabel), eType::caption, Anchor::middleLeft);
    // Off is built before On so that On lies above it; the steering row relies on this to cover
    // its off look.
    Node& off = Stretched(row, "Off");
    Icon(Placed(off, "Icon", {0.0f, 0.5f}, {ROW_ICON, ROW_ICON}, {30.0f, 0.0f}), zOffIcon);
    Pill(off, "Pill", L::Settings_Switch_Off, false);
    Node& on = Stretched(row, "On");
    Icon(Placed(on, "Icon", {0.0f, 0.5f}, {ROW_ICON, ROW_ICON}, {30.0f, 0.0f}), zOnIcon);
    Pill(on, "Pill", L::Settings_Switch_On, true);
    return {button, on, off};
}

// Two columns fill the content width: each is (1040 - 16) / 2 = 512 wide and centred at -264 or
// 264, leaving 16 between them. Rows start at 1216 and repeat every 156 units, so row 2 ends at
// 1668.
platform::ui::Button& GridButton(Node& zPanel, const char* zName, const LocString& zCaption, int zRow, int zColumn) {
    const float width = (CONTENT_WIDTH - ROW_GAP) / 2.0f;
    const float x = (zColumn == 0 ? -1.0f : 1.0f) * (width + ROW_GAP) / 2.0f;
    Node& node = FromTop(zPanel, zName, HELP_SECTION_TOP + SECTION_LABEL + ROW_GAP + zRow * (GRID_HEIGHT + ROW_GAP),
                         {width, GRID_HEIGHT}, x);
    ButtonParts parts = Button(node, Text(zCaption), eButton::neutral);
    // Replaces the size that the button was created with, so it has to follow the Button call.
    parts.caption.SetFontSize(TypeSize(eType::body));
    return parts.button;
}
}  // namespace

SettingsMode& BuildSettingsScreen() {
    Frame frame = ModeFrame("SettingsScreen");
    Node& panel = frame.panel;
    Fill(Stretched(panel, "Veil"), Rgb(0x05070E, 0.55f));
    Label(FromTop(panel, "Title", TITLE_TOP, {CONTENT_WIDTH, 130.0f}), Text(L::Settings_Title), eType::title);

    Node& player = FromTop(panel, "Player", PLAYER_TOP, {CONTENT_WIDTH, PLAYER_HEIGHT});
    Panel(player);
    Label(Placed(player, "Caption", {0.0f, 1.0f}, {560.0f, 70.0f}, {40.0f, -20.0f}), Text(L::Settings_PlayerName),
          eType::small, Anchor::middleLeft, TEXT_DIM);
    // Empty until the mode writes the player's name through m_usernameLabel. The box ends at 620,
    // 15 units before the change button begins at 1040 - 25 - 380 = 635.
    auto& username = Label(Placed(player, "Name", {0.0f, 0.0f}, {580.0f, 100.0f}, {40.0f, 16.0f}), "", eType::caption,
                           Anchor::middleLeft);
    Node& changeNode = Placed(player, "ChangeName", {1.0f, 0.5f}, {380.0f, 130.0f}, {-25.0f, 0.0f});
    ButtonParts changeName = Button(changeNode, Text(L::Settings_Button_ChangeName), eButton::neutral);
    changeName.caption.SetFontSize(TypeSize(eType::body));

    SectionLabel(panel, "SoundSection", L::Settings_Section_Audio, AUDIO_SECTION_TOP);
    Switch music = SwitchRow(panel, "Music", L::Settings_Music, 0, "icon_music", "icon_music_off");
    Switch sfx = SwitchRow(panel, "Sfx", L::Settings_Sfx, 1, "icon_sfx", "icon_sfx_off");
    // The steering's off look stays underneath; the on group covers it when set.
    Switch steering =
        SwitchRow(panel, "InvertedControl", L::Settings_Button_InvertedControl, 2, "icon_arrow", "icon_arrow_unlit");

    SectionLabel(panel, "HelpSection", L::Settings_Section_Help, HELP_SECTION_TOP);
    auto& feedback = GridButton(panel, "Feedback", L::Settings_Button_Feedback, 0, 0);
    auto& faq = GridButton(panel, "Faq", L::Settings_Button_ViewFAQ, 0, 1);
    auto& privacy = GridButton(panel, "Privacy", L::Settings_Button_Privacy, 1, 0);
    auto& terms = GridButton(panel, "TermsOfService", L::Settings_Button_TermsOfService, 1, 1);
    auto& facebook = GridButton(panel, "Facebook", L::Settings_Button_Facebook, 2, 0);
    auto& twitter = GridButton(panel, "Twitter", L::Settings_Button_Twitter, 2, 1);

    Node& creditsNode =
        Placed(panel, "Credits", {0.5f, 0.0f}, {WIDE_BUTTON_WIDTH, CREDITS_HEIGHT}, {0.0f, CREDITS_BOTTOM});
    auto& credits = Button(creditsNode, Text(L::Settings_Button_Credits), eButton::accent).button;
    // Occupies 40 to 100 units from the bottom, under the credits button, which starts at 120.
    auto& version = Label(Placed(panel, "Version", {0.5f, 0.0f}, {CONTENT_WIDTH, 60.0f}, {0.0f, 40.0f}), "",
                          eType::small, Anchor::middleCenter, TEXT_DIM);

    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<SettingsMode>();
    mode.m_versionLabel = &version;
    mode.m_usernameLabel = &username;
    mode.m_musicOn = &music.on;
    mode.m_musicOff = &music.off;
    mode.m_sfxOn = &sfx.on;
    mode.m_sfxOff = &sfx.off;
    // Only the on group is handed over; the mode has no reference to the steering's off group,
    // which stays visible underneath.
    mode.m_invertedControlOn = &steering.on;
    // The buttons are told apart by position alone, and this order differs from the build order:
    // the FAQ button comes after privacy and terms. A change here must match the order that Bind
    // expects.
    screen.Add<SettingsModeInputs>().Bind({&music.button, &sfx.button, &steering.button, &feedback, &privacy, &terms,
                                           &faq, &facebook, &twitter, &credits, &changeName.button});
    return mode;
}

TestMode& BuildTestScreen() {
    Frame frame = ModeFrame("TestScreen");
    Fill(Stretched(frame.panel, "Backdrop"), BACKDROP);
    Label(FromTop(frame.panel, "Title", TITLE_TOP, {CONTENT_WIDTH, 130.0f}), Text(L::Test_Title), eType::title);
    // Builds one wide button at a height above the panel's bottom. It returns a reference to the
    // component, so the button can be bound further down.
    auto button = [&](const char* zName, const LocString& zCaption, float zBottom, eButton zStyle) -> auto& {
        Node& node = Placed(frame.panel, zName, {0.5f, 0.0f}, {WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, {0.0f, zBottom});
        return Button(node, Text(zCaption), zStyle).button;
    };
    auto& show = button("Show", L::Test_Button_ShowPopup, 900.0f, eButton::accent);
    auto& showAlert = button("ShowAlert", L::Test_Button_ShowAlert, 680.0f, eButton::neutral);
    auto& showRestart = button("ShowRestart", L::Test_Button_ShowRestart, 460.0f, eButton::neutral);
    auto& back = button("Back", L::Test_Button_Back, 160.0f, eButton::neutral);
    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<TestMode>();
    // Back comes first here although it is built last; the arguments share one type, so a mix-up
    // would still compile.
    screen.Add<TestModeInputs>().Bind(&back, &show, &showAlert, &showRestart);
    return mode;
}

TestPopup& BuildTestPopup() {
    Node& root = Node::Create("TestPopup");
    Frame frame = DialogFrame(root);
    Card card = AlertCard(frame.panel, Text(L::Test_Popup_Title), 700.0f);
    ButtonParts showAlert = RowButton(card, "ShowAlert", Text(L::Test_Button_ShowAlert), eButton::neutral, 0, 2);
    ButtonParts dismiss = RowButton(card, "Dismiss", Text(L::Button_Close), eButton::accent, 1, 2);
    auto& popup = root.Add<TestPopup>();
    // Dismiss goes first in the call, although it is the second button in the row.
    root.Add<TestPopupInputs>().Bind(&dismiss.button, &showAlert.button);
    return popup;
}

// Builds into a root given by the caller, unlike the other builders here. Title, message and
// button caption start empty, and the alert component receives references to the three labels so
// that each alert can supply its own text.
void BuildTestAlert(Node& zRoot) {
    Frame frame = DialogFrame(zRoot);
    Card card = AlertCard(frame.panel, "", 760.0f);
    auto& message = Label(Stretched(card.body, "Message"), "", eType::body);
    // Index 0 of 1: a single button has the row to itself.
    ButtonParts dismiss = RowButton(card, "Dismiss", "", eButton::accent, 0, 1);
    auto& alert = zRoot.Add<TestAlert>();
    alert.m_titleLabel = &card.title;
    alert.m_messageLabel = &message;
    alert.m_buttonLabel = &dismiss.caption;
    zRoot.Add<TestAlertInputs>().Bind(&dismiss.button);
}

}  // namespace Tessarine
