// A label whose text comes from the string table.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"

namespace Tessarine {

// A label whose text is an entry of the string table, by index.
class UIStyledText final : public platform::Component {
public:
    explicit UIStyledText(int zLocIdAsIndex) : m_LocID_asIndex(zLocIdAsIndex) {}
    void OnCreate() override;
    platform::ui::Text* GetTextComponent() const { return GetNode().Get<platform::ui::Text>(); }
    std::string text() const;
    void SetText(std::string zText);

private:
    int m_LocID_asIndex;
};

// The kit has one kind of label, so the legacy text and the styled text are one component.
using UIText = UIStyledText;

}  // namespace Tessarine
