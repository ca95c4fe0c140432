#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Engine;

class Marker : public Behaviour {};

class SceneManagerTest : public TestSupport::EngineFixture {
protected:
    SceneManagerTest() {
        Scenes().RegisterScene("First",
                               [](Scene&) { SceneObject::Create("first-object")->AddComponent<Marker>(); });
        Scenes().RegisterScene("Second", [](Scene&) { SceneObject::Create("second-object"); });
    }
    SceneManager& Scenes() { return GetRuntime().GetSceneManager(); }
};

TEST_F(SceneManagerTest, AsyncLoadReplacesSceneObjectsButKeepsKeptOnes) {
    ASSERT_TRUE(Scenes().LoadScene("First"));  // asked before the run: there in the first frame
    Step();
    Ref<SceneObject> first(SceneObject::Find("first-object"));
    ASSERT_NE(first, nullptr);
    SceneObject* kept = SceneObject::Create("kept");
    SceneObject* keptChild = SceneObject::Create("child", kept);
    Scenes().KeepAcrossScenes(keptChild);  // keeps the root it belongs to

    std::shared_ptr<AsyncOperation> load = Scenes().LoadSceneAsync("Second");
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->IsDone());
    EXPECT_NE(first, nullptr);
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->GetProgress(), 1.0f);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(Scenes().GetActiveScene().GetName(), "Second");
    EXPECT_NE(SceneObject::Find("second-object"), nullptr);
    EXPECT_EQ(SceneObject::Find("kept"), kept);
    EXPECT_EQ(SceneObject::Find("kept/child"), keptChild);
}

TEST_F(SceneManagerTest, UnknownSceneAndReplacedRequest) {
    EXPECT_EQ(Scenes().LoadSceneAsync("Missing"), nullptr);
    auto earlier = Scenes().LoadSceneAsync("First");
    auto later = Scenes().LoadSceneAsync("Second");
    Step();
    EXPECT_TRUE(earlier->IsDone());
    EXPECT_TRUE(later->IsDone());
    EXPECT_EQ(Scenes().GetActiveScene().GetName(), "Second");
    EXPECT_EQ(SceneObject::Find("first-object"), nullptr);
}

TEST_F(SceneManagerTest, RoutineAwaitsASceneLoad) {
    Scenes().LoadScene("First");
    Step();
    SceneObject* host = SceneObject::Create("host");
    Scenes().KeepAcrossScenes(host);
    bool loaded = false;
    auto routine = [&]() -> Routine {
        co_await Scenes().LoadSceneAsync("Second");
        loaded = SceneObject::Find("second-object") != nullptr;
    };
    host->AddComponent<Marker>()->StartRoutine(routine());
    Step(2);
    EXPECT_TRUE(loaded);
}

TEST_F(SceneManagerTest, LoadFromARoutineOfTheSceneTakesEffectAtTheNextFrame) {
    ASSERT_TRUE(Scenes().LoadScene("First"));
    Step();
    Ref<Marker> host(FindObjectOfType<Marker>());
    ASSERT_NE(host, nullptr);
    std::vector<std::string> steps;
    auto loadNext = [&]() -> Routine {
        EXPECT_TRUE(Scenes().LoadScene("Second"));
        steps.push_back(SceneObject::Find("first-object") != nullptr ? "old scene stays" : "old scene gone");
        co_await NextFrame{};
        steps.push_back("resumed in the new scene");
    };
    host->StartRoutine(loadNext());
    EXPECT_EQ(Scenes().GetActiveScene().GetName(), "First");
    Step();
    EXPECT_EQ(host, nullptr);
    EXPECT_EQ(Scenes().GetActiveScene().GetName(), "Second");
    EXPECT_NE(SceneObject::Find("second-object"), nullptr);
    EXPECT_EQ(steps, (std::vector<std::string>{"old scene stays"}));
    EXPECT_EQ(GetRuntime().GetRoutines().GetRunningCount(), 0u);
    EXPECT_FALSE(Scenes().LoadScene("Missing"));
}

TEST_F(SceneManagerTest, FindObjectOfTypeSeesInactiveObjectsWhenAsked) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* hidden = SceneObject::Create("hidden", parent);
    Marker* marker = hidden->AddComponent<Marker>();
    parent->SetActive(false);
    EXPECT_EQ(SceneObject::Find("hidden"), nullptr);
    EXPECT_EQ(parent->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(parent->GetComponentInChildren<Marker>(true), marker);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Marker>(true), marker);
}

}  // namespace
