// Every scene and every state of the common UI laid out on phones from 9:16 to 9:20, a 3:4
// tablet and a 16:9 desktop: every button and text inside the screen, no two buttons over each
// other, no text larger than its rectangle. One engine per screen size, each scene built once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Contrast.h"
#include "content/app/ApplicationObject.h"
#include "content/scenes/level/LevelHandOver.h"
#include "framework/ads/Gdpr.h"
#include "game/progress/RubblexApp.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/UiController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/image/Texture2D.h"
#include "platform/math/ColorContrast.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

struct Size {
    int w, h;
};
// Each row is one full pass over the scenes. 540 by 1170 is 9:19.5 and 1080 by 2400 is 9:20, the
// tallest phone shape.
const Size SIZES[] = {{540, 960}, {540, 1170}, {1080, 2400}, {1536, 2048}, {1920, 1080}};

// the scenes as the game opens them; the level and the map scenes carry the common UI
const char* const SCENES[] = {"Level_00", "World_00",    "World_05", "Universe",  "Shop",
                              "Sculptor", "Ballmachine", "Intro",    "End",       "Settings",
                              "About",    "Feedback",    "Apps",     "Agreement", "Catalogue"};

// Open brings a scene to rest, then Faults and ContrastFaults read the UI system's element list.
// That list is in drawing order, so a larger index means drawn later and on top; the checks for
// covered texts and for the colour behind a text both depend on it.
class ScreenLayout : public testsupport::EngineTest, public ::testing::WithParamInterface<Size> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioSystem::UseSilentOutput(true);
        Screen::SetSize(GetParam().w, GetParam().h);
        Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
        // a player who answered the consent: the banner shows and insets the top row
        framework::Gdpr::SaveGdprStatus(framework::Gdpr::GdprStatus::Nonpersonalized);
        // a later start with the daily gift taken today: the gift boxes count down
        Prefs::SetInt("misc/numappstarts", 5);
        Prefs::SetString("rewards/BallMachine", WallClock::Format(WallClock::Now()));
        content::CreateApplicationObject();
        game::RubblexApp::Instance()->EnsureInitialized();
        game::RubblexApp::Instance()->fadeAllTransitions = false;
    }
    // Loads a scene and waits until it stands still. The order matters: the level is handed over
    // before its scene loads, and the tutorials are switched off before the waiting frames.
    void Open(const std::string& scene) {
        if (scene.rfind("Level_", 0) == 0) {
            ASSERT_EQ(content::HandOverLevel(0, 0), std::nullopt);
        }
        SceneManager::LoadScene(scene);
        Frames(2);
        // the one-time tutorials would cover every state
        game::RubblexApp::Instance()->Imports().tutorials.MarkAllAsMade();
        if (auto* ui = GameObject::FindObjectOfType<game::UiController>())
            if (Transform* layer = ui->transform()->Find("TutorialLayer"))
                layer->gameObject()->SetActive(false);
        Frames(30);  // the fade and the panels' show animations
    }
    // Every fault of what shows now, one line each.
    std::vector<std::string> Faults(const std::string& where) {
        UiSystem& system = engine->Service<UiSystem>();
        system.UpdateLayout();
        const float w = static_cast<float>(Screen::width()),
                    h = static_cast<float>(Screen::height());
        std::vector<std::string> faults;
        std::vector<std::pair<Rect, std::string>> buttons;  // the ones a tap reaches
        // An object that draws nothing has no entry and reads as 0, so it can never count as lying
        // above a text.
        std::map<const GameObject*, size_t> drawn;          // drawing order
        for (size_t i = 0; i < system.elements().size(); ++i)
            drawn[system.elements()[i].graphic->gameObject()] = i;
        for (const UiSystem::Element& e : system.elements()) {
            if (!e.alive() || !e.visible || e.state.alpha <= 0.01f)
                continue;
            GameObject* go = e.graphic->gameObject();
            auto* text = dynamic_cast<Text*>(e.graphic);
            Button* button = go->GetComponent<Button>();
            // Pictures without a button are left out, so a decoration may reach past the screen's
            // edge without a fault.
            if ((text && text->text.empty()) || (!text && !button))
                continue;
            Rect r = e.state.screenRect;
            // A clip of zero width means no clipping. Otherwise only the part inside the list
            // counts: a row from y 450 to 550 in a list from 100 to 500 is checked as 450 to 500.
            // A row wholly outside gets a negative size and is dropped by the next test.
            if (const ClipRect& c = e.state.clip; c.width > 0)  // inside a scroll list
                r = Rect::MinMax(
                    {std::max(r.x, c.x), std::max(r.y, c.y)},
                    {std::min(r.xMax(), c.x + c.width), std::min(r.yMax(), c.y + c.height)});
            if (r.width < 1 || r.height < 1)
                continue;  // scaled or scrolled away
            const std::string path = PathOf(go);
            // One pixel of slack: on a 540 wide screen a right edge at 541 still passes. For a
            // text this is its whole rectangle, not only its lines.
            if (r.x < -1 || r.y < -1 || r.x + r.width > w + 1 || r.y + r.height > h + 1)
                faults.push_back(where + ": " + path + " leaves the screen");
            if (text && text->Generate(e.state.rect.size()).overflows)
                faults.push_back(where + ": " + path + " \"" + text->text +
                                 "\" overflows its rectangle");
            if (text) {
                Rect ink = e.state.placement.ToScreen(Ink(*text, e.state.rect));
                // The probes are the centre and the four corners of the lines themselves, 2 pixels
                // inwards. An empty part of a text's rectangle may be covered without a fault.
                for (Vector2 p :
                     {ink.center(), ink.min() + Vector2(2, 2), ink.max() - Vector2(2, 2),
                      Vector2(ink.x + 2, ink.yMax() - 2), Vector2(ink.xMax() - 2, ink.y + 2)}) {
                    // The object a tap would hit here. It is no fault if it was drawn before the
                    // text, or is the text itself or one of its parents, such as the button that
                    // carries the label.
                    GameObject* over = system.Raycast(p);
                    // a full-screen shade hides what is behind it on purpose
                    if (!over || drawn[over] <= drawn[go] || Reaches(go, over) ||
                        FullScreen(system.elements()[drawn[over]].state.screenRect, w, h))
                        continue;
                    {
                        faults.push_back(where + ": " + path + " \"" + text->text + "\" is under " +
                                         PathOf(over));
                        break;
                    }
                }
            }
            // A button behind a shade or another panel does not get the tap at its centre and
            // stays out of the overlap test. A hit on a child, such as its label, counts as the
            // button.
            if (button && Reaches(system.Raycast(r.center()), go))
                buttons.emplace_back(r, path);
        }
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const Rect& a = buttons[i].first;
                const Rect& b = buttons[j].first;
                // Length shared on each axis, negative when the two are apart: 100 to 300 and 290
                // to 390 share 10. Only a pair that shares more than a pixel on both axes
                // overlaps, so buttons may touch.
                float dx = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
                float dy = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
                if (dx > 1 && dy > 1)
                    faults.push_back(where + ": " + buttons[i].second + " overlaps " +
                                     buttons[j].second);
            }
        return faults;
    }
    // Every text whose contrast with what is drawn behind it is below the guideline. Where no
    // opaque panel is behind a text the 3D scene shows through: it must hold on white and black.
    std::vector<std::string> ContrastFaults(const std::string& where) {
        UiSystem& system = engine->Service<UiSystem>();
        const std::vector<UiSystem::Element>& all = system.elements();
        std::vector<std::string> faults;
        for (size_t i = 0; i < all.size(); ++i) {
            const UiSystem::Element& e = all[i];
            auto* text = dynamic_cast<Text*>(e.graphic);
            if (!e.alive() || !e.visible || e.state.alpha <= 0.01f || !text || text->text.empty())
                continue;
            const TextLayoutResult& laid = text->Generate(e.state.rect.size());
            Rect ink = e.state.placement.ToScreen(Ink(*text, e.state.rect));
            if (laid.glyphs.empty() || ink.width < 1 || ink.height < 1)
                continue;
            Color ink32 = Color(text->DrawColor(e.state));
            // 21 is the highest ratio there is, black on white, so a text with all its points
            // scrolled away keeps it and passes.
            float worst = 21;
            // Three points along the middle line, at 20, 50 and 80 percent of the width, because a
            // picture behind the text can change from side to side.
            for (Vector2 p : {ink.center(), Vector2(ink.x + ink.width * 0.2f, ink.center().y),
                              Vector2(ink.x + ink.width * 0.8f, ink.center().y)}) {
                if (ClippedAway(e.state.clip, p))
                    continue;  // scrolled out of its list
                for (Color base : {Color::white(), Color::black()}) {
                    Color behind = Behind(all, i, p, base);
                    // A partly transparent text takes on some of its background, so the blended
                    // colour is compared and not the pure ink.
                    worst = std::min(worst, ContrastRatio(uitest::Over(ink32, behind), behind));
                }
            }
            float needed =
                uitest::RequiredContrast(laid.fontSize, text->font == Font::DefaultBold());
            if (worst < needed) {
                char ratio[16];
                std::snprintf(ratio, sizeof ratio, "%.2f", worst);
                faults.push_back(where + ": " + PathOf(text->gameObject()) + " \"" + text->text +
                                 "\" " + ratio + ":1");
            }
        }
        return faults;
    }
    static bool ClippedAway(const ClipRect& k, Vector2 p) {
        return k.width > 0 &&
               (p.x < k.x || p.y < k.y || p.x > k.x + k.width || p.y > k.y + k.height);
    }
    // The colour the pictures and panels drawn before element `index` make at point p.
    static Color Behind(const std::vector<UiSystem::Element>& all, size_t index, Vector2 p,
                        Color base) {
        // Paints from back to front: each picture is blended over the result so far, and the loop
        // stops before the text itself. Other texts are not counted as background.
        Color c = base;
        for (size_t j = 0; j < index; ++j) {
            const UiSystem::Element& e = all[j];
            auto* image = dynamic_cast<Image*>(e.graphic);
            if (!e.alive() || !e.visible || !image || !e.state.screenRect.Contains(p))
                continue;
            if (ClippedAway(e.state.clip, p))
                continue;
            Color drawn = Color(image->DrawColor(e.state));
            if (const Sprite& sprite = image->sprite) {
                const Rect& r = e.state.screenRect;
                Rect px = sprite.pixelRect();
                // Maps the point from the picture on the screen to the sprite's part of its
                // texture. A quarter across, with a part that starts at pixel 64 and is 128 wide
                // in a 256 wide texture, u is (64 + 32) / 256 = 0.375.
                float u = (px.x + (p.x - r.x) / r.width * px.width) / sprite.texture->width();
                float v = (px.y + (p.y - r.y) / r.height * px.height) / sprite.texture->height();
                drawn = drawn * sprite.texture->GetPixelBilinear(u, v);
            }
            c = uitest::Over(drawn, c);
        }
        return c;
    }
    // The part of a text's rectangle its lines cover (canvas units).
    static Rect Ink(Text& text, const Rect& rect) {
        const TextLayoutResult& laid = text.Generate(rect.size());
        int a = static_cast<int>(text.alignment);
        // The alignment value counts row by row in threes. Value 5 gives column 2 and row 1, so ax
        // is 1 and ay 0.5: a 40 wide line in a 100 wide rectangle starts 60 in, halfway up. Row 0
        // gives ay 1, the end with the larger y.
        float ax = (a % 3) * 0.5f, ay = 1 - (a / 3) * 0.5f;
        float w = std::min(laid.width, rect.width), h = std::min(laid.height, rect.height);
        return {rect.x + (rect.width - w) * ax, rect.y + (rect.height - h) * ay, w, h};
    }
    static bool FullScreen(const Rect& r, float w, float h) {
        return r.x <= 1 && r.y <= 1 && r.xMax() >= w - 1 && r.yMax() >= h - 1;
    }
    static bool Reaches(GameObject* hit, GameObject* button) {
        for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            if (t->gameObject() == button)
                return true;
        return false;
    }
    static std::string PathOf(GameObject* go) {
        std::string path = go->name();
        for (Transform* t = go->transform()->parent(); t; t = t->parent())
            path = t->gameObject()->name() + "/" + path;
        return path;
    }
};

