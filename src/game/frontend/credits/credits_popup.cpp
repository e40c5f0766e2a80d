/*
 * Builds the credits as one flat list of entries and shows it as a scrolling column. The state
 * turns the catalogue into entries once, when it is constructed, with the gaps between lines as
 * padding entries of their own. When the popup opens, the scroll view creates one element per
 * entry from the matching template, and each element's view casts the entry to its own type and
 * fills itself. After a delay, each update moves the list towards its end. Hiding the popup
 * destroys the elements, which must happen before the list is filled again, since filling only
 * appends.
 */
#include "game/frontend/credits/credits_popup.h"

#include <algorithm>

#include "game/data/game_data.h"
#include "game/framework/core/console_out.h"
#include "game/services/localization.h"
#include "platform/scene/time.h"

namespace Tessarine {

namespace {
using eEntryType = CreditsEntryTypes::eEntryType;
using S = CreditsPopupState;

// Section and role titles are localisation keys and pass through here; people's names are shown as
// the catalogue has them.
std::string T(const std::string& zKey) { return Localization::GetInstance().GetString(std::string_view(zKey)); }

// Appends the entries of one catalogue section in the order the list shows them.
class EntryList {
public:
    // Keeps a reference to the caller's vector, which therefore has to outlive this object.
    explicit EntryList(std::vector<CreditsEntryPtr>& zEntries) : m_entries(zEntries) {}

