#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/FindObjects.h"
#include "engine/core/SceneObject.h"
#include "framework/core/kernel/IocHelper.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/kernel/Singleton.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using KavoFramWork::SingletonTestAccess;

class CountingManager final : public KavoFramWork::Singleton<CountingManager> {
public:
    static inline std::atomic<int> initCount{0};
    CountingManager* seenInsideInit = nullptr;

protected:
    void OnInit() override {
        ++initCount;
        seenInsideInit = Instance();
    }

private:
    friend class KavoFramWork::Singleton<CountingManager>;
    CountingManager() = default;
};

class SceneManagerStub final : public KavoFramWork::SceneSingleton<SceneManagerStub> {
public:
    static inline int initCount = 0;

protected:
    void OnInit() override { ++initCount; }
};

class PlainSingletonTest : public ::testing::Test {
protected:
    PlainSingletonTest() {
        SingletonTestAccess::Reset<CountingManager>();
        CountingManager::initCount = 0;
    }
    ~PlainSingletonTest() override { SingletonTestAccess::Reset<CountingManager>(); }
};

TEST_F(PlainSingletonTest, MadeOnFirstUseAndInitialisedOnce) {
    EXPECT_EQ(CountingManager::InstanceNotAutoCreate(), nullptr);
    EXPECT_EQ(CountingManager::initCount, 0);

    CountingManager* first = CountingManager::Instance();
    first->Init();
    first->Init();
    EXPECT_EQ(CountingManager::Instance(), first);
    EXPECT_EQ(CountingManager::InstanceNotAutoCreate(), first);
    EXPECT_EQ(CountingManager::initCount, 1);
    // Inside its own OnInit the instance is already registered.
    EXPECT_EQ(first->seenInsideInit, first);
}

TEST_F(PlainSingletonTest, ConcurrentFirstCallsGetOneInstance) {
    std::vector<std::thread> threads;
    std::vector<CountingManager*> seen(8, nullptr);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = CountingManager::Instance(); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (CountingManager* instance : seen) {
        EXPECT_EQ(instance, seen.front());
    }
    EXPECT_EQ(CountingManager::initCount, 1);
}

class SceneSingletonTest : public TestSupport::EngineFixture {
protected:
    SceneSingletonTest() { SceneManagerStub::initCount = 0; }
};

TEST_F(SceneSingletonTest, MadeUnderItsBracketedNameAndKeptAcrossScenes) {
    EXPECT_EQ(SceneManagerStub::InstanceNotAutoCreate(), nullptr);
    SceneManagerStub* instance = SceneManagerStub::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetSceneObject()->GetName(), "[SceneManagerStub]");
    EXPECT_EQ(instance->GetSceneObject()->GetScene(), &GetRuntime().GetSceneManager().GetKeptScene());
    EXPECT_EQ(SceneManagerStub::Instance(), instance);
    instance->Init();
    EXPECT_EQ(SceneManagerStub::initCount, 1);
}

TEST_F(SceneSingletonTest, InactiveComponentIsFoundAndInitialisedNotRecreated) {
    Engine::SceneObject* object = Engine::SceneObject::Create("placed");
    object->SetActive(false);
    SceneManagerStub* placed = object->AddComponent<SceneManagerStub>();
    EXPECT_EQ(SceneManagerStub::initCount, 0);

    EXPECT_EQ(SceneManagerStub::Instance(), placed);
    EXPECT_EQ(SceneManagerStub::initCount, 1);
    EXPECT_EQ(Engine::FindObjectsOfType<SceneManagerStub>(true).size(), 1u);
    // Waking later does not initialise it again.
    object->SetActive(true);
    EXPECT_EQ(SceneManagerStub::initCount, 1);
}

TEST_F(SceneSingletonTest, SecondComponentWakesWithoutInitialising) {
    SceneManagerStub* first = Engine::SceneObject::Create("first")->AddComponent<SceneManagerStub>();
    Engine::SceneObject::Create("second")->AddComponent<SceneManagerStub>();
    EXPECT_EQ(SceneManagerStub::initCount, 1);
    EXPECT_EQ(SceneManagerStub::Instance(), first);
}

TEST_F(SceneSingletonTest, DestroyedInstanceIsRecreatedAndInitialisedAgain) {
    SceneManagerStub* first = SceneManagerStub::Instance();
    Engine::Object::DestroyImmediate(first->GetSceneObject());
    EXPECT_EQ(SceneManagerStub::InstanceNotAutoCreate(), nullptr);

    SceneManagerStub* second = SceneManagerStub::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetSceneObject()->GetName(), "[SceneManagerStub]");
    EXPECT_EQ(SceneManagerStub::initCount, 2);
}

struct IService {
    virtual ~IService() = default;
    virtual int Value() const = 0;
};
struct ServiceOne final : IService {
    int Value() const override { return 1; }
};
struct ServiceTwo final : IService {
    int Value() const override { return 2; }
};
struct INeverRegistered {
    virtual ~INeverRegistered() = default;
};

TEST(IocTest, OneLazyInstancePerInterfaceAndTheFirstRegistrationKept) {
    TestSupport::LogCapture capture;
    SingletonTestAccess::Reset<KavoFramWork::IocCtrl>();
    KavoFramWork::IocHelper::SetModule<IService, ServiceOne>();
    KavoFramWork::IocHelper::SetModule<IService, ServiceTwo>();
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "already registered"));

    std::shared_ptr<IService> first = KavoFramWork::IocHelper::GetModule<IService>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Value(), 1);
    EXPECT_EQ(KavoFramWork::IocHelper::GetModule<IService>(), first);

    EXPECT_EQ(KavoFramWork::IocHelper::GetModule<INeverRegistered>(), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "not registered"));
    SingletonTestAccess::Reset<KavoFramWork::IocCtrl>();
}

}  // namespace
