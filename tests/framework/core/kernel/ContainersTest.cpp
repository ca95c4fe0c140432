#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/kernel/CBaseState.h"
#include "framework/core/kernel/CustomQueue.h"
#include "framework/core/kernel/MaxHeap.h"
#include "framework/core/kernel/MyLoopQueue.h"
#include "framework/core/pools/ClassPool_Dictionary.h"
#include "framework/core/pools/ClassPool_List.h"
#include "framework/core/pools/HashSetPool.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(CustomQueueTest, QueueInsertAndFindByPredicate) {
    KavoFramWork::CustomQueue<std::shared_ptr<int>> queue;
    EXPECT_EQ(queue.Dequeue(), nullptr);
    queue.Enqueue(std::make_shared<int>(2));
    queue.InsertToFirst(std::make_shared<int>(1));
    queue.Insert(2, std::make_shared<int>(4));
    queue.Insert(2, std::make_shared<int>(3));
    auto isEven = [](const std::shared_ptr<int>& v) { return *v % 2 == 0; };
    auto isSeven = [](const std::shared_ptr<int>& v) { return *v == 7; };
    EXPECT_EQ(*queue.Find(isEven), 2);
    EXPECT_FALSE(queue.Exist(isSeven));
    EXPECT_EQ(queue.FindAndRemove(isSeven), nullptr);
    EXPECT_EQ(queue.Count(), 4u);
    EXPECT_EQ(*queue.FindAndRemove(isEven), 2);
    EXPECT_EQ(*queue.Peek(), 1);
    std::vector<int> order;
    while (queue.Count() > 0) {
        order.push_back(*queue.Dequeue());
    }
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));
}

int Ascending(const int& a, const int& b) {
    return a < b ? -1 : (a == b ? 0 : 1);
}

TEST(MaxHeapTest, PopsInRankOrderAndGrowsByHalf) {
    KavoFramWork::MaxHeap<int> heap(Ascending);
    for (int value : {5, 1, 9, 3}) {
        heap.Push(value);
    }
    std::vector<int> popped;
    for (int i = 0; i < 5; ++i) {
        popped.push_back(heap.Pop());
    }
    EXPECT_EQ(popped, (std::vector<int>{9, 5, 3, 1, 0}));

    KavoFramWork::MaxHeap<int> small(0, Ascending);
    EXPECT_EQ(small.Capacity(), 2);
    small.Push(1);
    EXPECT_EQ(small.Capacity(), 2);
    small.Push(2);
    EXPECT_EQ(small.Capacity(), 3);
    small.Push(3);
    EXPECT_EQ(small.Capacity(), 4);
    EXPECT_EQ(small.Pop(), 3);
    small.Clear();
    EXPECT_EQ(small.Size(), 0);
}

TEST(MaxHeapTest, ManyValuesComeOutSorted) {
    KavoFramWork::MaxHeap<int> heap(Ascending);
    std::vector<int> values{7, 3, 9, 1, 8, 2, 6, 4, 5, 0, 9, 3};
    for (int value : values) {
        heap.Push(value);
    }
    std::vector<int> popped;
    while (heap.Size() > 0) {
        popped.push_back(heap.Pop());
    }
    std::sort(values.rbegin(), values.rend());
    EXPECT_EQ(popped, values);
}

std::vector<int> Contents(const KavoFramWork::MyLoopQueue<int>& queue) {
    std::vector<int> out;
    queue.Show([&](const int& v) { out.push_back(v); });
    return out;
}

TEST(MyLoopQueueTest, GrowsWhenFullAndKeepsOrderAcrossTheWrap) {
    KavoFramWork::MyLoopQueue<int> queue(4);
    EXPECT_EQ(queue.Pop(), 0);
    for (int v : {1, 2, 3}) {
        queue.push(v);
    }
    EXPECT_EQ(queue.Capacity(), 4);
    queue.push(4);
    EXPECT_EQ(queue.Capacity(), 6);
    EXPECT_EQ(Contents(queue), (std::vector<int>{1, 2, 3, 4}));

    // Wrap the head and tail past the end of the array.
    EXPECT_EQ(queue.Pop(), 1);
    EXPECT_EQ(queue.Pop(), 2);
    for (int v : {5, 6, 7}) {
        queue.push(v);
    }
    EXPECT_EQ(queue.Capacity(), 6);
    EXPECT_EQ(queue.Size(), 5);
    EXPECT_EQ(Contents(queue), (std::vector<int>{3, 4, 5, 6, 7}));
    queue.push(8);
    EXPECT_EQ(queue.Capacity(), 9);
    EXPECT_EQ(Contents(queue), (std::vector<int>{3, 4, 5, 6, 7, 8}));
}

class RecordingState final : public KavoFramWork::CBaseState<int> {
public:
    std::vector<std::pair<int, CStateStep>> calls;

protected:
    void OnStateChange(const int& state, CStateStep step) override { calls.emplace_back(state, step); }
};

TEST(CBaseStateTest, EntersTheDefaultOnceAndQuitsBeforeEntering) {
    using Step = RecordingState::CStateStep;
    RecordingState fresh;
    fresh.ChangeState(0);
    fresh.ChangeState(0);
    EXPECT_EQ(fresh.calls, (std::vector<std::pair<int, Step>>{{0, Step::Enter}}));

    RecordingState other;
    other.ChangeState(3);
    other.ChangeState(3);
    EXPECT_EQ(other.calls, (std::vector<std::pair<int, Step>>{{0, Step::Quit}, {3, Step::Enter}}));
    EXPECT_EQ(other.CurrentState(), 3);
}

TEST(ClassPoolTest, ContainersComeBackEmptyAndPoolsArePerType) {
    auto list = KavoFramWork::ClassPool_List<int>::Pop();
    EXPECT_TRUE(list->empty());
    list->assign({1, 2, 3});
    KavoFramWork::ClassPool_List<int>::Push(list);
    auto again = KavoFramWork::ClassPool_List<int>::Pop();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    EXPECT_NE(static_cast<void*>(KavoFramWork::ClassPool_List<float>::Pop().get()),
              static_cast<void*>(again.get()));

    auto dictionary = KavoFramWork::ClassPool_Dictionary<std::string, int>::Pop();
    (*dictionary)["a"] = 1;
    KavoFramWork::ClassPool_Dictionary<std::string, int>::Release(dictionary);
    EXPECT_TRUE(dictionary->empty());
    using Pool = KavoFramWork::ClassPool_Dictionary<std::string, int>;
    EXPECT_EQ(Pool::Pop(), dictionary);
}

TEST(ClassPoolTest, OnlyAPushOfTheTopObjectIsRefused) {
    TestSupport::LogCapture capture;
    Game::CSObjectPool<std::vector<int>> pool(nullptr, nullptr);
    auto a = pool.Pop();
    auto b = pool.Pop();
    pool.Push(a);
    pool.Push(a);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "already in the pool"));
    EXPECT_EQ(pool.IdleCount(), 1u);
    pool.Push(b);
    pool.Push(a);
    pool.Push(nullptr);
    EXPECT_EQ(pool.IdleCount(), 3u);

    auto set = Game::HashSetPool<std::string>::Pop();
    set->insert("x");
    Game::HashSetPool<std::string>::Push(set);
    EXPECT_TRUE(set->empty());
}

}  // namespace
