// The shared pieces of the common UI's builders.
#include "content/ui/CommonUiParts.h"
#include "content/ui/Fonts.h"
#include "game/shell/UiController.h"
#include "game/shell/UiLifeController.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::ui {
using namespace platform;
using namespace look;

// When the texture cannot be loaded the sprite has none, and callers can test the sprite for that,
// as Icon does.
Sprite Picture(const std::string& path) {
    Sprite sprite;
    sprite.texture = Resources::LoadTexture(path);
    return sprite;
}

Image* Icon(const std::string& name, Transform* parent, const Anchors& a, const std::string& path,
            Color fallback) {
    Sprite sprite = Picture(path);
    // White leaves the picture's own colours untouched. Without a picture the image would be a
    // plain white block, so it takes the fallback colour instead.
    Image* image = UiImage(name, parent, a, sprite ? Color::white() : fallback);
    image->sprite = sprite;
    // Icons are decoration: taps pass through to the button or panel behind them.
    image->raycastTarget = false;
    return image;
}

// Grows from a fifth of the size to 1.12 at 0.25 seconds and settles at 1 by 0.4. The event comes
// `hold` seconds after that, so a hold of 1.5 fires it at 1.9; an empty name adds no event.
std::shared_ptr<AnimatorController> PopAnimation(const std::string& event, float hold) {
    auto clip = std::make_shared<AnimationClip>("Show");
    clip->LocalScale("", {{0.0f, Vector3(0.2f, 0.2f, 1)},
                          {0.25f, Vector3(1.12f, 1.12f, 1)},
                          {0.4f, Vector3(1, 1, 1)}});
    if (!event.empty())
        clip->Event(0.4f + hold, event);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Show", clip);
    return controller;
}

// Unlike Icon, this leaves raycastTarget alone; a panel that should let taps through is switched
// by its caller.
Image* Panel(const std::string& name, Transform* parent, const Anchors& a, Color color) {
    Image* panel = UiImage(name, parent, a, color);
    return panel;
}

namespace {
// Shows a full-screen shade behind a menu exactly while the menu shows: the game behind it
// darkens and takes no taps.
class ShadeBehind : public Component {
  public:
    Ref<GameObject> shade;

  protected:
    // Tied to the enable and disable callbacks, so code that shows or hides the menu needs no
    // knowledge of the shade.
    void OnEnable() override { Set(true); }
    void OnDisable() override { Set(false); }

  private:
    void Set(bool on) {
        // Without a shade object the call does nothing.
        if (GameObject* s = shade.Get())
            s->SetActive(on);
    }
};
}  // namespace

GameObject* SolutionsRow(Transform* panel) {
    UiLocalText("Question", panel, Anchors{{0, 1}, {1, 1}, {0.5f, 1}, {0, -6}, {0, 60}},
                "LevelWhichTreasure", 40, CREAM);
    // The top margin of 70 clears the question above, which ends at 6 + 60 = 66. The row is
    // returned empty for the caller to fill with cards.
    GameObject* row = UiObject("Solutions", panel, Fill(20, 20, 20, 70));
    auto* grid = row->AddComponent<GridLayoutGroup>();
    // Three cards need 3 * 300 + 2 * 40 = 980 units; on a narrower row shrinkToFit takes over.
    grid->cellSize = {300, 300};
    grid->spacing = {40, 0};
    grid->childAlignment = TextAnchor::MiddleCenter;
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->shrinkToFit = true;  // three cards fit a phone of any height
    return row;
}

Image* MenuPanel(const std::string& name, Transform* parent, const std::string& titleId,
                 Text** title, const std::vector<MenuButtonSpec>& buttons, float height) {
    // The shade is a sibling made before the panel, so it is drawn behind it. As a child it would
    // cover the panel's own image.
    Image* shade = UiImage(name + "Shade", parent, Fill(), Color(0.02f, 0.04f, 0.1f, 0.5f));
    shade->gameObject()->SetActive(false);
    Image* panel = Panel(name, parent, At(0.5f, 0.5f, {0, 0}, {860, height}), PANEL_SOLID);
    panel->gameObject()->AddComponent<ShadeBehind>()->shade = shade->gameObject();
    // No title id: the scene fills the title (the level's or the world's name).
    Anchors at = At(0.5f, 1, {0, -50}, {780, 110});
    Text* t = titleId.empty()
                  ? UiText("Title", panel->transform(), at, "", 64, Color::white())
                  : UiLocalText("Title", panel->transform(), at, titleId, 64, Color::white());
    Display(t);
    // Callers that do not need the title pass null.
    if (title)
        *title = t;
    // Buttons are 150 high with gaps of 40, hence the step of 190. With n buttons the last one
    // ends 200 + 190 * n below the top, 770 for three, so `height` must be larger than that.
    float y = -240;
    for (const MenuButtonSpec& b : buttons) {
        UiLocalButton(b.name, panel->transform(), At(0.5f, 1, {0, y}, {580, 150}), b.idText,
                      b.color, b.onClick);
        y -= 190;
    }
    panel->gameObject()->SetActive(false);
    return panel;
}

