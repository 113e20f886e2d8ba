#pragma once
// A headless engine with a portrait screen and one canvas, plus taps and drags that go through
// the engine's input like a player's finger.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/input/Input.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Ui.h"
#include "support/EngineFixture.h"

namespace platform {
inline void PrintTo(Vector2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Color32 c, std::ostream* os) {
    *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace platform

namespace uitest {

using namespace platform;

class UiTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1080, 1920);
        canvasObject = CreateUiObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }

    // A child element anchored at one point (anchorMin == anchorMax) of its parent.
    RectTransform* Element(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size,
                           Vector2 position = {}, Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* go = CreateUiObject(name, parent ? parent : canvasObject->transform());
        auto* rt = go->GetComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = anchor;
        rt->sizeDelta = size;
        rt->anchoredPosition = position;
        rt->pivot = pivot;
        return rt;
    }
    Image* Panel(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size,
                 Vector2 position = {}) {
        return Element(name, parent, anchor, size, position)->gameObject()->AddComponent<Image>();
    }

    void Tap(Vector2 p) {
        InputInjector::TouchDown(0, p);
        Frames(1);
        InputInjector::TouchUp(0, p);
        Frames(2);
    }
    // Down at `from`, then one move a frame along the way, then up at `to`.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        InputInjector::TouchDown(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            InputInjector::TouchMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            Frames(1);
        }
        InputInjector::TouchUp(0, to);
        Frames(2);
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace uitest
