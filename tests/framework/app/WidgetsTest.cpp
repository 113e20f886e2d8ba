// The input widgets: the density-based drag threshold, the held button's repeats, the scroll
// zone's speed, the picture collection's bounds.
#include <gtest/gtest.h>

#include <vector>

#include "framework/app/ClickCorrector.h"
#include "framework/app/HoldableButton.h"
#include "framework/app/SpriteCollection.h"
#include "platform/core/GameObject.h"
#include "platform/screen/Screen.h"
#include "platform/ui/EventSystem.h"
#include "support/EngineFixture.h"

using namespace platform;
using namespace framework;

namespace {
class Widgets : public testsupport::EngineTest {};

TEST_F(Widgets, TheDragThresholdFollowsTheDensity) {
    struct Row {
        float dpi;
        int pixels;
    };
    auto* corrector = GameObject::Create("Corrector")->AddComponent<ClickCorrector>();
    for (Row row : {Row{160, 4}, Row{420, 12}, Row{480, 13}, Row{420.9f, 12}, Row{34, 0}}) {
        Screen::SetDpi(row.dpi);
        corrector->Initialize();
        EXPECT_EQ(EventSystem::current().pixelDragThreshold, row.pixels) << row.dpi;
    }
    Screen::SetDpi(160);
}

TEST_F(Widgets, AHeldButtonFiresAtOnceThenAtItsInterval) {
    auto* button = GameObject::Create("Button")->AddComponent<HoldableButton>();
    std::vector<float> held;
    button->InitializeHoldableButton([&](float t) { held.push_back(t); }, 0.25f);
    Frames(1);
    button->StartPressing();
    Frames(1);
    ASSERT_EQ(held.size(), 1u);  // the first frame after the press
    Frames(59);                  // one more second at 60 frames a second
    EXPECT_GE(held.size(), 4u);
    EXPECT_LE(held.size(), 5u);
    for (size_t i = 1; i < held.size(); ++i)
        EXPECT_GT(held[i], held[i - 1]);

    // Disabled: the events stop at once; enabled again, the hold does not resume.
    size_t before = held.size();
    button->EnableButton(false);
    Frames(30);
    EXPECT_EQ(held.size(), before);
    button->EnableButton(true);
    Frames(30);
    EXPECT_EQ(held.size(), before);
    button->StartPressing();
    Frames(1);
    EXPECT_EQ(held.size(), before + 1);
    button->StopPressing();
    Frames(30);
    EXPECT_EQ(held.size(), before + 1);
}

TEST_F(Widgets, TheScrollZoneSpeedDependsOnTheRows) {
    auto* zone = GameObject::Create("Zone")->AddComponent<HoldableDragScrollHelper>();
    zone->InitializeHoldableDragScrollHelper(9, 0.1f);
    EXPECT_FLOAT_EQ(zone->GetScrollSpeedWhileDragging(), 0.0125f);
    zone->UpdateItemCount(3, 1);
    EXPECT_FLOAT_EQ(zone->GetScrollSpeedWhileDragging(), 0.05f);
    zone->UpdateItemCount(9, 0);  // no columns reads as one
    EXPECT_FLOAT_EQ(zone->GetScrollSpeedWhileDragging(), 0.0125f);
}

TEST_F(Widgets, APictureCollectionHasNothingOutsideItsRange) {
    SpriteCollection none("no/such/folder");
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_FALSE(none.GetAt(-1));
    EXPECT_FALSE(none.GetAt(none.GetCount()));
}

}  // namespace
