/*
 * Checks the order in which the engine calls the hooks of behaviours while objects are created,
 * switched on and off, and destroyed, often from inside another hook. Tracer appends each hook to
 * the global g_Trace; a test makes tracers, steps frames and compares what Take returns with the
 * exact expected list. Other small behaviours act during their own teardown or throw, to show that
 * the scene and the remaining objects come through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Behaviour;
using Engine::Ref;
using Engine::SceneObject;
using Trace = std::vector<std::string>;

Trace g_Trace;

// Records every hook as "object:Hook"; an optional action runs inside Update.
class Tracer : public Behaviour {
public:
    // Lets a test change the scene in the middle of the frame's walk; it runs after "Update" has
    // been recorded.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        Record("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    void Record(const std::string& hook) { g_Trace.push_back(GetName() + ":" + hook); }
};

class HookOrderTest : public TestSupport::EngineFixture {
protected:
    HookOrderTest() { g_Trace.clear(); }
    // Empties the trace as it returns it, so each comparison sees only the hooks since the
    // previous call.
    Trace Take() { return std::exchange(g_Trace, {}); }
    // The active state is set before the component is added, so a tracer made with active = false
    // records nothing until its object is switched on.
    Tracer* Make(const std::string& name, SceneObject* parent = nullptr, bool active = true) {
        SceneObject* object = SceneObject::Create(name, parent);
        object->SetActive(active);
        return object->AddComponent<Tracer>();
    }
};

TEST_F(HookOrderTest, TreeWithLateActivationAndDestroyInUpdate) {
    Tracer* root = Make("root");
    Tracer* a = Make("A", root->GetSceneObject());
    Tracer* b = Make("B", root->GetSceneObject(), false);
    EXPECT_EQ(Take(), (Trace{"root:Awake", "root:OnEnable", "A:Awake", "A:OnEnable"}));

    Step();
    EXPECT_EQ(Take(),
              (Trace{"root:Start", "A:Start", "root:Update", "A:Update", "root:LateUpdate", "A:LateUpdate"}));

    b->GetSceneObject()->SetActive(true);  // wakes inside the call, starts next frame
    EXPECT_EQ(Take(), (Trace{"B:Awake", "B:OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Trace{"B:Start", "root:Update", "A:Update", "B:Update", "root:LateUpdate",
                             "A:LateUpdate", "B:LateUpdate"}));

    Ref<Tracer> aRef(a);
    // A is destroyed before its turn in the same frame. It gets neither Update nor LateUpdate, but
    // its teardown hooks wait until the others have finished their LateUpdate.
    root->onUpdate = [&] { Engine::Object::Destroy(a->GetSceneObject()); };
    Step();
    EXPECT_EQ(Take(), (Trace{"root:Update", "B:Update", "root:LateUpdate", "B:LateUpdate", "A:OnDisable",
                             "A:OnDestroy"}));
    EXPECT_EQ(aRef, nullptr);
    EXPECT_EQ(root->GetSceneObject()->GetChildCount(), 1u);
}

TEST_F(HookOrderTest, ObjectsAddedDuringTheWalkStartNextFrame) {
    Tracer* root = Make("root");
    Step();
    Take();
    root->onUpdate = [&] {
        root->onUpdate = nullptr;
        Make("C");
    };
    Step();
    // C wakes at once inside root's Update, but has no Start, Update or LateUpdate in the frame
    // that created it.
    EXPECT_EQ(Take(), (Trace{"root:Update", "C:Awake", "C:OnEnable", "root:LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Trace{"C:Start", "root:Update", "C:Update", "root:LateUpdate", "C:LateUpdate"}));
}

TEST_F(HookOrderTest, DeactivatedDuringTheWalkIsSkipped) {
    Tracer* first = Make("first");
    Tracer* second = Make("second");
    Step();
    Take();
    // OnDisable runs inside the SetActive call, thus between the Update of first and the
    // LateUpdate that follows.
    first->onUpdate = [&] { second->GetSceneObject()->SetActive(false); };
    Step();
    EXPECT_EQ(Take(), (Trace{"first:Update", "second:OnDisable", "first:LateUpdate"}));
}

TEST_F(HookOrderTest, DisabledBehaviourGetsNoUpdateAndInactiveParentHidesChildren) {
    Tracer* parent = Make("parent");
    Tracer* child = Make("child", parent->GetSceneObject());
    Step();
    Take();
    child->SetEnabled(false);
    EXPECT_EQ(Take(), (Trace{"child:OnDisable"}));
    Step();
    EXPECT_EQ(Take(), (Trace{"parent:Update", "parent:LateUpdate"}));
    child->SetEnabled(true);
    parent->GetSceneObject()->SetActive(false);
    // The child is enabled while its parent is still active, so it gets OnEnable. Switching off
    // the parent then disables both, parent first, though the child's own active flag stays true.
    EXPECT_EQ(Take(), (Trace{"child:OnEnable", "parent:OnDisable", "child:OnDisable"}));
    EXPECT_FALSE(child->GetSceneObject()->GetActiveInHierarchy());
    EXPECT_TRUE(child->GetSceneObject()->GetActiveSelf());
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(HookOrderTest, ComponentAddedToInactiveObjectWakesAtFirstActivation) {
    SceneObject* object = SceneObject::Create("late");
    object->SetActive(false);
    Tracer* tracer = object->AddComponent<Tracer>();
    EXPECT_FALSE(tracer->HasAwoken());
    Step();
    EXPECT_TRUE(Take().empty());
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    // Three changes of state give a single Awake but an OnEnable for each activation.
    EXPECT_EQ(Take(), (Trace{"late:Awake", "late:OnEnable", "late:OnDisable", "late:OnEnable"}));
}

TEST_F(HookOrderTest, PauseAndQuitReachActiveBehaviours) {
    Make("on");
    Make("off", nullptr, false);
    GetPlatform().InjectPause(true);
    Step();
    GetPlatform().InjectPause(true);  // a repeated pause is not delivered twice
    Step();
    GetPlatform().InjectPause(false);
    Step();
    Trace trace = Take();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "on:Pause"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "on:Resume"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "off:Pause"), 0);
    GetRuntime().Shutdown();
    // The object named "off" never woke, so shutdown calls none of its hooks either.
    EXPECT_EQ(Take(), (Trace{"on:Quit", "on:OnDisable", "on:OnDestroy"}));
}

TEST_F(HookOrderTest, DestroyImmediateAndComponentDestroy) {
    Tracer* whole = Make("whole");
    Tracer* part = Make("part");
    // Watches the object itself, to show that destroying only its component leaves it in place.
    Ref<SceneObject> partObject(part->GetSceneObject());
    Take();
    Engine::Object::DestroyImmediate(whole->GetSceneObject());
    EXPECT_EQ(Take(), (Trace{"whole:OnDisable", "whole:OnDestroy"}));
    Ref<Tracer> partRef(part);
    Engine::Object::Destroy(part);
    EXPECT_NE(partRef, nullptr);  // deferred to the end of the frame
    Step();
    EXPECT_EQ(partRef, nullptr);
    ASSERT_NE(partObject, nullptr);
    EXPECT_EQ(partObject->GetComponent<Tracer>(), nullptr);
    EXPECT_EQ(Take(), (Trace{"part:OnDisable", "part:OnDestroy"}));
}

// Keeps its object across scenes from its destructor, while the object is being freed.
class KeepsOnTeardown : public Behaviour {
public:
    // Asks for the move when the object is already being freed. The test below expects the kept
    // scene to stay empty and the active scene to hold just the sibling.
    ~KeepsOnTeardown() override {
        Engine::Runtime::Current().GetSceneManager().KeepAcrossScenes(GetSceneObject());
    }
};

TEST_F(HookOrderTest, AnObjectMovedWhileItIsFreedLeavesTheScenesWhole) {
    Ref<SceneObject> sibling(SceneObject::Create("sibling"));
    SceneObject* doomed = SceneObject::Create("doomed");
    doomed->AddComponent<KeepsOnTeardown>();
    Engine::Object::DestroyImmediate(doomed);
    EXPECT_NE(sibling, nullptr);
    EXPECT_EQ(GetRuntime().GetSceneManager().GetActiveScene().GetRootCount(), 1u);
    EXPECT_EQ(GetRuntime().GetSceneManager().GetKeptScene().GetRootCount(), 0u);
}

// Runs an action in its OnDestroy and counts how often that hook ran.
class DestroysOnDestroy : public Behaviour {
public:
    std::function<void()> action;
    // Must be set before the hook can run, since OnDestroy uses it without a check. The counter
    // belongs to the test and has to outlive the component.
    int* destroyed = nullptr;

protected:
    void OnDestroy() override {
        ++*destroyed;
        // The parent's hook has no action and only counts.
        if (action) {
            action();
        }
    }
};

// A teardown hook that destroys its own object, or an ancestor of it, at once: each object is
// freed once and every OnDestroy runs once.
TEST_F(HookOrderTest, OnDestroyThatDestroysItsObjectOrParentAtOnceEndsCleanly) {
    struct Case {
        const char* name;
        bool destroyComponentOnly;
        bool destroyParent;
    };
    for (Case c : {Case{"object destroys its parent", false, true},
                   Case{"component destroys its object", true, false}}) {
        SCOPED_TRACE(c.name);
        int parentHooks = 0;
        int childHooks = 0;
        SceneObject* parent = SceneObject::Create("parent");
        parent->AddComponent<DestroysOnDestroy>()->destroyed = &parentHooks;
        SceneObject* child = SceneObject::Create("child");
        child->SetParent(parent);
        auto* hook = child->AddComponent<DestroysOnDestroy>();
        hook->destroyed = &childHooks;
        Ref<SceneObject> parentRef(parent);
        Ref<SceneObject> childRef(child);
        // Goes through the handles and not the raw pointers, because a handle turns null once its
        // object is freed.
        hook->action = [&] {
            Engine::Object::DestroyImmediate(c.destroyParent ? parentRef.Get() : childRef.Get());
        };
        Step();
        // Destroying the component makes its hook destroy the child object, while the parent
        // survives and is removed by hand. In the other case destroying the child takes the parent
        // along, whose hook must have run exactly once.
        if (c.destroyComponentOnly) {
            Engine::Object::DestroyImmediate(hook);
            EXPECT_EQ(childRef, nullptr);
            EXPECT_NE(parentRef, nullptr);
            Engine::Object::DestroyImmediate(parent);
        } else {
            Engine::Object::DestroyImmediate(child);
            EXPECT_EQ(parentRef, nullptr);
            EXPECT_EQ(parentHooks, 1);
        }
        EXPECT_EQ(childRef, nullptr);
        EXPECT_EQ(childHooks, 1);
        // One more frame shows that nothing still queued refers to the freed objects.
        Step();
    }
}

class Failing : public Behaviour {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(HookOrderTest, AFailingHookIsLoggedAndOthersRun) {
    TestSupport::LogCapture log;
    // Created before "good", so its exception comes first in the walk and must not keep the later
    // object from its Update and LateUpdate.
    SceneObject::Create("bad")->AddComponent<Failing>();
    Make("good");
    Take();
    Step();
    // The message joins the name of the hook with the text of the exception.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Update failed: boom"));
    EXPECT_EQ(Take(), (Trace{"good:Start", "good:Update", "good:LateUpdate"}));
}

}  // namespace
