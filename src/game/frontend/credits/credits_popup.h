// The credits popup: the credits catalogue as a flat list of typed entries, one view per entry in a scroll list that
// waits a moment and then runs from top to bottom by itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/records/catalogue_records.h"
#include "game/framework/layers/popups.h"
#include "platform/core/enum_names.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace Tessarine {

// Describes the credits popup as data and views that meet only through base classes. The popup
// state holds shared pointers to entries, and EntryType() says which concrete class stands behind
// each pointer. The scroll view keeps one node template per drawable kind and a list of references
// to the views. A view receives its entry as a CreditsGenericState, so its override has to find
// the concrete type itself. The label and template members are empty until the layout code fills
// them.
struct CreditsPopupParams final : PopupParams {
    CreditsPopupParams() : PopupParams(ePopupTypes::credits, true) {}
};

// No entry class here reports none. The values do not map one to one onto classes: title and
// message both mean a CreditsTitleState.
struct CreditsEntryTypes {
    NAMED_ENUM(eEntryType, none = 0, title, role, person, role_person, message, padding);
};

// EntryType() is the tag to check before casting to a derived class. A new kind needs a value in
// the enum, a state, a view and a template in CreditsScrollView.
class CreditsGenericState {
public:
    using eEntryType = CreditsEntryTypes::eEntryType;
    virtual ~CreditsGenericState() = default;
    virtual eEntryType EntryType() const = 0;
};
using CreditsEntryPtr = std::shared_ptr<CreditsGenericState>;

class CreditsTitleState final : public CreditsGenericState {
public:
    // The flag decides the kind: with true the entry reports message, with false title. An entry
    // that was never initialised is an empty title, because IsMessage starts as false.
    void Initialise(std::string zTitle, bool zIsMessage) {
        Title = std::move(zTitle);
        IsMessage = zIsMessage;
    }
    eEntryType EntryType() const override { return IsMessage ? eEntryType::message : eEntryType::title; }
    std::string Title;
    bool IsMessage = false;
};

class CreditsRoleState final : public CreditsGenericState {
public:
    void Initialise(std::string zRole) { Role = std::move(zRole); }
    eEntryType EntryType() const override { return eEntryType::role; }
    std::string Role;
};

class CreditsPersonState final : public CreditsGenericState {
public:
    void Initialise(std::string zName) { Name = std::move(zName); }
    eEntryType EntryType() const override { return eEntryType::person; }
    std::string Name;
};

class CreditsRolePersonState final : public CreditsGenericState {
public:
    void Initialise(std::string zRole, std::string zName) {
        Role = std::move(zRole);
        Name = std::move(zName);
    }
    eEntryType EntryType() const override { return eEntryType::role_person; }
    std::string Role;
    std::string Name;
};

class CreditsPaddingState final : public CreditsGenericState {
public:
    // The size is stored as given, without a range check. An entry that was never initialised
    // keeps 0 and so asks for no height.
    void Initialise(int zSize) { Size = zSize; }
    eEntryType EntryType() const override { return eEntryType::padding; }
    int Size = 0;  // height in canvas units
};

class CreditsPopupState final : public PopupState<ePopupTypes::credits, CreditsPopupParams> {
public:
    using eEntryType = CreditsEntryTypes::eEntryType;
    // Gaps in canvas units.
    static constexpr int TITLE_GAP_BEFORE = 80;
    static constexpr int MESSAGE_GAP_BEFORE = 50;
    // These gaps are whole numbers in the same canvas units as CreditsPaddingState::Size, so one
    // can be passed to its Initialise as it stands.
    static constexpr int HEADING_GAP_AFTER = 30;
    static constexpr int ROLE_GAP_BEFORE = 20;
    static constexpr int NAME_GAP = 10;
    static constexpr int SECTION_GAP_AFTER = 50;

