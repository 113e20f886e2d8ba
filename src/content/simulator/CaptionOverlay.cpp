/*
 * Builds the template for the captions laid over store screenshots: one canvas with a full-screen
 * panel per shot, each holding a coloured background, a band along the top with a localised
 * caption, and in most cases a picture. The table of looks drives the loop, and one index ties
 * together a table row, a panel and the controller's array entries. All panels start inactive.
 */
#include "content/simulator/CaptionOverlay.h"

#include <string>

#include "content/ui/CommonUiParts.h"
#include "content/ui/Look.h"
#include "content/ui/UiBuilder.h"
#include "framework/simulator/StoreShotFrame.h"
#include "framework/simulator/UiSimulatorScreenshotsController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

using platform::Color;
using platform::GameObject;

namespace {

constexpr float PICTURE_SIZE = 260.0f;
constexpr float MARGIN = 40.0f;
constexpr int CANVAS_ORDER = 1000;  // over every scene's UI

// `picture` must never be null, as the builder reads its first character to tell whether there is
// one.
struct BandLook {
    Color color;
    const char* picture;  // "" for none
};

// Row i dresses panel i and goes with the text "ScreenshotBand" + (i + 1), so row 0 belongs to
// "ScreenshotBand1". Moving a row means moving its text too, and a raised NUM_PANELS needs a new
// row, since an omitted one would have a null picture.
const BandLook BANDS[framework::UiSimulatorScreenshotsController::NUM_PANELS] = {
    {Color(0.30f, 0.22f, 0.45f), "Thumbnails/Medieval/treasures/sword"},
    {Color(0.62f, 0.30f, 0.15f), "Thumbnails/Medieval/treasures/anvil"},
    {Color(0.70f, 0.52f, 0.08f), "Thumbnails/Medieval/treasures/key"},
    {Color(0.15f, 0.50f, 0.30f), "Thumbnails/Medieval/treasures/axe"},
    {look::APP, ""},
    {Color(0.55f, 0.20f, 0.35f), "Thumbnails/Medieval/treasures/bell"},
    {Color(0.12f, 0.40f, 0.60f), "Thumbnails/Medieval/treasures/apple"},
    {Color(0.35f, 0.35f, 0.40f), "Thumbnails/Medieval/treasures/banner"},
};

// a square at the band's left edge
Anchors PictureAnchors() {
    // Equal anchors give a fixed size whatever the band's width; with the pivot at the left
    // middle, the square spans x from 40 to 300 and is centred vertically.
    Anchors a;
    a.min = a.max = {0, 0.5f};
    a.pivot = {0, 0.5f};
    a.position = {MARGIN, 0};
    a.size = {PICTURE_SIZE, PICTURE_SIZE};
    return a;
}

}  // namespace

platform::Template SimulatorCaptionsTemplate() {
    return {
        "SimulatorCaptions", [](GameObject& root) {
            root.AddComponent<platform::RectTransform>();
            auto* canvas = root.AddComponent<platform::Canvas>();
            canvas->sortOrder = CANVAS_ORDER;
            auto* captions = root.AddComponent<framework::UiSimulatorScreenshotsController>();
            for (int i = 0; i < framework::UiSimulatorScreenshotsController::NUM_PANELS; ++i) {
                GameObject* panel = UiObject("Panel" + std::to_string(i), root.transform(), Fill());
                // The background covers the whole screen; the shot puts the game's picture
                // below the band (framework/simulator/StoreShotFrame.h).
                platform::Image* image =
                    UiImage("Background", panel->transform(), Fill(), BANDS[i].color);
                // Anchored by fractions with no extra size, so the band keeps its share of the
                // height at any resolution.
                Anchors band;
                band.min = {0, 1.0f - framework::StoreShotLayout::BAND_FRACTION};
                band.max = {1, 1};
                band.size = {0, 0};
                GameObject* top = UiObject("Band", image->transform(), band);
                bool withPicture = *BANDS[i].picture != '\0';
                // With a picture the text starts at 260 + 2 × 40 = 340, one margin past the
                // picture's right edge at 300; without one it starts at 40.
                float textLeft = withPicture ? PICTURE_SIZE + 2 * MARGIN : MARGIN;
                platform::Text* text =
                    UiLocalText("Caption", top->transform(), Fill(textLeft, MARGIN, MARGIN, MARGIN),
                                "ScreenshotBand" + std::to_string(i + 1), 72, look::CREAM);
                text->resizeTextForBestFit = true;
                text->resizeTextMinSize = 28;
                text->resizeTextMaxSize = 72;
                captions->panels[i] = panel;
                captions->imageBands[i] = image;
                // For a row without a picture the controller's entry is left as it was, so its
                // users must allow for that.
                if (withPicture)
                    captions->pictures[i] = ui::Icon("Picture", top->transform(), PictureAnchors(),
                                                     BANDS[i].picture, look::GOLD);
                // Switched off only after its children are built; activating the panel brings up
                // background, caption and picture together.
                panel->SetActive(false);
            }
        }};
}

}  // namespace content