// Turns the panel's own image into the gold frame and lays the body, inset by 10, over it. Call it
// once per panel: the body takes the panel's current colour, which is gold after the first call.
void FrameMenuPanel(Image* panel, float headerHeight) {
    constexpr float FRAME = 10;
    const Color frameGold{0.86f, 0.64f, 0.16f}, header{0.17f, 0.31f, 0.56f},
        foot{0.0f, 0.0f, 0.05f, 0.07f};
    RectTransform* rect = panel->rectTransform();
    // sizeDelta is the real size only because the panel is anchored to a single point, as
    // MenuPanel does.
    const Vector2 size = rect->sizeDelta;
    // The shadow is put inside the shade, so it appears and vanishes with the menu. A panel that
    // has no shade simply gets no shadow.
    if (ShadeBehind* behind = panel->GetComponent<ShadeBehind>())
        if (GameObject* shade = behind->shade.Get())
            UiImage("CardShadow", shade->transform(),
                    At(0.5f, 0.5f, rect->anchoredPosition + Vector2(14, -20), size),
                    Color(0.0f, 0.02f, 0.08f, 0.45f))
                ->raycastTarget = false;
    const Color body = panel->color;
    panel->color = frameGold;
    // under everything the panel already holds, in drawing order
    int below = 0;
    // Each new image goes to the next index from 0, which pushes the existing title and buttons
    // up: body, four foot strips, header, rule, then the old children.
    auto under = [panel, &below](Image* image) {
        image->raycastTarget = false;
        image->transform()->SetSiblingIndex(below++);
        return image;
    };
    under(UiImage("Body", panel->transform(), Fill(FRAME, FRAME, FRAME, FRAME), body));
    // the body darkens toward its foot in soft steps, as if lit from above
    const float bodyHeight = size.y - 2 * FRAME - headerHeight;
    // The strips all start at the foot and overlap. A body 750 high gets strips of 600, 450, 300
    // and 150, so the lowest fifth is darkened four times, about 25 percent in all, and the top
    // fifth not at all.
    for (int step = 1; step <= 4; ++step)
        under(UiImage("Foot", panel->transform(),
                      Anchors{{0, 0},
                              {1, 0},
                              {0.5f, 0},
                              {0, FRAME},
                              {-2 * FRAME, bodyHeight * (1.0f - step * 0.2f)}},
                      foot));
    under(UiImage("Header", panel->transform(),
                  Anchors{{0, 1}, {1, 1}, {0.5f, 1}, {0, -FRAME}, {-2 * FRAME, headerHeight}},
                  header));
    under(UiImage("HeaderRule", panel->transform(),
                  Anchors{{0, 1}, {1, 1}, {0.5f, 1}, {0, -FRAME - headerHeight}, {-2 * FRAME, 8}},
                  frameGold));
    // Finds the title by the name MenuPanel gives it and centres it in the header: a title 110
    // high in a header of 130 lands at -10 - 20 * 0.5 = -20.
    if (Transform* title = panel->transform()->Find("Title"))
        if (auto* t = title->GetComponent<RectTransform>())
            t->anchoredPosition = {0, -FRAME - (headerHeight - t->sizeDelta.y) * 0.5f};
}

// `top` is a positive distance down from the panel's upper edge. The fill leaves a rim of 6 units
// at the sides and 4 above and below. Only imageLife is set here, so this controller has no plus
// sign and no hammer count, unlike the one in the items bar.
game::UiLifeController* MenuLifeBar(Transform* panel, float top) {
    UiImage("LifeBack", panel, At(0.5f, 1, {0, -top}, {420, 40}), Color(0.05f, 0.05f, 0.08f));
    Image* life = UiImage("Life", panel, At(0.5f, 1, {0, -top - 4}, {408, 32}), look::GREEN);
    life->type = Image::Type::Filled;
    life->fillMethod = Image::FillMethod::Horizontal;
    auto* controller = panel->gameObject()->AddComponent<game::UiLifeController>();
    controller->imageLife = life;
    return controller;
}

}  // namespace content::ui
