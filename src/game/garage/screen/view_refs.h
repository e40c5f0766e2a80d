// Small setters for the garage views' references, each a no-op once the node behind it has gone.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "game/data/notifications.h"
#include "game/data/user_data.h"
#include "platform/scene/node.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine::GarageViews {

inline Game::Notifications& Pins() { return Game::MetaData::Instance().Notification(); }

// A Node is switched itself; for another type the node that carries it is switched, so the whole
// object goes and not just the one component. Such a type must therefore have GetNode().
template <class T>
void Show(const platform::Ref<T>& zRef, bool zShown) {
    if (T* object = zRef) {
        if constexpr (std::is_same_v<T, platform::Node>) {
            object->SetActive(zShown);
        } else {
            object->GetNode().SetActive(zShown);
        }
    }
}

// Takes the string by value and moves it on, so a freshly formatted text is not copied again.
inline void SetText(const platform::Ref<platform::ui::Text>& zText, std::string zValue) {
    if (platform::ui::Text* text = zText) text->SetText(std::move(zValue));
}

// Without a button the listener is dropped.
inline void Listen(const platform::Ref<platform::ui::Button>& zButton, std::function<void()> zListener) {
    if (platform::ui::Button* button = zButton) button->SetOnClick(std::move(zListener));
}

}  // namespace Tessarine::GarageViews
