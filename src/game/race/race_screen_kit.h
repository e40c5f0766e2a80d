// Small pieces the Classic and Challenge screens share: showing, hiding and filling their parts, finding their
// controllers, and the hearts and medal pictures.
#pragma once

#include <string>

#include "game/data/game_data_helper.h"
#include "game/framework/state/korvane_controller.h"
#include "game/services/ui_sprite.h"
#include "game/shell/theme/theme.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"

namespace Tessarine::Game {

inline constexpr float MESSAGE_SECONDS = 2.0f;  // how long an in-race message stays up

// The Classic screens' own look, kept with the theme so that the Classic pause menu shares it.
namespace retro = theme::retro;

inline void SetShown(const platform::Ref<platform::Node>& zNode, bool zShown) {
    if (platform::Node* node = zNode.Get()) node->SetActive(zShown);
}
template <class T>
void SetShown(const platform::Ref<T>& zPart, bool zShown) {
    if (T* part = zPart.Get()) part->GetNode().SetActive(zShown);
}
inline void SetText(const platform::Ref<platform::ui::Text>& zLabel, const std::string& zText) {
    if (platform::ui::Text* label = zLabel.Get()) label->SetText(zText);
}
inline void SetSprite(const platform::Ref<platform::ui::Image>& zImage, const GameDataHelper::Sprite& zSprite) {
    if (auto* sprite = dynamic_cast<Atlas::UISprite*>(zImage.Get())) sprite->SetSprite(zSprite);
}

// The mode's controller from the title's holder; null while the title is not up.
template <class C>
C* ModeControllerOf(eMode zMode) {
    KorvaneGameController* game = KorvaneGameController::GameInstance;
    return game ? game->GameModes().GetController<C>(zMode) : nullptr;
}

}  // namespace Tessarine::Game