    explicit CreditsPopupState(std::shared_ptr<const CreditsPopupParams> zParams);
    // The reference points into this state and is valid only as long as the state lives. A copied
    // CreditsEntryPtr shares ownership and keeps its entry alive beyond that.
    const std::vector<CreditsEntryPtr>& Credits() const { return m_credits; }
    // The entries of a catalogue, with its text keys looked up in the string table.
    static std::vector<CreditsEntryPtr> BuildEntries(const Game::CreditsDeserialiseData& zCatalogue);

private:
    std::vector<CreditsEntryPtr> m_credits;
};

// A derived view overrides UpdateView alone. The first refresh and later ones both end there, so
// an override has to give the right result however often it runs.
class CreditsGenericView : public platform::Component {
public:
    // Does nothing by default, so a view without an override keeps whatever its builder put on the
    // node.
    virtual void UpdateView(const CreditsGenericState&) {}
    void BeforeFirstRefresh(const CreditsGenericState& zState) { UpdateView(zState); }
    void RefreshView(const CreditsGenericState& zState) { UpdateView(zState); }
};

class CreditsTitleView final : public CreditsGenericView {
public:
    void UpdateView(const CreditsGenericState& zState) override;
    // Serves title rows and message rows alike; their look comes from the template, not from this
    // class.
    platform::Ref<platform::ui::Text> m_titleLabel;
};

class CreditsRoleView final : public CreditsGenericView {
public:
    void UpdateView(const CreditsGenericState& zState) override;
    platform::Ref<platform::ui::Text> m_categoryLabel;
};

class CreditsPersonView final : public CreditsGenericView {
public:
    void UpdateView(const CreditsGenericState& zState) override;
    platform::Ref<platform::ui::Text> m_nameLabel;
};

// Role and name share one row, so the pair takes a single place in the list and needs two labels.
class CreditsRolePersonView final : public CreditsGenericView {
public:
    void UpdateView(const CreditsGenericState& zState) override;
    platform::Ref<platform::ui::Text> m_roleLabel;
    platform::Ref<platform::ui::Text> m_nameLabel;
};

class CreditsPaddingView final : public CreditsGenericView {
public:
    void UpdateView(const CreditsGenericState& zState) override;
    // Padding draws nothing: its only output is the height of this element, which the layout
    // creates at 0.
    platform::Ref<platform::ui::LayoutElement> m_layoutElement;
};

class CreditsScrollView final : public platform::Component {
public:
    static constexpr float CREDITS_SCROLL_DELAY = 1.5f;   // seconds still before the list moves
    // With a fixed duration the speed follows the length: 6000 units of travel need 200 units per
    // second, 3000 units need 100.
    static constexpr float CREDITS_MAX_DURATION = 30.0f;  // seconds for the whole list, whatever its length

    void BeforeFirstRefresh(const std::vector<CreditsEntryPtr>& zCredits);
    // zDt: scaled seconds of this frame.
    void RefreshView(float zDt);
    void AfterLastRefresh();

    // All six templates must be set before entries are turned into rows. Title and message have
    // separate ones, although both produce a CreditsTitleView.
    platform::Template m_titleTemplate;
    platform::Template m_roleTemplate;
    platform::Template m_personTemplate;
    platform::Template m_paddingTemplate;
    platform::Template m_rolePersonTemplate;
    platform::Template m_messageTemplate;
    platform::Ref<platform::ui::ScrollRect> m_scrollRect;
    platform::Ref<platform::Node> m_content;

private:
    // Held by base type, so rows of different kinds fit in one list and are reached through the
    // virtual UpdateView.
    std::vector<platform::Ref<CreditsGenericView>> m_creditsViews;
    float m_scrollDelayTimer = 0.0f;  // seconds
};

class CreditsPopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::credits; }
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override {}  // the list is built before the first frame
    void UpdatePopup(const PopupBaseState& zState) override;
    void OnHide() override;

    // The scroll view is a component of the card, while the popup sits on the root node, so the
    // layout has to connect the two.
    platform::Ref<CreditsScrollView> m_scrollView;
};

class CreditsPopupInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zClose);
    // Static, so it can act as a click handler without holding on to this component.
    static void OnClosePressed();
};

CreditsPopup& BuildCreditsPopup();
void RegisterCreditsPopupState();

}  // namespace Tessarine
