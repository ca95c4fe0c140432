/*
 * Checks four object pools that differ in how a pool is found and in what it changes on an object.
 * ObjPool is keyed by a model object, ObjectPool is a single pool with a growth step and a cap,
 * PoolManager pools components by template path, and ObjPoolManager, with PoolHelper in front,
 * goes by object name. The fixture writes small templates to a temporary folder and makes it the
 * resource root before a test body runs. Cell and Spawnable count their hook calls, which shows
 * when a pool hands out or takes back an object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/CloneContext.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/objpools/IPoolObject.h"
#include "framework/objpools/ObjPool.h"
#include "framework/objpools/ObjPoolManager.h"
#include "framework/objpools/ObjectPool.h"
#include "framework/objpools/ObjectPoolItem.h"
#include "framework/objpools/ObjectPoolOfT.h"
#include "framework/objpools/PoolHelper.h"
#include "framework/objpools/PoolManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;
using Engine::SceneObject;
using Engine::Vector3;

// A pooled cell that counts its hooks and calls the base, as the game's cells do.
class Cell final : public ObjectPoolItem {
public:
    void OnGet() override {
        ++gets;
        ObjectPoolItem::OnGet();
    }
    void OnRelease() override {
        ++releases;
        ObjectPoolItem::OnRelease();
    }
    int gets = 0;
    int releases = 0;
};

// A component for PoolManager, its pool settings read from its template.
class Spawnable final : public Engine::Component, public Game::ObjPool::IPoolObject {
public:
    void OnSpawn() override { ++spawns; }
    void OnUnspawn() override { ++unspawns; }
    int PreInitCountInPool() const override { return preInit; }
    int IncreaseCountInPool() const override { return increase; }
    int MaxCountInPool() const override { return max; }
    SceneObject* AttachedSceneObject() const override { return GetSceneObject(); }
    std::shared_ptr<Game::ObjPool::PoolContext> poolContext() const override { return context; }
    void SetPoolContext(std::shared_ptr<Game::ObjPool::PoolContext> value) override {
        context = std::move(value);
    }

    int preInit = 0;
    int increase = 0;
    int max = 0;
    int spawns = 0;
    int unspawns = 0;
    // The component never fills this itself; the pool sets it through SetPoolContext. It carries
    // the pool's id and the putback function that returns the object.
    std::shared_ptr<Game::ObjPool::PoolContext> context;
};

class PoolsTest : public TestSupport::EngineFixture {
protected:
    static void SetUpTestSuite() {
        // The copy function does nothing, so a cloned Cell starts with its counters at 0 and
        // counts only its own hooks.
        Engine::TemplateRegistry::RegisterComponent<Cell>("PoolTestCell", nullptr,
                                                          [](const Cell&, Cell&, Engine::CloneContext&) {});
        Engine::TemplateRegistry::RegisterComponent<Spawnable>(
            "PoolTestSpawnable", [](Spawnable& s, const nlohmann::json& settings, Engine::TemplateContext&) {
                // A setting missing from the template falls back to 0.
                s.preInit = settings.value("preInit", 0);
                s.increase = settings.value("increase", 0);
                s.max = settings.value("max", 0);
                return true;
            });
    }
    PoolsTest() {
        GetRuntime().GetService<Engine::ResourceStore>().SetRoot(resources.Path().string());
        // The numbers are picked to meet: 2 pre-filled plus a growth of 2 would make 4, which the
        // cap of 3 cuts short. The scale of 2 tells a reset to the template from a reset to 1.
        Write("Pool/Ball.template",
              R"({"name": "Ball", "transform": {"scale": [2, 2, 2]},
                  "components": [{"type": "PoolTestSpawnable", "preInit": 2, "increase": 2, "max": 3}]})");
        // With no components, this template is refused by PoolManager but accepted by
        // ObjPoolManager.
        Write("Pool/Plain.template", R"({"name": "Plain"})");
    }
    // Runs before the base fixture's destructor, so the idle objects are dropped while the fixture
    // is still in place.
    ~PoolsTest() override { ObjPool::Instance()->Clear(); }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::path file = resources.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a pool loads it.
        std::ofstream(file) << text;
    }
    static SceneObject* Model(const std::string& name) {
        SceneObject* model = SceneObject::Create(name);
        // The model is switched off, so a copy that reads as active shows that handing it out
        // turned it on.
        model->SetActive(false);
        return model;
    }

    TestSupport::TempFolder resources;
};

TEST_F(PoolsTest, ObjPoolHandsOutTheSameObjectAgainAfterItsRelease) {
    SceneObject* model = Model("Row");
    SceneObject* first = ObjPool::Instance()->Get(model);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetActiveSelf());
    auto* item = first->GetComponent<ObjectPoolItem>();
    ASSERT_NE(item, nullptr) << "a template without a pool item gets the default one";
    // The item records which model its object was copied from.
    EXPECT_EQ(item->ParentInstanceID(), model->GetInstanceID());

    EXPECT_TRUE(ObjPool::Instance()->Release(first));
    EXPECT_FALSE(first->GetActiveSelf());
    EXPECT_EQ(ObjPool::Instance()->Get(model), first);
    EXPECT_TRUE(first->GetActiveSelf());
    EXPECT_NE(ObjPool::Instance()->Get(model), first) << "none idle: a new copy";
    EXPECT_EQ(ObjPool::Instance()->Get(nullptr), nullptr);
}

TEST_F(PoolsTest, ObjPoolCallsTheHooksOfTheTemplatesOwnPoolItem) {
    SceneObject* model = Model("Tile");
    model->AddComponent<Cell>();
    SceneObject* copy = ObjPool::Instance()->Get(model);
    auto* cell = copy->GetComponent<Cell>();
    ASSERT_NE(cell, nullptr);
    // Looking up the base type finds the derived Cell, so a template may bring its own subclass in
    // place of the default item.
    EXPECT_EQ(copy->GetComponent<ObjectPoolItem>(), cell) << "no second pool item";
    ObjPool::Instance()->Release(copy);
    ObjPool::Instance()->Get(model);
    // Get, Release, Get makes two gets and one release. Both gets land on this cell because the
    // released copy was the only idle one.
    EXPECT_EQ(cell->gets, 2);
    EXPECT_EQ(cell->releases, 1);
}

TEST_F(PoolsTest, ObjPoolRefusesObjectsWithoutAPoolItemAndKeepsPoolsAfterClear) {
    SceneObject* stranger = SceneObject::Create("stranger");
    EXPECT_FALSE(ObjPool::Instance()->Release(stranger));
    // A refused release must leave the object as it was, still active.
    EXPECT_TRUE(stranger->GetActiveSelf());
    EXPECT_FALSE(ObjPool::Instance()->Release(nullptr));

    SceneObject* model = Model("Row");
    // Held as a Ref because it tests false once its object is destroyed; a raw pointer could not
    // be checked after Clear().
    Engine::Ref<SceneObject> copy = ObjPool::Instance()->Get(model);
    ObjPool::Instance()->Release(copy.Get());
    ObjPool::Instance()->Clear();
    // The step comes before the check so that destruction put off until a frame passes has taken
    // place.
    Step();
    EXPECT_FALSE(copy) << "idle objects are destroyed";
    // Clear() empties the pool but keeps its entry for the model, so the Get below can still make
    // a new copy.
    EXPECT_TRUE(ObjPool::Instance()->Exist(model));
    EXPECT_FALSE(ObjPool::Instance()->Exist(nullptr));
    EXPECT_NE(ObjPool::Instance()->Get(model), nullptr);
}

TEST_F(PoolsTest, ObjectPoolGrowsInStepsUpToItsCap) {
    SceneObject* idle = SceneObject::Create("idle");
    struct Case {
        int increase;
        int max;
        int preInit;
        std::vector<std::size_t> countsAfterPops;  // Count() after each Pop, 0 for a null Pop
        int nulls;
    };
    // In the first case Alloc makes 2 and a growth of 0 adds none, so the third Pop is null. In
    // the second the pool starts empty: the first Pop grows it to 2, the second takes the other
    // object, the third adds only 1 to stay within 3, and the fourth is null. Count() therefore
    // includes objects that are out.
    for (const Case& c : {Case{0, 0, 2, {2, 2}, 1}, Case{2, 3, 0, {2, 2, 3}, 1}}) {
        Game::ObjPool::Core::ObjectPool pool(Model("Box"), c.increase, idle->GetTransform(), c.max);
        pool.Alloc(c.preInit);
        for (std::size_t expected : c.countsAfterPops) {
            SceneObject* popped = pool.Pop();
            ASSERT_NE(popped, nullptr);
            EXPECT_TRUE(popped->GetActiveSelf());
            EXPECT_EQ(popped->GetParent(), idle) << "a popped object stays under the idle transform";
            EXPECT_EQ(pool.Count(), expected);
        }
        for (int i = 0; i < c.nulls; ++i) {
            EXPECT_EQ(pool.Pop(), nullptr);
        }
    }
}

TEST_F(PoolsTest, ObjectPoolTakesBackOnlyItsOwnObjectsAndChangesOnlyTheirParent) {
    SceneObject* idle = SceneObject::Create("idle");
    // Growth is 1 and the cap argument 0, which does not stop the pool from growing: it holds two
    // objects by the time b is popped.
    Game::ObjPool::Core::ObjectPool pool(Model("Box"), 1, idle->GetTransform(), 0);
    SceneObject* box = pool.Pop();
    box->SetParent(SceneObject::Create("board"), false);
    box->GetTransform()->SetLocalPosition(Vector3(5, 6, 7));
    EXPECT_FALSE(pool.Push(SceneObject::Create("stranger")));
    EXPECT_FALSE(pool.Push(nullptr));
    ASSERT_TRUE(pool.Push(box));
    EXPECT_FALSE(pool.Push(box)) << "already back";
    EXPECT_EQ(box->GetParent(), idle);
    EXPECT_FALSE(box->GetActiveSelf());
    // Push resets the parent and the active flag but leaves the local position, so a caller has to
    // reset that itself. PoolManager differs here.
    EXPECT_EQ(box->GetTransform()->GetLocalPosition(), Vector3(5, 6, 7));

    std::vector<SceneObject*> seen;
    // The only idle object is box, so a is box again, and b comes from growing the pool by one.
    SceneObject* a = pool.Pop();
    SceneObject* b = pool.Pop();
    // The callback sees each object that is still out, starting with the one popped last.
    pool.PushAll([&seen](SceneObject* object) { seen.push_back(object); });
    EXPECT_EQ(seen, (std::vector<SceneObject*>{b, a})) << "last first";
    pool.Clear(true);
    EXPECT_EQ(pool.Count(), 0u);
}

TEST_F(PoolsTest, PoolManagerPoolsComponentsAndResetsTheirTransforms) {
    auto* manager = Game::ObjPool::PoolManager::Instance();
    manager->PreInitPool("Pool/Ball");
    int id = Game::ObjPool::PoolManager::GeneratePoolId("Pool/Ball");
    ASSERT_NE(manager->GetPool(id), nullptr);
    EXPECT_EQ(manager->GetPool(id)->Count(), 2u) << "pre-filled as the template's component says";

    Game::ObjPool::IPoolObject* ball = manager->TakeOut("Pool/Ball");
    ASSERT_NE(ball, nullptr);
    auto* spawnable = dynamic_cast<Spawnable*>(ball);
    EXPECT_EQ(spawnable->spawns, 1);
    EXPECT_TRUE(ball->AttachedSceneObject()->GetActiveSelf());
    ASSERT_TRUE(ball->poolContext());
    EXPECT_EQ(ball->poolContext()->poolId, id);

    Engine::Transform* transform = ball->AttachedSceneObject()->GetTransform();
    // Moved away from the template's values so that the reset on putback can be seen.
    transform->SetLocalPosition(Vector3(1, 2, 3));
    transform->SetLocalScale(Vector3(9, 9, 9));
    transform->SetLocalEulerAngles(Vector3(0, 45, 0));
    ASSERT_TRUE(ball->poolContext()->putback(ball));
    EXPECT_EQ(spawnable->unspawns, 1);
    EXPECT_FALSE(ball->AttachedSceneObject()->GetActiveSelf());
    EXPECT_EQ(transform->GetLocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(transform->GetLocalScale(), Vector3(2, 2, 2)) << "the template's scale";
    // The function is there only while the object is out, so code that keeps the context must test
    // putback before calling it.
    EXPECT_FALSE(ball->poolContext()->putback) << "cleared while in the pool";
    EXPECT_FALSE(manager->PutBack(ball)) << "already back";

    // Cap 3, growth 2: a third ball is made, a fourth is not.
    EXPECT_NE(manager->TakeOut("Pool/Ball"), nullptr);
    EXPECT_NE(manager->TakeOut("Pool/Ball"), nullptr);
    // The two calls before used up the idle pair, so this one has to grow the pool.
    EXPECT_NE(manager->TakeOut("Pool/Ball"), nullptr);
    EXPECT_EQ(manager->TakeOut("Pool/Ball"), nullptr);
}

TEST_F(PoolsTest, PoolManagerNeedsATemplateWithAPoolComponent) {
    auto* manager = Game::ObjPool::PoolManager::Instance();
    TestSupport::LogCapture log;
    // This template exists but has no pool component, while "Pool/None" below has no file at all.
    // Both give null and an Info entry, each with its own message.
    EXPECT_EQ(manager->TakeOut("Pool/Plain"), nullptr);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Info,
                     "PoolManager : CreateNewPool() : IPoolObject script is null! prefabPath = Pool/Plain"));
    EXPECT_EQ(manager->TakeOut("Pool/None"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "prefab is null! prefabPath = Pool/None"));
}

TEST_F(PoolsTest, ObjPoolManagerPoolsByTemplateName) {
    // Has to come before Pop and Instance(), which bring the manager into being. The next check
    // uses InstanceNotAutoCreate() because Instance() would create what it is looking for.
    EXPECT_FALSE(Game::ObjPool::PoolHelper::Push(SceneObject::Create("x")))
        << "no manager yet: nothing is made";
    EXPECT_EQ(Game::ObjPool::ObjPoolManager::InstanceNotAutoCreate(), nullptr);

    SceneObject* plain = Game::ObjPool::PoolHelper::Pop("Pool/Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetName(), "Plain(Clone)");
    auto* manager = Game::ObjPool::ObjPoolManager::Instance();
    EXPECT_TRUE(manager->GetSceneObject()->GetHideInHierarchy());
    ASSERT_NE(SceneObject::Find("[ObjPools]"), nullptr);
    EXPECT_NE(SceneObject::Find("[ObjPools]/pool_Plain"), nullptr);
    EXPECT_TRUE(Game::ObjPool::PoolHelper::Push(plain));
    // The name matches an existing pool, so the refusal shows that a name alone is not enough.
    // "Unknown" below has no pool to match.
    EXPECT_FALSE(manager->PutBack(SceneObject::Create("Plain(Clone)"))) << "not handed out by the pool";
    EXPECT_FALSE(manager->PutBack(SceneObject::Create("Unknown")));

    SceneObject* model = Model("Card");
    // A model made in code needs no template file; its object name, "Card", becomes the pool's
    // key.
    Game::ObjPool::PoolHelper::PreLoad(model, 2);
    ASSERT_NE(manager->GetPool("Card"), nullptr);
    EXPECT_EQ(manager->GetPool("Card")->Count(), 2u);
    manager->PreInitPool(model, 5);
    EXPECT_EQ(manager->GetPool("Card")->Count(), 2u) << "an existing pool is not filled further";
    manager->Clear();
    // Here Clear() removes the pools themselves, unlike ObjPool::Clear(), after which Exist() is
    // still true.
    EXPECT_EQ(manager->GetPool("Card"), nullptr);
}

}  // namespace
