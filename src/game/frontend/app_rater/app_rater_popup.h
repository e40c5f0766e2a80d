// The app-rater feedback popup, after a "no" to the home screen's question: send feedback, never be asked again, or
// be asked later. The first two record the app-rater step on the backend; the third only remembers the time here.
#pragma once

#include "game/backend/meta_engine.h"
#include "game/framework/layers/popups.h"
#include "platform/ui/controls.h"

namespace Tessarine {

struct AppRaterFeedbackPopupParams final : PopupParams {
    AppRaterFeedbackPopupParams() : PopupParams(ePopupTypes::appRaterFeedback, false) {}
};

class IWritableAppFeedbackPopupState {
protected:
    ~IWritableAppFeedbackPopupState() = default;
};

class AppRaterFeedbackPopupState final : public PopupState<ePopupTypes::appRaterFeedback, AppRaterFeedbackPopupParams>,
                                         public IWritableAppFeedbackPopupState {
public:
    explicit AppRaterFeedbackPopupState(std::shared_ptr<const AppRaterFeedbackPopupParams> zParams)
        : PopupState(std::move(zParams)) {}
};

class AppRaterFeedbackPopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::appRaterFeedback; }
    AppRaterFeedbackPopupState* State() const;

    // Opens the feedback link, which the server may replace and which opens only when http, https or mailto.
    void SubmitMessage();
    void DismissNever() { RegisterAppRaterComplete(); }
    void RegisterAppRaterComplete();
    // Whatever the outcome: a failed request leaves the step not done, so the question may come again.
    void OnAppRaterComplete(const MetaEngineRequestBase::RequestCallbackData& zData);
    void DismissNotNow();
    static AppRaterFeedbackPopupController* Find();
};

struct AppRaterFeedbackSubmitEvent;
struct AppRaterFeedbackNeverEvent;
struct AppRaterFeedbackNotNowEvent;

class AppRaterFeedbackPopupEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(AppRaterFeedbackSubmitEvent& zEvent);
    void HandleEvent(AppRaterFeedbackNeverEvent& zEvent);
    void HandleEvent(AppRaterFeedbackNotNowEvent& zEvent);
};

using AppRaterFeedbackPopupEventBase = EventArea<PopupsEventBase, AppRaterFeedbackPopupEventProcessor>;
struct AppRaterFeedbackSubmitEvent final : UserInput<AppRaterFeedbackSubmitEvent, AppRaterFeedbackPopupEventBase> {};
struct AppRaterFeedbackNeverEvent final : UserInput<AppRaterFeedbackNeverEvent, AppRaterFeedbackPopupEventBase> {};
struct AppRaterFeedbackNotNowEvent final : UserInput<AppRaterFeedbackNotNowEvent, AppRaterFeedbackPopupEventBase> {};

class AppRaterFeedbackPopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::appRaterFeedback; }
    void BeforeFirstFrame(const PopupBaseState&) override {}  // its texts are fixed in the layout
    void OnShow() override {}                                 // likewise
};

class AppRaterFeedbackPopupInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zSubmit, platform::ui::Button* zNotNow, platform::ui::Button* zNever,
              platform::ui::Button* zClose);
    static void OnSubmitButton();
    static void OnNeverPressed();
    static void OnClosePressed();

    platform::Ref<platform::ui::Button> m_submitButton;
    platform::Ref<platform::ui::Button> m_notNowButton;
    platform::Ref<platform::ui::Button> m_neverButton;
    platform::Ref<platform::ui::Button> m_closeButton;
};

AppRaterFeedbackPopup& BuildAppRaterFeedbackPopup();
void RegisterAppRaterFeedbackPopupState();
void AddAppRaterFeedbackPopupProcessor(PopupsEventProcessor& zPopups);
void AddAppRaterFeedbackPopupController(class KorvanePopupsControllerHolder& zHolder);

}  // namespace Tessarine
