// Toggles alone and in groups, driven by taps.
#include "UiFixture.h"

namespace uitest {
namespace {

class ToggleGroupTest : public UiTest {
  protected:
    // Three toggles in a row under one group, each with a check mark.
    void Build(bool allowSwitchOff) {
        RectTransform* row = Element("row", nullptr, {0.5f, 0.5f}, {900, 200});
        group = row->gameObject()->AddComponent<ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        for (int i = 0; i < 3; ++i) {
            Image* bg = Panel("t" + std::to_string(i), row->transform(), {0.5f, 0.5f}, {200, 200},
                              {(i - 1) * 300.0f, 0});
            Image* check = Panel("check", bg->transform(), {0.5f, 0.5f}, {100, 100});
            // The mark covers the middle of the toggle. With raycasts off, a tap there hits the
            // background that carries the Toggle.
            check->raycastTarget = false;
            auto* t = bg->gameObject()->AddComponent<Toggle>();
            t->graphic = check;
            t->group(group);
            // The listener is added after the toggle has joined the group, so changes made by
            // joining are not recorded.
            t->onValueChanged.AddListener([this, i](bool on) { changes.push_back({i, on}); });
            toggles.push_back(t);
            checks.push_back(check);
        }
    }
    // Repeats the 300-unit spacing used in Build: the centres are at x 240, 540 and 840, at
    // mid-screen height.
    Vector2 At(int i) const { return {540 + (i - 1) * 300.0f, 960}; }
    std::vector<bool> OnStates() const {
        std::vector<bool> s;
        for (Toggle* t : toggles)
            s.push_back(t->isOn());
        return s;
    }

    ToggleGroup* group = nullptr;
    // Entry i here and in checks belongs to the same toggle, in the order Build created them.
    std::vector<Toggle*> toggles;
    std::vector<Image*> checks;
    // Toggle index and new state, one entry per listener call, in call order.
    std::vector<std::pair<int, bool>> changes;
};

using States = std::vector<bool>;
using Changes = std::vector<std::pair<int, bool>>;

TEST_F(UiTest, ToggleFlipsOnTapAndShowsItsGraphic) {
    Image* bg = Panel("toggle", nullptr, {0.5f, 0.5f}, {200, 200});
    Image* check = Panel("check", bg->transform(), {0.5f, 0.5f}, {100, 100});
    auto* t = bg->gameObject()->AddComponent<Toggle>();
    t->graphic = check;
    // Sets a known off state without calling listeners. The graphic must still follow, as the
    // check before the first tap shows.
    t->SetIsOnWithoutNotify(false);
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool v) { seen.push_back(v); });
    EXPECT_FALSE(check->enabled());
    Tap({540, 960});
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(check->enabled());
    Tap({540, 960});  // the check mark is on top, the tap still reaches the toggle
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    t->isOn(false);  // no change, no call
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ToggleGroupTest, ExclusiveGroupKeepsExactlyOneOn) {
    Build(false);
    Frames(1);  // the group's start turns the first toggle on
    EXPECT_EQ(OnStates(), (States{true, false, false}));
    // Drops whatever was reported while the group started, so that only the tap's own changes are
    // compared.
    changes.clear();
    Tap(At(2));
    EXPECT_EQ(OnStates(), (States{false, false, true}));
    // The order is part of the check: the old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (Changes{{0, false}, {2, true}}));
    EXPECT_FALSE(checks[0]->enabled());
    EXPECT_TRUE(checks[2]->enabled());
    // a tap on the one that is on changes nothing
    changes.clear();
    Tap(At(2));
    EXPECT_EQ(OnStates(), (States{false, false, true}));
    EXPECT_TRUE(changes.empty());
    // neither does switching it off from code
    toggles[2]->isOn(false);
    // With allowSwitchOff false the group refuses to lose its last active toggle, by tap or by
    // code. Only turning on another one moves the selection.
    EXPECT_EQ(OnStates(), (States{false, false, true}));
    toggles[1]->isOn(true);
    EXPECT_EQ(OnStates(), (States{false, true, false}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);
}

TEST_F(ToggleGroupTest, GroupThatAllowsSwitchOffCanBeEmpty) {
    Build(true);
    Frames(1);
    EXPECT_EQ(OnStates(), (States{false, false, false}));
    Tap(At(1));
    EXPECT_EQ(OnStates(), (States{false, true, false}));
    Tap(At(1));
    EXPECT_EQ(OnStates(), (States{false, false, false}));
    EXPECT_FALSE(group->AnyTogglesOn());
    toggles[0]->isOn(true);
    toggles[2]->isOn(true);
    // Allowing an empty group does not allow two active toggles: switching on the third turns the
    // first one off again.
    EXPECT_EQ(OnStates(), (States{false, false, true}));
    group->SetAllTogglesOff();
    EXPECT_EQ(OnStates(), (States{false, false, false}));
}

TEST_F(ToggleGroupTest, JoiningWhileOnTurnsTheOthersOff) {
    Build(false);
    Frames(1);
    Image* extra = Panel("extra", nullptr, {0.5f, 0}, {100, 100}, {0, 100});
    auto* t = extra->gameObject()->AddComponent<Toggle>();
    t->SetIsOnWithoutNotify(true);
    // The new toggle sits outside the row, so membership comes from this call and not from the
    // hierarchy. It is already on when it joins and takes over from the active member.
    t->group(group);
    // OnStates covers only the three toggles made by Build, so the newcomer is checked separately
    // through the group.
    EXPECT_EQ(OnStates(), (States{false, false, false}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{t}));
    // a destroyed member leaves the group
    DestroyImmediate(extra->gameObject());
    // The object is destroyed at once, so the group must have dropped it without a frame in
    // between.
    EXPECT_EQ(group->toggles().size(), 3u);
}

}  // namespace
}  // namespace uitest
