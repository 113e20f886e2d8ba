// The feedback screen ("Feedback"): the feedback picture, a rating offer and a mail offer.
#include "content/scenes/screens/ScreenParts.h"
#include "content/ui/CommonUiParts.h"
#include "content/ui/Look.h"
#include "framework/app/Scenes.h"
#include "framework/screens/InterfaceFeedback.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {
using namespace platform;
using namespace content::screens;

namespace {

// Lays out one card from top to bottom and links its buttons to InterfaceFeedback. The offsets are
// fixed numbers measured from the card's top, so a taller text box does not push the parts below
// it down.
void BuildFeedbackScene() {
    Canvas* canvas = ScreenCanvas();
    Transform* root = canvas->transform();
    auto* controller =
        GameObject::Create("InterfaceFeedback")->AddComponent<framework::InterfaceFeedback>();
    controller->mainCanvas = canvas;
    ScreenTitle(root, "FeedbackTitle");
    BackButton(root, ui::On(controller, [](framework::InterfaceFeedback& f) { f.OnClickBack(); }));
    Image* card = Card("Card", root, Fill(50, 100, 50, 240));
    Transform* t = card->transform();
    // Only the white tint and the size are set here; the Image goes to the controller as
    // imageFeedback. With preserveAspect, a picture that is not square keeps its shape inside the
    // 360 square.
    Image* picture = UiImage("Picture", t, At(0.5f, 1, {0, -50}, {360, 360}), Color::white());
    picture->preserveAspect = true;
    controller->imageFeedback = picture;
    WrappedText("Question", t, At(0.5f, 1, {0, -440}, {860, 130}), "FeedbackDesc", 50,
                look::PURPLE);
    // Text and button form a pair 200 apart, -650 and -850. The contact pair below repeats this
    // 420 lower, at -1070 and -1270, so move both members of a pair together.
    WrappedText("RateDesc", t, At(0.5f, 1, {0, -650}, {860, 220}), "FeedbackRateDesc", 40, INK);
    UiLocalButton("Rate", t, At(0.5f, 1, {0, -850}, {600, 140}), "FeedbackRate", look::GREEN,
                  ui::On(controller, [](framework::InterfaceFeedback& f) { f.OnRate(); }));
    WrappedText("ContactDesc", t, At(0.5f, 1, {0, -1070}, {860, 220}), "FeedbackContactDesc", 40,
                INK);
    UiLocalButton("Contact", t, At(0.5f, 1, {0, -1270}, {600, 140}), "FeedbackContact", look::BLUE,
                  ui::On(controller, [](framework::InterfaceFeedback& f) { f.OnContact(); }));
}

SceneRegistration registration(framework::Scenes::FEEDBACK, &BuildFeedbackScene);

}  // namespace
}  // namespace content
