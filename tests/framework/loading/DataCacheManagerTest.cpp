/*
 * Checks the life of cached textures under a virtual clock. An entry is found by id, texture type
 * and aspect together; its last release starts a delay that depends on the type, and a tick every
 * 0.5 s destroys entries whose delay has passed. An entry replaced under the same key moves to a
 * removed list and is destroyed from there once nobody holds it. The tests watch textures through
 * a Ref, which turns false when the texture is destroyed, and compare game times with bounds that
 * allow for the tick and a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "framework/loading/DataCacheManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace KavoFramWork;

// One frame of the virtual clock, and a little: the routines wait whole frames.
constexpr float kFrame = 1.0f / 60.0f + 1e-3f;

class DataCacheManagerTest : public TestSupport::EngineFixture {
protected:
    DataCacheManagerTest() {
        cache = DataCacheManager::Instance();
        Step();
    }

    static Engine::Texture2D* NewTexture() { return Engine::Texture2D::Create(4, 4); }
    // Each call makes a new texture and asks for replacement, so a second Put under the same key
    // pushes the first entry out.
    DataCacheManager::Entry Put(const std::string& id, PicTextureType type = PicTextureType::NoPaint_Low) {
        return cache->CacheTexture(id, type, PicAspectType::Normal, NewTexture(), true);
    }
    // Steps frames until the entry has left the cache (or the limit); the game time it left at.
    float StepUntilGone(const std::string& id, PicTextureType type, float limitSeconds) {
        // Also returns when the limit is reached, with the entry still cached. Callers choose a
        // limit above their upper bound, so that a timeout fails that bound.
        float end = Engine::Time::GetTime() + limitSeconds;
        while (cache->GetTextureCache(id, type, PicAspectType::Normal) && Engine::Time::GetTime() < end) {
            Step();
        }
        return Engine::Time::GetTime();
    }

    DataCacheManager* cache = nullptr;
};

TEST_F(DataCacheManagerTest, EntriesAreFoundByTheirWholeKeyOnly) {
    auto entry = Put("p1");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->referenceCount(), 0) << "caching takes no reference";
    EXPECT_EQ(cache->GetTextureCache("p1"), entry);
    // Same id and aspect but another type: a different key.
    EXPECT_EQ(cache->GetTextureCache("p1", PicTextureType::Paint_Low, PicAspectType::Normal), nullptr);
    EXPECT_EQ(cache->GetTextureCache("P1"), nullptr) << "ids compare ordinally";
    EXPECT_EQ(cache->GetTextureCache(""), nullptr);
    EXPECT_EQ(cache->CacheTexture("", PicTextureType::NoPaint_Low, PicAspectType::Normal, NewTexture(), true),
              nullptr);
    EXPECT_EQ(cache->CacheTexture("p2", PicTextureType::NoPaint_Low, PicAspectType::Normal, nullptr, true),
              nullptr);
}

// Each variant leaves the cache at the first 0.5 s tick after its delay since the last release.
TEST_F(DataCacheManagerTest, ReleasedEntriesAreDestroyedAtTheFirstTickAfterTheirDelay) {
    // The delay is the least time an entry of that type stays after its last release.
    struct Case {
        PicTextureType type;
        float delay;
    };
    for (Case c : {Case{PicTextureType::NoPaint_Low, 1.5f}, Case{PicTextureType::Paint_Low, 1.5f},
                   Case{PicTextureType::NetImageIcon, 1.5f}, Case{PicTextureType::NoPaint_Middle, 1.0f},
                   Case{PicTextureType::NoPaint_High, 0.5f}, Case{PicTextureType::Paint_High, 0.5f}}) {
        SCOPED_TRACE(ToString(c.type));
        auto entry = Put("delay", c.type);
        // The shared entry outlives its place in the cache, so only the Ref can show that the
        // texture itself was destroyed.
        Engine::Ref<Engine::Texture2D> texture = entry->GetTexture();
        entry->Retain();
        Step(7);
        float releasedAt = Engine::Time::GetTime();
        entry->Release();
        float goneAt = StepUntilGone("delay", c.type, 5.0f);
        EXPECT_GT(goneAt - releasedAt, c.delay);
        // For a delay of 1.5 s the entry goes between 1.5 s and about 2.02 s: delay, up to one
        // tick of 0.5 s, and a frame.
        EXPECT_LE(goneAt - releasedAt, c.delay + 0.5f + kFrame);
        EXPECT_EQ(entry->GetTexture(), nullptr);
        Step();  // the texture's deferred destruction
        EXPECT_FALSE(texture) << "the texture goes with its entry";
    }
}

TEST_F(DataCacheManagerTest, ARetainBeforeTheTickKeepsTheEntryAndTheTimerStartsAnewAtTheNextRelease) {
    auto entry = Put("p1");
    entry->Retain();
    entry->Release();
    Step(60);  // 1 s
    entry->Retain();
    // 2 s more, well past the 1.5 s delay of the first release, which the Retain has cancelled.
    Step(120);
    EXPECT_EQ(cache->GetTextureCache("p1"), entry);
    EXPECT_NE(entry->GetTexture(), nullptr);
    float releasedAt = Engine::Time::GetTime();
    entry->Release();
    EXPECT_GT(StepUntilGone("p1", PicTextureType::NoPaint_Low, 5.0f) - releasedAt, 1.5f);
}

TEST_F(DataCacheManagerTest, ReleasingAgainAtZeroDoesNotRestartTheTimerAndNeverGoesBelowZero) {
    auto entry = Put("p1");
    entry->Retain();
    float releasedAt = Engine::Time::GetTime();
    entry->Release();
    Step(60);
    // Comes 1 s after the first release. If it restarted the timer, the entry would stay until at
    // least 2.5 s and break the bound of about 2.02 s below.
    entry->Release();
    EXPECT_EQ(entry->referenceCount(), 0);
    EXPECT_LE(StepUntilGone("p1", PicTextureType::NoPaint_Low, 5.0f) - releasedAt, 2.0f + kFrame);
}

TEST_F(DataCacheManagerTest, AnEntryCachedButNeverReleasedStays) {
    auto entry = Put("p1");
    // 10 s, far beyond the longest delay. A count of zero is not enough: only a release starts the
    // timer.
    Step(600);
    EXPECT_EQ(cache->GetTextureCache("p1"), entry);
}

TEST_F(DataCacheManagerTest, AProtectedEntryWaitsForItsProtectionEvenAfterItsDelay) {
    auto entry = Put("bg");
    entry->Retain();
    entry->Release();
    float protectedAt = Engine::Time::GetTime();
    // The protection of 10 s outlasts the 1.5 s delay, so the entry goes at the first tick after
    // the protection ends.
    entry->SetProtectedTime(10.0f);
    float goneAt = StepUntilGone("bg", PicTextureType::NoPaint_Low, 15.0f);
    EXPECT_GE(goneAt - protectedAt, 10.0f);
    EXPECT_LE(goneAt - protectedAt, 10.5f + kFrame);
}

TEST_F(DataCacheManagerTest, WithoutReplaceTheHeldEntryStaysAndTheNewTextureIsDestroyed) {
    auto entry = Put("p1");
    Engine::Ref<Engine::Texture2D> other = NewTexture();
    // The last argument is false, so the held entry wins and the cache disposes of the texture it
    // was handed.
    EXPECT_EQ(cache->CacheTexture("p1", PicTextureType::NoPaint_Low, PicAspectType::Normal, other, false),
              entry);
    EXPECT_NE(entry->GetTexture(), other.Get());
    Step();
    EXPECT_FALSE(other) << "a texture decoded for a key already held is not leaked";
    // Replacing an entry with its own texture must change nothing, or the cache would destroy the
    // texture it is about to keep.
    EXPECT_EQ(cache->CacheTexture("p1", PicTextureType::NoPaint_Low, PicAspectType::Normal,
                                  entry->GetTexture(), true),
              entry)
        << "the same texture again gives the same entry";
}

TEST_F(DataCacheManagerTest, AReplacedEntryLivesWhileHeldAndIsDestroyedSoonAfterItsLastRelease) {
    auto old = Put("p1");
    old->Retain();
    Engine::Ref<Engine::Texture2D> oldTexture = old->GetTexture();
    auto fresh = Put("p1");
    EXPECT_NE(fresh, old);
    EXPECT_EQ(cache->GetTextureCache("p1"), fresh) << "the old entry leaves the cache at once";
    ASSERT_EQ(cache->GetRemovedTexCacheList().size(), 1u);
    // 3 s, longer than the delays of these types. The reference holds the texture although the
    // entry can no longer be found in the cache.
    Step(180);
    EXPECT_TRUE(oldTexture) << "held: its texture stays";
    float releasedAt = Engine::Time::GetTime();
    old->Release();
    // The time limit ends the loop if the texture is never destroyed, so the test fails instead of
    // hanging.
    while (oldTexture && Engine::Time::GetTime() - releasedAt < 2.0f) {
        Step();
    }
    EXPECT_FALSE(oldTexture);
    // About 0.64 s, well short of the 1.5 s delay: a replaced entry does not wait for the delay of
    // its type.
    EXPECT_LE(Engine::Time::GetTime() - releasedAt, 0.6f + 2 * kFrame);
    EXPECT_TRUE(cache->GetRemovedTexCacheList().empty());
    EXPECT_NE(fresh->GetTexture(), nullptr);
}

TEST_F(DataCacheManagerTest, ReplacedEntriesAreDestroyedOnePerFrame) {
    std::vector<Engine::Ref<Engine::Texture2D>> textures;
    for (int i = 0; i < 3; ++i) {
        textures.emplace_back(Put("p1")->GetTexture());
    }
    // The loop replaced two entries and this call replaces the third, so three wait in the list
    // while the fourth stays cached.
    Put("p1");
    ASSERT_EQ(cache->GetRemovedTexCacheList().size(), 3u);
    auto alive = [&] {
        int count = 0;
        for (const auto& texture : textures) {
            count += texture ? 1 : 0;
        }
        return count;
    };
    // Waits for the first to go. Exactly one more must then go in each following frame.
    while (alive() == 3) {
        Step();
    }
    EXPECT_EQ(alive(), 2);
    Step();
    EXPECT_EQ(alive(), 1);
    Step();
    EXPECT_EQ(alive(), 0);
}

// Sets up five states: released and protected, held, cached but never released, replaced while
// held, and replaced with no holder. Only the first and the last may be destroyed.
TEST_F(DataCacheManagerTest, ReleaseAllUnusedDestroysWaitingAndUnheldReplacedEntriesOnly) {
    auto waiting = Put("waiting");
    waiting->Retain();
    waiting->Release();
    waiting->SetProtectedTime(10.0f);
    auto held = Put("held");
    held->Retain();
    auto neverReleased = Put("cached");
    auto replacedHeld = Put("replaced");
    replacedHeld->Retain();
    auto replacedFree = Put("replaced2");
    Put("replaced");
    Put("replaced2");
    Engine::Ref<Engine::Texture2D> waitingTexture = waiting->GetTexture();

    cache->ReleaseAllUnusedTextures();

    // No frame is stepped before this check, so the texture must be gone when the call returns,
    // unlike the deferred destruction after a tick.
    EXPECT_FALSE(waitingTexture) << "destroyed at once, protection or not";
    EXPECT_EQ(cache->GetTextureCache("waiting"), nullptr);
    EXPECT_EQ(cache->GetTextureCache("held"), held);
    // This entry has no references either, but it was never released, so it does not count as
    // unused.
    EXPECT_EQ(cache->GetTextureCache("cached"), neverReleased);
    EXPECT_EQ(replacedFree->GetTexture(), nullptr);
    EXPECT_NE(replacedHeld->GetTexture(), nullptr);
    // The held one stays listed, so that it can still be destroyed after its last release.
    ASSERT_EQ(cache->GetRemovedTexCacheList().size(), 1u);
    EXPECT_EQ(cache->GetRemovedTexCacheList()[0], replacedHeld);
}

}  // namespace
