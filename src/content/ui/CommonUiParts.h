#pragma once
// The pieces the common UI's builders share: handlers that find their target again at click time,
// pictures, panels, menu panels and the show animation of the reward panels. Each scene kind's
// panels are built in a file of their own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/Look.h"
#include "content/ui/UiBuilder.h"
#include "platform/animation/Animation.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace game {
class UiController;
class UiLifeController;
}  // namespace game

namespace content::ui {

// Runs a handler of a component found again at click time (the UI may be gone by then).
template <class T, class F>
std::function<void()> On(T* target, F f) {
    platform::Ref<T> ref = target;
    return [ref, f] {
        if (T* t = ref.Get())
            f(*t);
    };
}

platform::Sprite Picture(const std::string& path);
// A picture from the resources, or a plain `fallback` square when the picture is missing.
platform::Image* Icon(const std::string& name, platform::Transform* parent, const Anchors& a,
                      const std::string& path, platform::Color fallback);
// A show animation that grows the panel from nothing, holds it, then calls `event` on it.
std::shared_ptr<platform::AnimatorController> PopAnimation(const std::string& event, float hold);
platform::Image* Panel(const std::string& name, platform::Transform* parent, const Anchors& a,
                       platform::Color color = look::PANEL);

// The question and the row of solution pictures inside a solutions panel; returns the row.
platform::GameObject* SolutionsRow(platform::Transform* panel);

struct MenuButtonSpec {
    std::string name, idText;
    platform::Color color;
    std::function<void()> onClick;
};
// A menu panel: a title (the text of `titleId`, or filled by the scene when it is ""), then
// buttons from the top down. Hidden until its state shows it.
platform::Image* MenuPanel(const std::string& name, platform::Transform* parent,
                           const std::string& titleId, platform::Text** title,
                           const std::vector<MenuButtonSpec>& buttons, float height = 900);

// Dresses a menu panel as a framed card: a gold frame round a navy body that darkens toward its
// foot, a header band of `headerHeight` at the top with a gold rule under it (the title moves
// into it), and a shadow under the card on the shade behind it.
void FrameMenuPanel(platform::Image* panel, float headerHeight);

// The hammer in hand's life across a menu panel, `top` below its top edge.
game::UiLifeController* MenuLifeBar(platform::Transform* panel, float top);

// each scene kind's panels
void BuildLevelPanels(platform::GameObject& root, game::UiController* ui);
void BuildMapPanels(platform::GameObject& root, game::UiController* ui);
void BuildSculptorPanels(platform::GameObject& root, game::UiController* ui);
void BuildShopAndMachinePanels(platform::GameObject& root, game::UiController* ui);

}  // namespace content::ui
