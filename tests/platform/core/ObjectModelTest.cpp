/*
 * Exercises the object tree, the component hooks, the lookups, destruction and templates on a live
 * engine. The tests build objects, step whole frames where work is put off until then, and compare
 * the tree or the lines that probes wrote to a log. A probe reports only after a test has given it
 * the log, so the moment of wiring decides which hooks show up. Since destroyed objects leave raw
 * pointers dangling, tests that look at an object after its end do so through a Ref.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "support/EngineFixture.h"

using namespace platform;
using testsupport::HookLog;
using testsupport::Probe;

namespace {
class ObjectModel : public testsupport::EngineTest {
  protected:
    HookLog log;  // outlives the engine, whose teardown still reports to it
};

// Collects the names by child index, so one comparison checks both which children there are and
// their order. No children give an empty list.
std::vector<std::string> ChildNames(Transform* t) {
    std::vector<std::string> names;
    for (int i = 0; i < t->childCount(); ++i)
        names.push_back(t->GetChild(i)->gameObject()->name());
    return names;
}
}  // namespace

TEST_F(ObjectModel, ChildrenKeepSiblingOrderAndMove) {
    GameObject* root = GameObject::Create("root");
    for (const char* n : {"a", "b", "c", "d"})
        GameObject::Create(n, root->transform());
    EXPECT_EQ(ChildNames(root->transform()), (std::vector<std::string>{"a", "b", "c", "d"}));

    // The index is the place in the resulting list: d leaves index 3 for 1, and b and c each move
    // back by one.
    root->transform()->Find("d")->SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(root->transform()), (std::vector<std::string>{"a", "d", "b", "c"}));
    root->transform()->Find("a")->SetAsLastSibling();
    EXPECT_EQ(ChildNames(root->transform()), (std::vector<std::string>{"d", "b", "c", "a"}));
    root->transform()->Find("c")->SetSiblingIndex(99);  // clamps to the end
    EXPECT_EQ(ChildNames(root->transform()), (std::vector<std::string>{"d", "b", "a", "c"}));
    EXPECT_EQ(root->transform()->Find("b")->GetSiblingIndex(), 1);

    GameObject* other = GameObject::Create("other");
    // The move takes b out of the old parent's list, closing the gap there, and adds it to the new
    // one.
    root->transform()->Find("b")->SetParent(other->transform());
    EXPECT_EQ(ChildNames(root->transform()), (std::vector<std::string>{"d", "a", "c"}));
    EXPECT_EQ(ChildNames(other->transform()), (std::vector<std::string>{"b"}));
    // A path names the objects from the root down, split by slashes; a leading slash is accepted
    // as well.
    EXPECT_EQ(GameObject::Find("root/a"), root->transform()->Find("a")->gameObject());
    EXPECT_EQ(GameObject::Find("/other/b")->name(), "b");

    // A parent cannot move under its own child.
    root->transform()->SetParent(root->transform()->Find("a"));
    EXPECT_EQ(root->transform()->parent(), nullptr);
}

TEST_F(ObjectModel, WorldPlacementFollowsParents) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->position({10, 0, 0});
    parent->transform()->rotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->localScale({2, 2, 2});
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->localPosition({0, 0, 1});

    // Local +Z of a parent turned 90° about Y points along world +X, scaled by 2.
    EXPECT_EQ(child->transform()->position(), Vector3(12, 0, 0));
    // Directions take the rotation only: the length stays 1 although the parent scales by 2.
    EXPECT_EQ(child->transform()->forward(), Vector3(1, 0, 0));
    // A turn about Y leaves +Y alone, so the point is scaled to (0, 2, 0) and then shifted by the
    // parent's position to (10, 2, 0).
    EXPECT_EQ(parent->transform()->TransformPoint({0, 1, 0}), Vector3(10, 2, 0));
    // The same steps undone in reverse: less the position gives (2, 0, 0), turned back (0, 0, 2),
    // divided by the scale (0, 0, 1).
    EXPECT_EQ(parent->transform()->InverseTransformPoint({12, 0, 0}), Vector3(0, 0, 1));
    EXPECT_EQ(parent->transform()->TransformDirection({0, 0, 1}), Vector3(1, 0, 0));
    EXPECT_EQ(parent->transform()->InverseTransformDirection({1, 0, 0}), Vector3(0, 0, 1));

    // Moving the parent moves the cached world position of the child.
    parent->transform()->position({0, 5, 0});
    // The child's offset from the parent is still (2, 0, 0), so it lands at (0 + 2, 5, 0).
    EXPECT_EQ(child->transform()->position(), Vector3(2, 5, 0));

    // Re-parenting keeps the world placement unless asked otherwise.
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(child->transform()->position(), Vector3(2, 5, 0));
    // The factor 2 came from the parent; without one, the child's own scale has to take it over to
    // keep its size in the world.
    EXPECT_EQ(child->transform()->localScale(), Vector3(2, 2, 2));
    // With false the local values stay as they are, so the old world position (2, 5, 0) now counts
    // from the parent.
    child->transform()->SetParent(parent->transform(), false);
    EXPECT_EQ(child->transform()->localPosition(), Vector3(2, 5, 0));

    // The setter has to turn the world position into a local one through the parent's rotation and
    // scale; reading it back checks that both ways agree.
    child->transform()->position({1, 2, 3});
    EXPECT_EQ(child->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(ObjectModel, HooksRunInOrder) {
    GameObject* go = GameObject::Create("go");
    Probe* p = go->AddComponent<Probe>();
    p->log = &log;  // Awake and OnEnable ran inside AddComponent, before the log was wired
    Frames(2);
    // Start waits for the first frame and runs once, so the second frame adds only Update and
    // LateUpdate.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"probe:Start", "probe:Update", "probe:LateUpdate",
                                        "probe:Update", "probe:LateUpdate"}));
    log.Clear();
    // Disabling the component and deactivating its object both give OnDisable, and undoing either
    // gives OnEnable. The two frames stepped in between must add no line, as the probe is off
    // during each.
    p->enabled(false);
    Frames(1);
    p->enabled(true);
    go->SetActive(false);
    Frames(1);
    go->SetActive(true);
    // Destroy waits for the end of the frame, so the object gets one more Update and LateUpdate
    // before OnDisable and OnDestroy.
    Destroy(go);
    Frames(1);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"probe:OnDisable", "probe:OnEnable", "probe:OnDisable",
                                        "probe:OnEnable", "probe:Update", "probe:LateUpdate",
                                        "probe:OnDisable", "probe:OnDestroy"}));
}

TEST_F(ObjectModel, InactiveObjectsWakeWhenActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The child's own flag is on, but it counts as inactive because its parent is.
    GameObject* child = GameObject::Create("child", parent->transform());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    Probe* p = child->AddComponent<Probe>();
    // Under an inactive parent AddComponent holds back Awake and OnEnable, so here, unlike on an
    // active object, the log is wired in time to see them.
    p->log = &log;
    Frames(1);
    EXPECT_TRUE(log.lines.empty());
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    Frames(1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"probe:Awake", "probe:OnEnable", "probe:Start",
                                                   "probe:Update", "probe:LateUpdate"}));
}

TEST_F(ObjectModel, FindsByNameTagAndType) {
    GameObject* a = GameObject::Create("Camera");
    a->tag("MainCamera");
    // Two objects share the name and the tag, and each has a probe. Only this one stays active, so
    // a count of 1 or 2 below tells whether a lookup included the inactive one.
    GameObject* b = GameObject::Create("Voxel", a->transform());
    b->tag("Voxel");
    b->AddComponent<Probe>();
    GameObject* c = GameObject::Create("Voxel");
    c->tag("Voxel");
    Probe* hidden = c->AddComponent<Probe>();
    c->SetActive(false);

    EXPECT_EQ(GameObject::Find("Camera"), a);
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Voxel").size(),
              1u);  // inactive ones are not found
    EXPECT_EQ(GameObject::FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Probe>(true).size(), 2u);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), b->GetComponent<Probe>());
    EXPECT_EQ(a->GetComponentInChildren<Probe>(), b->GetComponent<Probe>());
    // The search upwards begins at the object itself, so its own probe is the answer.
    EXPECT_EQ(b->GetComponentInParent<Probe>(), b->GetComponent<Probe>());
    // The object asked is itself inactive, and without the flag even its own component is passed
    // over.
    EXPECT_EQ(c->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(c->GetComponentInChildren<Probe>(true), hidden);
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);
}

namespace {
// A component whose component part comes after another base, so it does not start the object.
struct Sized {
    virtual ~Sized() = default;
    int size = 7;
};
// The Component part lies behind the Sized part, so a Box pointer and its Component pointer hold
// different addresses. A lookup that reused the address without adjusting it would return a wrong
// pointer.
class Box : public Sized, public Component {};
class Lid : public Box {};
}  // namespace

// The answers of the type lookups are kept per class: each object still gets its own part, at
// the right place, and a class that is not the one asked for stays out.
TEST_F(ObjectModel, ComponentsAreFoundByTheirBasesAtTheRightPlace) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("thing");
        go->AddComponent<Probe>();
        // Each lid gets its own number, so a pointer to the wrong place or to another object's lid
        // shows up as a wrong size.
        go->AddComponent<Lid>()->size = i;
        objects.push_back(go);
    }
    for (int round = 0; round < 2; ++round) {  // the second round reads the kept answers
        for (int i = 0; i < 3; ++i) {
            GameObject* go = objects[i];
            Lid* lid = go->GetComponent<Lid>();
            ASSERT_NE(lid, nullptr);
            EXPECT_EQ(lid->size, i);
            // A Lid is found when its base Box is asked for, and it must be the same object.
            EXPECT_EQ(go->GetComponent<Box>(), lid);
            EXPECT_EQ(go->GetComponents<Component>().size(), 3u);  // the transform too
            EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
        }
        // Sized is no component class itself; objects are found by any base their components have,
        // here in the order they were created.
        std::vector<Sized*> sized = GameObject::FindObjectsOfType<Sized>();
        ASSERT_EQ(sized.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(sized[i], static_cast<Sized*>(objects[i]->GetComponent<Lid>()));
    }
    GameObject* bare = GameObject::Create("bare");
    Box* box = bare->AddComponent<Box>();
    // The relation holds one way only: a Box is not a Lid, even though lids were found as boxes
    // just before.
    EXPECT_EQ(bare->GetComponent<Lid>(), nullptr);
    EXPECT_EQ(bare->GetComponent<Box>(), box);
    EXPECT_EQ(bare->GetComponent<Probe>(), nullptr);
    // A kept answer about the class must not bring back a component that is gone.
    DestroyImmediate(box);
    EXPECT_EQ(bare->GetComponent<Box>(), nullptr);
}

TEST_F(ObjectModel, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("go");
    GameObject* child = GameObject::Create("child", go->transform());
    Probe* probe = child->AddComponent<Probe>();
    // A Ref turns false and equals nullptr once its object is destroyed. After the frame the raw
    // pointers may no longer be followed, so the checks read the Refs.
    Ref<GameObject> goRef = go;
    Ref<Probe> probeRef = probe;

    Destroy(go);
    EXPECT_TRUE(goRef);  // still there until the frame ends
    EXPECT_EQ(GameObject::Find("child"), child);
    Frames(1);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(probeRef);  // children and their components go too
    EXPECT_EQ(goRef, nullptr);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(ObjectModel, DelayedAndImmediateDestroy) {
    Ref<GameObject> later = GameObject::Create("later");
    Destroy(later.Get(), 0.5f);
    Frames(29);  // 29/60 s < 0.5 s
    EXPECT_TRUE(later);
    // 31 frames make about 0.517 s. Two frames at once step past frame 30, where the time equals
    // the delay and rounding would decide.
    Frames(2);
    EXPECT_FALSE(later);

    GameObject* holder = GameObject::Create("holder");
    Ref<Probe> probe = holder->AddComponent<Probe>();
    // Destroying a component takes it off at once and leaves its object standing, which the next
    // lookup relies on.
    DestroyImmediate(probe.Get());
    EXPECT_FALSE(probe);
    EXPECT_EQ(holder->GetComponent<Probe>(), nullptr);
    Ref<GameObject> now = GameObject::Create("now");
    DestroyImmediate(now.Get());
    EXPECT_FALSE(now);
    Frames(1);  // the registry copes with the gaps
}

TEST_F(ObjectModel, DestroyingInsideUpdateIsSafe) {
    // Destroys another object in the middle of the update loop. The Ref turns false afterwards, so
    // the later frames do nothing.
    struct Killer : Component {
        Ref<GameObject> victim;
        void Update() override {
            if (victim)
                DestroyImmediate(victim.Get());
        }
    };
    GameObject* victim = GameObject::Create("victim");
    Probe* p = victim->AddComponent<Probe>();
    p->log = &log;
    GameObject::Create("killer")->AddComponent<Killer>()->victim = victim;
    Frames(3);
    // The victim's probe was added before the killer and so updates first: one line in frame one,
    // then none. If the loop still reached it after its end, there would be more.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "probe:Update"), 1);
}

// The frame loops pass by components whose Update and LateUpdate are the default ones, and keep
// the order components came in, also for those added by an Update.
TEST_F(ObjectModel, UpdatesRunInTheOrderComponentsCameAlsoForThoseAddedOnTheWay) {
    // Adds two probes in its first Update only; the counter keeps later frames from adding more.
    struct Spawner : Component {
        HookLog* log = nullptr;
        int frames = 0;
        void Update() override {
            if (frames++ != 0)
                return;
            for (const char* id : {"b", "c"}) {
                auto* p = gameObject()->AddComponent<Probe>();
                p->log = log;
                p->id = id;
            }
        }
    };
    GameObject* go = GameObject::Create("go");
    auto* a = go->AddComponent<Probe>();
    a->id = "a";
    go->AddComponent<Component>();  // default Update: passed by from its first frame on
    go->AddComponent<Spawner>()->log = &log;
    auto* d = go->AddComponent<Probe>();
    d->id = "d";
    a->log = d->log = &log;
    // The spawning happens in this frame. Its lines are cleared, so the check below sees the first
    // full frame of the new probes.
    Frames(1);
    log.Clear();
    Frames(1);
    // Both new Starts run before any Update of the frame. b and c then follow d, because d was
    // added before the spawner ever ran.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "b:Start", "c:Start", "a:Update", "d:Update", "b:Update", "c:Update",
                             "a:LateUpdate", "d:LateUpdate", "b:LateUpdate", "c:LateUpdate"}));
    // d sits between a and the spawned probes; taking it out must leave the others in order.
    DestroyImmediate(d);
    log.Clear();
    Frames(1);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"a:Update", "b:Update", "c:Update", "a:LateUpdate",
                                        "b:LateUpdate", "c:LateUpdate"}));
}

TEST_F(ObjectModel, TemplatesBuildFreshCopiesBeforeWaking) {
    // Awake copies the label as it stands at that moment, so the copy shows whether the builder
    // had finished by then.
    struct Named : Component {
        std::string label;
        std::string seenInAwake;
        void Awake() override { seenInAwake = label; }
    };
    Template coin{"Coin", [](GameObject& go) {
                      go.transform()->localPosition({0, 1, 0});
                      go.AddComponent<Named>()->label = "wired";
                  }};
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->position({5, 0, 0});
    Template copy = coin;  // templates are plain values
    // The builder's local position (0, 1, 0) is kept under the parent at (5, 0, 0), which gives
    // (5, 1, 0).
    GameObject* a = Instantiate(copy, parent->transform());
    // A given position replaces the one the builder set, so nothing of (0, 1, 0) is left.
    GameObject* b = Instantiate(coin, Vector3(0, 0, 9), Quaternion::identity());
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Coin");
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_EQ(a->transform()->position(), Vector3(5, 1, 0));
    EXPECT_EQ(b->transform()->position(), Vector3(0, 0, 9));
    EXPECT_EQ(a->GetComponent<Named>()->seenInAwake,
              "wired");  // fields set by the builder are seen in Awake
    // A template without a builder gives null, not an empty object.
    EXPECT_EQ(Instantiate(Template{"empty", nullptr}), nullptr);
}
