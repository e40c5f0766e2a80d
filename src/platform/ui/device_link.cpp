/*
 * Feeds device input to the event system and hands the kit's glyph pixels and canvases to the
 * renderer. ConnectToDevice sets the screen size before it registers the glyph uploader and input
 * listener. Both the listener and AddCanvasPass consult the run's DeviceLink, so repeated calls do
 * their work once.
 */
#include "platform/ui/device_link.h"

#include <climits>
#include <utility>

#include "platform/core/run_scope.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events.h"
#include "platform/ui/text.h"

namespace platform::ui {

namespace {

// Several callers may connect the kit; each frame's input and each run's drawing still happen once.
struct DeviceLink {
    int64_t processedFrame = -1;
    int canvasPass = 0;
};

}  // namespace

UiInput UiInput::FromDevice() {
    // mousePosition keeps its negative default, so the wheel acts at the last pointer.
    UiInput input;
    input.touches = Input::Touches();
    input.scrollDelta = Input::ScrollDelta();
    input.typedText = Input::TypedText();
    input.backspace = Input::BackspacePressed();
    input.enter = Input::ReturnPressed();
    return input;
}

void ConnectToDevice() {
    UiScreen::Set(Screen::Width(), Screen::Height(), Screen::Dpi());
    EventSystem::Instance().SetDragThreshold(EventSystem::ThresholdForDpi(Screen::Dpi()));
    Font::SetUploader([](int zWidth, int zHeight, std::span<const uint8_t> zRgba,
                         const std::shared_ptr<Texture>& zExisting) -> std::shared_ptr<Texture> {
        // A texture of the same size is refilled in place, so those who hold it see the new
        // glyphs; another size needs a new texture.
        if (zExisting && zExisting->Width() == zWidth && zExisting->Height() == zHeight) {
            zExisting->Update(0, 0, zWidth, zHeight, zRgba);
            return zExisting;
        }
        return Texture::FromPixels(zWidth, zHeight, zRgba, eTextureFilter::linear);
    });
    Device::AddInputListener([] {
        DeviceLink& link = RunScoped<DeviceLink>();
        // The exchange stores this frame's number and returns the last one handled. In frame 7 the
        // first listener gets an older number and goes on; a second gets 7 and stops.
        if (std::exchange(link.processedFrame, Time::FrameCount()) == Time::FrameCount()) return;
        EventSystem& events = EventSystem::Instance();
        const bool wanted = events.WantsTextInput();
        events.Process(UiInput::FromDevice());
        // The device is told only when processing the input has changed the answer.
        if (events.WantsTextInput() != wanted) Input::SetTextInputActive(events.WantsTextInput());
    });
}

void AddCanvasPass(int zOrder) {
    DeviceLink& link = RunScoped<DeviceLink>();
    if (link.canvasPass == 0) {
        link.canvasPass = Renderer::AddScreenPass(zOrder, [] { Canvas::DrawRange(INT_MIN, INT_MAX, Draw2D); });
    }
}

}  // namespace platform::ui
