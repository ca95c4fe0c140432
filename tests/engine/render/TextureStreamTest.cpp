/*
 * Compares JPEG pictures decoded through the texture stream with the same bytes decoded whole, by
 * drawing both and comparing the screens pixel by pixel. The comparison goes through the screen
 * because a streamed texture keeps no pixels to read. Decoding is tried with the shared pool free
 * and with all its workers held up, and both must give the same picture.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/platform/ThreadPool.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/TextureStream.h"
#include "tests/engine/render/ImageFiles.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;
using namespace RenderTestSupport;

std::vector<std::uint8_t> PictureJpeg(int side) {
    std::vector<Color32> pixels = DetailPicture(side, side);
    return ImageCodec::EncodeJpeg(pixels.data(), side, side, 90);
}

class TextureStreamTest : public RenderFixture {
protected:
    // The screen with the texture drawn at each scale: 1 (its first level) and a fifth.
    std::vector<std::vector<Color32>> Drawn(Texture2D* texture) {
        // The 160 pixel picture fills 160 screen pixels at scale 1 and 32 at a fifth, where a
        // smaller level is sampled.
        std::vector<std::vector<Color32>> shots;
        SceneObject* object = MakeSprite(texture, {0, 0, 0})->GetSceneObject();
        for (float scale : {1.0f, 0.2f}) {
            object->GetTransform()->SetLocalScale({scale, scale, 1});
            Texture2D* shot = Capture();
            // The pixels are copied out because the shot is destroyed on the next line.
            shots.emplace_back(shot->GetRawPixels().begin(), shot->GetRawPixels().end());
            Object::DestroyImmediate(shot);
        }
        // Takes the sprite out of the scene, so that the next texture is drawn alone.
        Object::DestroyImmediate(object);
        return shots;
    }
};

// A streamed picture keeps no pixels and draws as the whole decode does, in its first level and in
// a smaller one: whether a worker decoded it or, every worker busy, the caller did.
TEST_F(TextureStreamTest, AStreamedPictureDrawsAsItsWholeDecodeAtEveryScale) {
    MakeCamera();
    std::vector<std::uint8_t> jpeg = PictureJpeg(160);
    std::optional<DecodedImage> whole = ImageCodec::Decode(jpeg);
    ASSERT_TRUE(whole);
    std::vector<std::vector<Color32>> expected = Drawn(Texture2D::FromImage(std::move(*whole)));
    // Guards the test itself: if both scales gave the same screen, the second would prove nothing
    // about the smaller levels.
    ASSERT_NE(expected[0], expected[1]) << "the scales draw apart";

    Texture2D* byWorker = TextureStream::DecodeJpeg(jpeg, "picture");
    ASSERT_NE(byWorker, nullptr);
    EXPECT_FALSE(byWorker->IsReadable());
    EXPECT_TRUE(byWorker->GetRawPixels().empty());
    EXPECT_EQ(byWorker->GetWidth(), 160);
    EXPECT_TRUE(Drawn(byWorker) == expected) << "decoded on a worker";

    ThreadPool& pool = ThreadPool::Shared();
    std::mutex lock;
    std::condition_variable released;
    bool release = false;
    std::atomic<std::size_t> busy{0};
    // One job per worker, each counting itself in and then sleeping until released, so that no
    // worker is left to decode.
    for (std::size_t i = 0; i < pool.GetWorkerCount(); ++i) {
        pool.Enqueue([&] {
            ++busy;
            std::unique_lock hold(lock);
            released.wait(hold, [&] { return release; });
        });
    }
    // Being queued is not enough: until every job has started, a worker could still take the
    // decode and the caller's own path would not be reached.
    ASSERT_TRUE(TestSupport::WaitInRealTime([&] { return busy == pool.GetWorkerCount(); }));
    // Must return while the workers are still blocked; if it waited for one of them, the release
    // below would never come.
    Texture2D* byCaller = TextureStream::DecodeJpeg(jpeg, "picture");
    {
        // Set under the lock, so that a job cannot test the flag, miss the change and then sleep
        // through the notification.
        std::lock_guard hold(lock);
        release = true;
    }
    released.notify_all();
    // The jobs use the mutex, the condition and the flags on this stack by reference, so they must
    // have finished before the test can return, including through the ASSERT below.
    pool.WaitIdle();
    ASSERT_NE(byCaller, nullptr);
    EXPECT_TRUE(Drawn(byCaller) == expected) << "decoded by the caller";
}

TEST_F(TextureStreamTest, BytesThatDoNotDecodeGiveNoTextureAndAreLogged) {
    std::vector<std::uint8_t> jpeg = PictureJpeg(16);
    // Keeps the two bytes that open a JPEG and follows them with filler, so the data starts like a
    // picture but has no header to decode.
    std::vector<std::uint8_t> headerless(jpeg.begin(), jpeg.begin() + 2);
    headerless.insert(headerless.end(), 64, 0x5A);
    TestSupport::LogCapture log;
    EXPECT_EQ(TextureStream::DecodeJpeg(headerless, "noise"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ImageCodec: "));
}

}  // namespace
