/*
 * Fills the node's label from the string table on creation; without a Text component, reading
 * gives an empty string and setting does nothing.
 */
#include "game/services/styled_text.h"

#include "game/services/localization.h"

namespace Tessarine {

void UIStyledText::OnCreate() { SetText(std::string(Localization::GetInstance().GetString(m_LocID_asIndex))); }

std::string UIStyledText::text() const {
    const platform::ui::Text* label = GetTextComponent();
    return label ? label->GetText() : std::string();
}

void UIStyledText::SetText(std::string zText) {
    if (platform::ui::Text* label = GetTextComponent()) label->SetText(std::move(zText));
}

}  // namespace Tessarine
