// A frame of a list screen's interface: layout and triangles for forty rows of picture, text and button, and a tap.
#include <benchmark/benchmark.h>

#include "platform/core/run_scope.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/events.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace {

using namespace platform;
using namespace platform::ui;

constexpr int ROWS = 40;

// Builds the whole list in the global scene and clears it again on destruction, so only one may
// exist at a time.
struct ListScreen {
    ListScreen() {
        UiScreen::Set(720, 1280, 320);
        Node& root = Node::Create("Canvas");
        root.Add<RectTransform>();
        canvas = &root.Add<Canvas>();
        Node& view = AddElement(root, "View");
        RectOf(view).Stretch(40, 200, 40, 300);
        view.Add<Image>().SetColor(Rgb(0x000000, 0.5f));
        view.Add<RectMask>();
        Node& content = AddElement(view, "Content");
        // Anchored across the view's top edge with the pivot at its own top, so the content is as
        // wide as the view and grows downwards when the fitter sets its height.
        RectOf(content).SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
        auto& column = content.Add<VerticalLayoutGroup>();
        // The column sizes its children, which is how each row's preferred height of 180 takes
        // effect.
        column.controlChildWidth = column.controlChildHeight = column.childForceExpandWidth = true;
        column.spacing = 12;
        // The height follows from the rows: 40 * 180 + 39 * 12 = 7668, several times the 1280 of
        // the screen, so most rows lie outside the mask.
        content.Add<ContentSizeFitter>().vertical = ContentSizeFitter::eFit::preferredSize;
        view.Add<ScrollRect>().SetContent(&RectOf(content));
        for (int i = 0; i < ROWS; ++i) {
            Node& row = AddElement(content, "Row");
            row.Add<Image>();
            row.Add<LayoutElement>().preferredHeight = 180;
            row.Add<Button>();
            Node& label = AddElement(row, "Label");
            RectOf(label).Stretch(30, 20, 300, 20);
            Text& text = label.Add<Text>();
            // The number makes every label's text different.
            text.SetText(fmt::format("DAILY TASK NUMBER {}: DRIFT FOR 2,000FT", i));
            // Best fit has to find a size between 30 and 70 for each label, which is part of the
            // work measured.
            text.SetBestFit(true, 30, 70);
            text.SetAlignment(eTextAnchor::middleLeft);
        }
    }
    ~ListScreen() {
        // The nodes live in the global scene and not in this object, so they must be cleared here
        // or the next benchmark would find them.
        Scene::Instance().Clear();
        EndRun();
    }
    // Not owned: it points into the scene and is good only until the destructor clears it.
    Canvas* canvas = nullptr;
};

void BM_ListFrame(benchmark::State& zState) {
    ListScreen screen;
    // Kept outside the loop so that storage grown in the first frame can serve the later ones.
    DrawList2D list;
    for (auto _ : zState) {
        // Layout comes first because the draw list is built from the rectangles it sets.
        Canvas::UpdateAllLayouts();
        screen.canvas->BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    zState.counters["triangles"] = static_cast<double>(list.indices.size() / 3);
}
BENCHMARK(BM_ListFrame);

void BM_Tap(benchmark::State& zState) {
    ListScreen screen;
    // The ray is tested against laid-out rectangles, so one layout is needed, but it stays out of
    // the timing. The point is halfway across the screen and inside the view's margins.
    Canvas::UpdateAllLayouts();
    for (auto _ : zState) benchmark::DoNotOptimize(EventSystem::Instance().Raycast({360, 900}));
}
BENCHMARK(BM_Tap);

}  // namespace