    void AddTitle(std::string zTitle) {
        AddPadding(S::TITLE_GAP_BEFORE);
        Heading(std::move(zTitle), false);
    }
    // Uses the same state class as a title, told apart by the flag, with its own gap before it.
    void AddMessage(std::string zMessage) {
        AddPadding(S::MESSAGE_GAP_BEFORE);
        Heading(std::move(zMessage), true);
    }
    void AddRolePerson(std::string zRole, std::string zName) {
        Add<CreditsRolePersonState>(std::move(zRole), std::move(zName));
        AddPadding(S::HEADING_GAP_AFTER);
    }
    // A role with two names gives seven entries: gap, role, gap, then each name followed by a gap.
    void AddRole(std::string zRole) {
        AddPadding(S::ROLE_GAP_BEFORE);
        Add<CreditsRoleState>(std::move(zRole));
        AddPadding(S::NAME_GAP);
    }
    void AddPerson(std::string zName) {
        Add<CreditsPersonState>(std::move(zName));
        AddPadding(S::NAME_GAP);
    }
    void AddPadding(int zSize) { Add<CreditsPaddingState>(zSize); }

private:
    void Heading(std::string zText, bool zIsMessage) {
        Add<CreditsTitleState>(std::move(zText), zIsMessage);
        AddPadding(S::HEADING_GAP_AFTER);
    }
    // Entries are default-constructed and then filled by Initialise, so each state class needs an
    // Initialise that takes the arguments passed here.
    template <class State, class... Args>
    void Add(Args&&... zArgs) {
        auto entry = std::make_shared<State>();
        entry->Initialise(std::forward<Args>(zArgs)...);
        m_entries.push_back(std::move(entry));
    }
    std::vector<CreditsEntryPtr>& m_entries;
};

// Null when the entry is of another class; the views then leave their element unchanged.
template <class State>
const State* As(const CreditsGenericState& zState) {
    return dynamic_cast<const State*>(&zState);
}

void SetLabel(const platform::Ref<platform::ui::Text>& zLabel, const std::string& zText) {
    if (platform::ui::Text* label = zLabel.Get()) label->SetText(zText);
}
}  // namespace

// The texts are localised while the entries are built, so the list keeps the language that was
// active at that moment.
CreditsPopupState::CreditsPopupState(std::shared_ptr<const CreditsPopupParams> zParams)
    : PopupState(std::move(zParams)), m_credits(BuildEntries(Game::GameData::Instance().Credits.Data())) {}

// Each section gives its heading, then its persons, then its roles, then a closing gap. Persons
// and roles are both optional, and a section with neither still shows its heading.
std::vector<CreditsEntryPtr> CreditsPopupState::BuildEntries(const Game::CreditsDeserialiseData& zCatalogue) {
    std::vector<CreditsEntryPtr> entries;
    EntryList list(entries);
    for (const Game::CreditsData& section : zCatalogue.Credits) {
        if (section.Small) {
            list.AddMessage(T(section.Title));
        } else {
            list.AddTitle(T(section.Title));
        }
        if (section.Persons) {
            // One line each: the role with its first name only.
            for (const Game::CreditsEntryData& person : *section.Persons) {
                // The check for names also protects front(), which is undefined on an empty list.
                if (person.HasNames()) list.AddRolePerson(T(person.Title), person.Names->front());
            }
        }
        if (section.Roles) {
            // A role without names has no line at all, not even its heading.
            for (const Game::CreditsEntryData& role : *section.Roles) {
                if (!role.HasNames()) continue;
                list.AddRole(T(role.Title));
                for (const std::string& name : *role.Names) list.AddPerson(name);
            }
        }
        list.AddPadding(SECTION_GAP_AFTER);
    }
    return entries;
}

void CreditsTitleView::UpdateView(const CreditsGenericState& zState) {
    if (const auto* state = As<CreditsTitleState>(zState)) SetLabel(m_titleLabel, state->Title);
}

void CreditsRoleView::UpdateView(const CreditsGenericState& zState) {
    if (const auto* state = As<CreditsRoleState>(zState)) SetLabel(m_categoryLabel, state->Role);
}

void CreditsPersonView::UpdateView(const CreditsGenericState& zState) {
    if (const auto* state = As<CreditsPersonState>(zState)) SetLabel(m_nameLabel, state->Name);
}

void CreditsRolePersonView::UpdateView(const CreditsGenericState& zState) {
    if (const auto* state = As<CreditsRolePersonState>(zState)) {
        SetLabel(m_roleLabel, state->Role);
        SetLabel(m_nameLabel, state->Name);
    }
}

// A gap is an empty element whose preferred height is the entry's size, which the layout turns
// into space.
void CreditsPaddingView::UpdateView(const CreditsGenericState& zState) {
    const auto* state = As<CreditsPaddingState>(zState);
    if (platform::ui::LayoutElement* element = m_layoutElement.Get(); element && state) {
        element->preferredHeight = static_cast<float>(state->Size);
    }
}

// Creates the elements in list order under the content node and remembers their views for
// AfterLastRefresh.
void CreditsScrollView::BeforeFirstRefresh(const std::vector<CreditsEntryPtr>& zCredits) {
    platform::Node* content = m_content.Get();
    for (const CreditsEntryPtr& entry : zCredits) {
        const platform::Template* source = nullptr;
        const char* name = nullptr;
        switch (entry->EntryType()) {
            case eEntryType::title: source = &m_titleTemplate, name = "TitleElement"; break;
            case eEntryType::role: source = &m_roleTemplate, name = "RoleElement"; break;
            case eEntryType::person: source = &m_personTemplate, name = "PersonElement"; break;
            case eEntryType::role_person: source = &m_rolePersonTemplate, name = "RolePersonElement"; break;
            case eEntryType::message: source = &m_messageTemplate, name = "MessageElement"; break;
            case eEntryType::padding: source = &m_paddingTemplate, name = "PaddingElement"; break;
            default: break;
        }
        // An unknown type, an unset template or a missing content node costs only the entry
        // concerned: it is logged and the loop goes on.
        if (!source || !*source || !content) {
            ConsoleOut::LogError("Credit entry of type {} not supported.", entry->EntryType());
            continue;
        }
        platform::Node& element = platform::Node::Instantiate(*source, name, content);
        if (auto* view = element.Get<CreditsGenericView>()) {
            view->BeforeFirstRefresh(*entry);
            m_creditsViews.emplace_back(view);
        }
    }
    // Each showing starts at the top, where the normalised position is 1, and waits out the full
    // delay again.
    m_scrollDelayTimer = 0.0f;
    if (platform::ui::ScrollRect* scroll = m_scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// Counts the delay first, then scrolls. The speed is a share of the whole list per second, so a
// longer list moves faster, and one starting at 0.5 needs half of CREDITS_MAX_DURATION to reach
// the end at 0.
void CreditsScrollView::RefreshView(float zDt) {
    if (m_scrollDelayTimer < CREDITS_SCROLL_DELAY) {
        m_scrollDelayTimer += zDt;
        return;
    }
    platform::ui::ScrollRect* scroll = m_scrollRect.Get();
    if (!scroll) return;
    // From wherever a drag left it, at one list per CREDITS_MAX_DURATION.
    const float position = scroll->VerticalNormalizedPosition();
    // The clamp makes the last step stop at exactly 0, however long the frame was.
    if (position > 0.0f)
        scroll->SetVerticalNormalizedPosition(std::clamp(position - zDt / CREDITS_MAX_DURATION, 0.0f, 1.0f));
}

// Views whose node has already gone are skipped, and the list is cleared so that the next showing
// starts empty.
void CreditsScrollView::AfterLastRefresh() {
    for (const auto& view : m_creditsViews) {
        if (CreditsGenericView* alive = view.Get()) alive->GetNode().DestroyNow();
    }
    m_creditsViews.clear();
}

// The entries are handed over once per showing; later updates only scroll.
void CreditsPopup::BeforeFirstFrame(const PopupBaseState& zState) {
    const auto* state = dynamic_cast<const CreditsPopupState*>(&zState);
    if (CreditsScrollView* scroll = m_scrollView.Get(); scroll && state) scroll->BeforeFirstRefresh(state->Credits());
}

void CreditsPopup::UpdatePopup(const PopupBaseState& zState) {
    PopupBase::UpdatePopup(zState);
    if (CreditsScrollView* scroll = m_scrollView.Get()) scroll->RefreshView(platform::Time::Delta());
}

// The counterpart of BeforeFirstFrame, which creates the elements destroyed here.
void CreditsPopup::OnHide() {
    PopupBase::OnHide();
    if (CreditsScrollView* scroll = m_scrollView.Get()) scroll->AfterLastRefresh();
}

void CreditsPopupInputs::Bind(platform::ui::Button* zClose) {
    if (zClose) zClose->SetOnClick(&OnClosePressed);
}

// Only asks for the dismissal, as user input; the elements are cleaned up later in OnHide.
void CreditsPopupInputs::OnClosePressed() {
    EventProcessor::TriggerUserInputEvent(ChangePopupPhaseEvent(ePopupTypes::credits, ePopupPhase::DISMISSED));
}

// Has to run before the credits popup is first opened, so that the factory can create its state.
void RegisterCreditsPopupState() {
    PopupsStateFactory::Register(ePopupTypes::credits, &PopupsStateFactory::Create<CreditsPopupState>);
}

}  // namespace Tessarine