TEST_P(ScreenLayout, EverySceneAndStateFitsTheScreen) {
    std::vector<std::string> faults, contrast;
    // Faults must come first, as it updates the layout that ContrastFaults reads. Both only
    // collect, so one run lists the faults of all scenes and not just the first.
    auto add = [&](const std::string& where) {
        std::vector<std::string> more = Faults(where);
        faults.insert(faults.end(), more.begin(), more.end());
        more = ContrastFaults(where);
        contrast.insert(contrast.end(), more.begin(), more.end());
    };
    for (const char* scene : SCENES) {
        Open(scene);
        add(scene);
        // the intro's story, shown later by its timeline
        if (std::string(scene) == "Intro") {
            auto* ui = GameObject::FindObjectOfType<game::UiController>();
            Transform* story = ui ? ui->transform()->Find("StoryPlate") : nullptr;
            ASSERT_NE(story, nullptr);
            story->gameObject()->SetActive(true);
            Frames(1);
            add("Intro story");
        }
        // the level scene goes through every state of the common UI
        if (std::string(scene) != "Level_00")
            continue;
        auto* ui = GameObject::FindObjectOfType<game::UiController>();
        ASSERT_NE(ui, nullptr);
        // Relies on the states being numbered without gaps from 0 and on BallMachineExit being the
        // last; a state added after it would not be visited.
        for (int s = 0; s < static_cast<int>(game::UiState::BallMachineExit) + 1; ++s) {
            ui->SetUiState(static_cast<game::UiState>(s));
            Frames(30);
            add(std::string(scene) + " " + game::UiStateName(static_cast<game::UiState>(s)));
        }
    }
    auto lines = [](const std::vector<std::string>& list) {
        std::string all;
        for (const std::string& f : list)
            all += f + "\n";
        return all;
    };
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << lines(faults);
    EXPECT_TRUE(contrast.empty()) << contrast.size() << " texts below the contrast guideline:\n"
                                  << lines(contrast);
}

// A test name may hold only letters, digits and underscores, hence the form 540x960. Two equal
// sizes would give the same name, which the test library refuses.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, ::testing::ValuesIn(SIZES), [](const auto& info) {
    return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
});

}  // namespace
