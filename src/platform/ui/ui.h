// The whole interface kit for screen code: elements on scene nodes, drawn by canvases and worked by the event system.
//
//     Node& button = ui::AddElement(panel, "Play");
//     ui::RectOf(button).SetAnchor({0.5f, 0.0f}).SetSizeDelta({600, 180}).SetAnchoredPosition({0, 240});
//     button.Add<ui::Image>().SetSprite(sprite);
//     button.Add<ui::Button>().SetOnClick([] { ... });
#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/events.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
