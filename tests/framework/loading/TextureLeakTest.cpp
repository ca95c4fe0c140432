#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/persistence/FileUtil.h"
#include "tests/framework/loading/LoadersIdle.h"
#include "tests/framework/loading/PicTextureFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;
using TestSupport::LoadersIdle;
using TestSupport::PicTextureFixture;

class TextureLeakTest : public PicTextureFixture {
protected:
    static constexpr int kPictures = 500;
    static constexpr int kImages = 40;

    // Every variant, with both source types for UI images.
    struct Variant {
        PicTextureType type;
        PicSourceType source;
    };
    static constexpr Variant kVariants[] = {
        {PicTextureType::NoPaint_Low, PicSourceType::Default},
        {PicTextureType::Paint_Low, PicSourceType::Default},
        {PicTextureType::NoPaint_Middle, PicSourceType::Default},
        {PicTextureType::NoPaint_High, PicSourceType::Default},
        {PicTextureType::Paint_High, PicSourceType::Default},
        {PicTextureType::Paint_Ori, PicSourceType::Default},
        {PicTextureType::NetImageIcon, PicSourceType::Default},
        {PicTextureType::NetImageIcon, PicSourceType::ExistNotUpdated},
    };

    // Picture i: a thumbnail on the CDN, its painted images on disk, a UI image on the CDN and
    // (every other one) on disk.
    void Prepare(int i) {
        std::string id = "pic" + std::to_string(i);
        auto shade = static_cast<std::uint8_t>(i % 250);
        AddPicture(id, shade);
        FileUtil::WriteAllBytes(Folder() / ("data/PicTex/" + id + "_PL.png"), Png(shade));
        FileUtil::WriteAllBytes(Folder() / ("data/PicTex/" + id + "_PH.png"), Png(shade));
        source->icons.insert(id);
        Put("icons/" + id + ".png", Png(shade));
        if (i % 2 == 0) {
            FileUtil::WriteAllBytes(Folder() / ("data/NetImageIcon/" + id + ".png"), Png(shade));
        }
    }
};

// Loads 500 pictures through every variant into a few images: each picture into two images as
// two variants and now and then into a third as the first one's, superseding loads, showing,
// clearing and destroying images on the way; then lets everything go: no texture is left behind.
TEST_F(TextureLeakTest, LoadingAndReleasingEveryVariantLeavesNoTexture) {
    TestSupport::LogCapture log;  // the refused variants and aborted loads warn by the hundred
    for (int i = 0; i < kPictures; ++i) {
        Prepare(i);
    }
    std::size_t engineStart = EngineAssetCount();
    std::size_t cacheStart = CachedCount();

    std::vector<Engine::RawImage*> images;
    for (int i = 0; i < kImages; ++i) {
        images.push_back(NewImage("image" + std::to_string(i)));
    }
    std::vector<Answer> answers;
    auto load = [&](Engine::RawImage* image, int picture, int variant) {
        const Variant& chosen = kVariants[static_cast<std::size_t>(variant) % std::size(kVariants)];
        CacheExtension::LoadPicture(image, "pic" + std::to_string(picture), chosen.type,
                                    PicAspectType::Normal, chosen.source, LoadPriority::Normal,
                                    Collect(answers));
    };
    for (int i = 0; i < kPictures; ++i) {
        Engine::RawImage*& first = images[static_cast<std::size_t>(i) % kImages];
        load(first, i, i);
        load(images[static_cast<std::size_t>(i + kImages / 2) % kImages], i, i + 1);
        if (i % 5 == 0) {
            load(images[static_cast<std::size_t>(i + 1) % kImages], i, i);
        }
        if (i % 11 == 0 && !answers.empty() && answers.back().texture) {
            CacheExtension::SetTexture(first, answers.back().texture.Get());
        }
        if (i % 13 == 0) {
            Engine::Object::Destroy(first->GetSceneObject());  // its load may still be answered
            first = NewImage("again" + std::to_string(i));
        }
        if (i % 7 == 0) {
            StepUntil([&] { return LoadersIdle(); });
        }
        Step();
    }
    ASSERT_TRUE(StepUntil([&] { return LoadersIdle(); }));
    EXPECT_GT(answers.size(), 200u);

    for (Engine::RawImage* image : images) {
        CacheExtension::SetTexture(image, nullptr);
        Engine::Object::Destroy(image->GetSceneObject());
    }
    StepSeconds(3.0f);

    EXPECT_EQ(CachedCount(), cacheStart);
    EXPECT_EQ(EngineAssetCount(), engineStart);
}

}  // namespace
