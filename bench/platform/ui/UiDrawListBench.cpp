// Building the frame's UI draw list for a screen of 40 elements: ten rows of a panel, a label,
// and a button with its caption, as a shop or settings screen has.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Ui.h"

namespace {

using namespace platform;

// Builds one settings-like screen on a private engine and times three things over it: rebuilding
// the draw list unchanged, rebuilding it after one label's text changed, and a whole engine step.
// The constructor lays out the tree, then runs frames and one build, so the timed loops start from
// a laid-out, cached screen. Each benchmark constructs its own copy, outside its loop.
struct Screen40 {
    std::unique_ptr<Engine> engine;
    std::vector<Text*> labels;

    Screen40() {
        // The engine comes first, since the objects created below live in it.
        engine = std::make_unique<Engine>();
        Screen::SetSize(1080, 1920);
        GameObject* canvasObject = CreateUiObject("Canvas");
        canvasObject->AddComponent<Canvas>();
        GameObject* list = CreateUiObject("List", canvasObject->transform());
        list->GetComponent<RectTransform>()->Stretch(40, 40, 40, 40);
        auto* layout = list->AddComponent<VerticalLayoutGroup>();
        layout->spacing = 20;
        // Latin, Cyrillic, Greek and Japanese captions make the text work cover several scripts,
        // not just one.
        const char* captions[] = {"Hammers", "Монеты", "ハンマー", "Sculptor", "Ustawienia",
                                  "Català",  "Música", "Shop",     "Ελληνικά", "Рекорды"};
        for (int i = 0; i < 10; ++i) {
            GameObject* row = CreateUiObject("Row", list->transform());
            row->GetComponent<RectTransform>()->sizeDelta = {0, 150};
            row->AddComponent<Image>()->color = {0.2f, 0.3f, 0.5f, 0.9f};

            GameObject* label = CreateUiObject("Label", row->transform());
            auto* lrt = label->GetComponent<RectTransform>();
            // The label spans the left 60% of the row less 40 units: in a row 1000 wide, 0.6 *
            // 1000 - 40 = 560.
            lrt->anchorMin = {0, 0};
            lrt->anchorMax = {0.6f, 1};
            lrt->sizeDelta = {-40, 0};
            auto* text = label->AddComponent<Text>();
            // The colour tag splits each label into two coloured runs; row 3 reads "Sculptor" and
            // then 21 in yellow.
            text->text =
                std::string(captions[i]) + " <color=yellow>" + std::to_string(i * 7) + "</color>";
            text->fontSize = 56;
            text->alignment = TextAnchor::MiddleLeft;
            labels.push_back(text);

            GameObject* button = CreateUiObject("Button", row->transform());
            auto* brt = button->GetComponent<RectTransform>();
            // Equal anchors make sizeDelta the button's actual size, 300 by 110, and the
            // right-hand pivot keeps its edge 20 units inside the row.
            brt->anchorMin = brt->anchorMax = {1, 0.5f};
            brt->pivot = {1, 0.5f};
            brt->sizeDelta = {300, 110};
            brt->anchoredPosition = {-20, 0};
            button->AddComponent<Image>()->color = {0.9f, 0.6f, 0.1f, 1};
            button->AddComponent<Button>();

            GameObject* caption = CreateUiObject("Caption", button->transform());
            caption->GetComponent<RectTransform>()->Stretch();
            auto* ct = caption->AddComponent<Text>();
            ct->text = "Buy";
            ct->fontSize = 48;
            ct->alignment = TextAnchor::MiddleCenter;
            // The caption covers the whole button, so it must not take the pointer hits meant for
            // it.
            ct->raycastTarget = false;
        }
        // Layout settles in these frames, before the first list is built from it.
        engine->RunFrames(2);
        UiSystem::BuildDrawList();  // warm the glyph cache and the shaped texts
    }
};

void BM_BuildDrawList40Elements(benchmark::State& state) {
    Screen40 screen;
    // Reset in each pass, so the counter reports one list's vertices, not a sum over iterations.
    size_t vertices = 0;
    for (auto _ : state) {
        const DrawList2D& list = UiSystem::BuildDrawList();
        vertices = 0;
        for (const UiBatch& b : list.batches)
            vertices += b.vertices.size();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_BuildDrawList40Elements)->Unit(benchmark::kMicrosecond);

// The same screen while one label changes every frame (a coin counter), so it is reshaped.
void BM_BuildDrawList40ElementsOneLabelChanging(benchmark::State& state) {
    Screen40 screen;
    int coins = 0;
    for (auto _ : state) {
        // Consecutive texts always differ, even at the wrap from 999 to 0, while the length stays
        // within 7 to 9 characters.
        screen.labels[0]->text = "Coins " + std::to_string(coins++ % 1000);
        benchmark::DoNotOptimize(UiSystem::BuildDrawList().batches.size());
    }
}
BENCHMARK(BM_BuildDrawList40ElementsOneLabelChanging)->Unit(benchmark::kMicrosecond);

// A whole engine frame of that screen: layout, events and the draw list (null renderer).
void BM_EngineFrameWith40Elements(benchmark::State& state) {
    Screen40 screen;
    for (auto _ : state)
        screen.engine->Step();
}
BENCHMARK(BM_EngineFrameWith40Elements)->Unit(benchmark::kMicrosecond);

}  // namespace
