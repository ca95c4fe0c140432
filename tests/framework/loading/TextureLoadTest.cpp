/*
 * Drives the picture loader from a view's request to its callback, using the fixture's local CDN,
 * MD5 tables and data folder. A request is answered from the memory cache inside the call, or on a
 * later frame from a file or a download, and the image's TextureLoadAgent then holds a reference
 * to the cache entry. The tests count answers, CDN requests and references to show what is shared,
 * superseded, refused or released. StepUntil waits on the real network without moving game time,
 * while Step and StepSeconds move it, which timeouts and delayed releases depend on.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/core/persistence/FileUtil.h"
#include "framework/loading/DataCacheHelper.h"
#include "framework/loading/ITextureSizeAdaptor.h"
#include "framework/loading/TextureLoadAgent.h"
#include "framework/loading/TextureLoadAgentManager.h"
#include "tests/framework/loading/PicTextureFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;
using TestSupport::PicTextureFixture;

class TextureLoadTest : public PicTextureFixture {
protected:
    // Loads a thumbnail from the CDN into a new image and waits for the file to be written.
    Engine::RawImage* Downloaded(const std::string& id, std::vector<Answer>& answers) {
        // Expects an empty answers list, because the wait below takes any entry in it as this
        // load's answer. Afterwards the image's agent holds one reference, on which later counts
        // build.
        AddPicture(id);
        Engine::RawImage* image = NewImage(id);
        Load(image, id, answers);
        // EXPECT, because the fatal ASSERT macros can only be used in functions returning void. A
        // caller goes on even if the wait failed.
        EXPECT_TRUE(StepUntil([&] { return !answers.empty() && FileUtil::Exists(ThumbPath(id)); }));
        return image;
    }
    static TextureLoadAgent* AgentOf(Engine::RawImage* image) {
        // Gives the agent that loading attached to the image; callers use it unchecked, so the
        // image must have been through a load first.
        return image->GetComponent<TextureLoadAgent>();
    }
    static const std::shared_ptr<ITextureCache>& Held(Engine::RawImage* image) {
        return AgentOf(image)->GetCurTextureCache();
    }
    int RefCount(const std::string& id) const {
        auto entry = cache->GetTextureCache(id);
        // -1 means that the cache has no entry, 0 that an entry is still there with nobody holding
        // it. Tests of delayed release rely on the difference.
        return entry ? entry->referenceCount() : -1;
    }
};

TEST_F(TextureLoadTest, AMissIsDownloadedCachedRecordedAndWrittenToItsFile) {
    std::vector<Answer> answers;
    Bytes bytes = AddPicture("p1");
    Engine::RawImage* image = NewImage();
    Load(image, "p1", answers);
    EXPECT_TRUE(answers.empty()) << "a download answers on a later frame";
    // The answer and the file are waited for together, since the view may be answered before the
    // file is written.
    ASSERT_TRUE(StepUntil([&] { return !answers.empty() && FileUtil::Exists(ThumbPath("p1")); }));

    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].info.loadResultType, LoadResultType::Success);
    EXPECT_EQ(answers[0].info.picTexType, PicTextureType::NoPaint_Low);
    ASSERT_TRUE(answers[0].texture);
    EXPECT_EQ(answers[0].texture->GetName(), "p1");
    EXPECT_EQ(answers[0].texture->GetWidth(), 8);
    EXPECT_EQ(image->GetTexture(), nullptr) << "the view sets the texture itself";
    EXPECT_EQ(RefCount("p1"), 1) << "the agent holds one reference";
    // The file holds the downloaded bytes as they came, not a new encoding of the texture.
    EXPECT_EQ(*FileUtil::ReadAllBytes(ThumbPath("p1")), bytes);
    // The net table's value is copied to the local table. Equal entries are what lets a later load
    // use the file.
    EXPECT_EQ(source->localThumbMD5["p1"], source->netThumbMD5["p1"]);
    EXPECT_EQ(Requests("thumbs/p1.png"), 1);
}

TEST_F(TextureLoadTest, AMemoryHitAnswersInsideTheCall) {
    std::vector<Answer> first;
    Downloaded("p1", first);
    std::vector<Answer> second;
    Engine::RawImage* other = NewImage("other");
    // No frame is stepped between this call and the checks, so the answer has to come from inside
    // it.
    Load(other, "p1", second);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].info.loadResultType, LoadResultType::Success);
    EXPECT_EQ(second[0].texture.Get(), first[0].texture.Get()) << "two views share one texture";
    // One reference for each image's agent, although both point at the same texture.
    EXPECT_EQ(RefCount("p1"), 2);
    EXPECT_EQ(Requests("thumbs/p1.png"), 1);
}

TEST_F(TextureLoadTest, AFileHitIsReadThroughTheFileLoaderWithoutADownload) {
    std::vector<Answer> answers;
    AddPicture("p1");
    // Equal entries in both tables mark the file as current, so the loader goes to disk instead of
    // the CDN.
    source->localThumbMD5["p1"] = source->netThumbMD5["p1"];
    std::vector<Engine::Color32> pixels(64, Engine::Color32{1, 2, 3, 255});
    // A JPEG under the ".png" name: the reader goes by the bytes.
    FileUtil::WriteAllBytes(ThumbPath("p1"), Engine::ImageCodec::EncodeJpeg(pixels.data(), 8, 8, 90));
    // The file's bytes do not have the recorded MD5, which belongs to the PNG on the CDN. The load
    // still succeeds, so a cached file is not refused for its digest.
    Load(NewImage(), "p1", answers);
    EXPECT_TRUE(answers.empty()) << "the file is read on a later frame";
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].info.loadResultType, LoadResultType::Success);
    ASSERT_TRUE(answers[0].texture);
    EXPECT_EQ(answers[0].texture->GetName(), "p1");
    EXPECT_EQ(Requests("thumbs/p1.png"), 0);
}

TEST_F(TextureLoadTest, TheMD5TablesDecideBetweenFileAndDownload) {
    // One row sets up the net table, the local record and the file independently, then gives the
    // exact number of CDN requests and the result they should lead to.
    struct Case {
        const char* name;
        bool netLoaded;
        bool localRecord;  // matching the net table
        bool file;
        int downloads;
        LoadResultType result;
    };
    // Once the net table is loaded, a file is used only if it is there and recorded; lacking
    // either costs one download. Before that the file alone decides, and without one the load
    // fails with no request.
    const Case cases[] = {
        {"never downloaded: fetched even when a file exists", true, false, true, 1, LoadResultType::Success},
        {"recorded and present: the file", true, true, true, 0, LoadResultType::Success},
        {"recorded but the file is gone: fetched again", true, true, false, 1, LoadResultType::Success},
        {"before the net table: no record, no download", false, false, false, 0, LoadResultType::Failed},
        {"before the net table: a file is read", false, false, true, 0, LoadResultType::Success},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new id for each row, so that no memory entry, file or request count carries over from
        // the row before.
        std::string id = "case" + std::to_string(index++);
        Bytes bytes = AddPicture(id);
        // Set in every row, because the source is shared by all of them and would keep the last
        // value.
        source->netTableLoaded = c.netLoaded;
        if (c.localRecord) {
            source->localThumbMD5[id] = source->netThumbMD5[id];
        }
        if (c.file) {
            FileUtil::WriteAllBytes(ThumbPath(id), bytes);
        }
        std::vector<Answer> answers;
        Load(NewImage(id), id, answers);
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers[0].info.loadResultType, c.result);
        EXPECT_EQ(Requests("thumbs/" + id + ".png"), c.downloads);
    }
}

// A wrong MD5, a body cut short, a stall, a 404 and an image too large to decode each end in one
// failure for each of two callers; nothing is cached, written or recorded.
TEST_F(TextureLoadTest, EveryBadDownloadEndsInOneFailureWithNoFileAndNoRecord) {
    struct Case {
        const char* id;
        Serve how;
        bool wrongMD5;
        LoadResultType result;
    };
    const Case cases[] = {
        {"wrongmd5", Serve::Whole, true, LoadResultType::Failed},
        {"cutshort", Serve::CutShort, false, LoadResultType::Failed},
        {"gone", Serve::NotFound, false, LoadResultType::Failed},
        {"huge", Serve::Whole, false, LoadResultType::Failed},
        {"stall", Serve::Stall, false, LoadResultType::Failed_NetLoadingTimeout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        AddPicture(c.id, 50, c.how);
        if (c.wrongMD5) {
            // Has the form of an MD5 but not the value of the body, so the download itself
            // completes and is refused afterwards.
            source->netThumbMD5[c.id] = "0123456789abcdef0123456789abcdef";
        }
        // Compared as a std::string because two char pointers would compare addresses. The new
        // file's own MD5 is entered too, so it passes that check and fails only when it is
        // decoded.
        if (c.id == std::string("huge")) {  // 4097 x 1: wider than any image that is decoded
            std::vector<Engine::Color32> row(4097);
            Bytes huge = Engine::ImageCodec::EncodePng(row.data(), 4097, 1);
            Put("thumbs/huge.png", huge);
            source->netThumbMD5["huge"] = *MD5Helper::ComputeMD5FromBytes(huge);
        }
        std::vector<Answer> answers;
        Load(NewImage(c.id), c.id, answers);
        Load(NewImage(c.id), c.id, answers);  // a second caller of the shared download
        // A stall ends by game time, which StepUntil does not move, so frames are stepped here.
        // The bound is 7200 frames, or 120 seconds at 60 frames a second.
        if (c.how == Serve::Stall) {
            // The stall runs out its game-time limits, and those of its retries.
            for (int frame = 0; frame < 60 * 120 && answers.size() < 2; ++frame) {
                Step();
            }
        } else {
            StepUntil([&] { return answers.size() == 2; });
        }
        // A few more frames, so that a surplus answer to either caller would be counted.
        Step(5);
        ASSERT_EQ(answers.size(), 2u) << "one answer for each caller";
        for (const Answer& answer : answers) {
            EXPECT_EQ(answer.info.loadResultType, c.result);
            EXPECT_FALSE(answer.texture);
        }
        // Two callers share each request, so a refused download counts once and is not tried
        // again. Only the stalled one is retried, up to 6 requests in all.
        EXPECT_EQ(Requests(std::string("thumbs/") + c.id + ".png"), c.how == Serve::Stall ? 6 : 1);
        // No cache entry, file or local record may remain; any of them could make a later load
        // take the failed picture for a good one.
        EXPECT_EQ(cache->GetTextureCache(c.id), nullptr);
        EXPECT_FALSE(FileUtil::Exists(ThumbPath(c.id)));
        EXPECT_FALSE(source->localThumbMD5.contains(c.id));
    }
}

// The variants fetched from the CDN are the thumbnail file at its one address: a recovered colour
// image and the high variant are checked against the thumbnail's MD5 entry, and only where the
// table has one.
TEST_F(TextureLoadTest, FetchedVariantsAreCheckedAgainstTheThumbnailEntry) {
    // How the net table's thumbnail entry relates to the served file: its MD5, a different one, or
    // no entry.
    enum class Entry { Right, Wrong, None };
    struct Case {
        const char* id;
        PicTextureType type;
        Entry entry;
        LoadResultType result;
    };
    const Case cases[] = {
        {"low_right", PicTextureType::Paint_Low, Entry::Right, LoadResultType::Success},
        {"low_wrong", PicTextureType::Paint_Low, Entry::Wrong, LoadResultType::Failed},
        {"low_none", PicTextureType::Paint_Low, Entry::None, LoadResultType::Success},
        {"high_right", PicTextureType::NoPaint_High, Entry::Right, LoadResultType::Success},
        {"high_wrong", PicTextureType::NoPaint_High, Entry::Wrong, LoadResultType::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        AddPicture(c.id);
        if (c.entry == Entry::Wrong) {
            source->netThumbMD5[c.id] = "0123456789abcdef0123456789abcdef";
        } else if (c.entry == Entry::None) {
            // AddPicture has entered the MD5, so it is taken out again. With nothing to compare
            // against, the body is accepted.
            source->netThumbMD5.erase(c.id);
        }
        std::vector<Answer> answers;
        CacheExtension::LoadPicture(NewImage(c.id), c.id, c.type, PicAspectType::Normal,
                                    PicSourceType::Default, LoadPriority::Normal, true, Collect(answers));
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers[0].info.loadResultType, c.result);
        EXPECT_EQ(static_cast<bool>(answers[0].texture), c.result == LoadResultType::Success);
        // A wrong entry costs one request too: the check needs the downloaded body, and a mismatch
        // is not fetched again.
        EXPECT_EQ(Requests(std::string("thumbs/") + c.id + ".png"), 1);
    }
}

TEST_F(TextureLoadTest, ADamagedCachedFileIsFetchedAgain) {
    Bytes bytes = AddPicture("p1");
    // The tables call the file current, so the loader tries it first and finds out only when
    // decoding that it is damaged.
    source->localThumbMD5["p1"] = source->netThumbMD5["p1"];
    FileUtil::WriteAllBytes(ThumbPath("p1"), ToBytes("not a picture at all"));
    std::vector<Answer> answers;
    Load(NewImage(), "p1", answers);
    // Waits for the contents, not for the file to exist, because the damaged one is there from the
    // start.
    ASSERT_TRUE(
        StepUntil([&] { return !answers.empty() && FileUtil::ReadAllBytes(ThumbPath("p1")) == bytes; }));
    // The failed read of the file stays inside the loader; the view gets only the final success.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].info.loadResultType, LoadResultType::Success);
    EXPECT_EQ(Requests("thumbs/p1.png"), 1);
}

TEST_F(TextureLoadTest, ASupersedingLoadDropsTheOldOneAndReleasesItsLateAnswer) {
    AddPicture("a", 10);
    AddPicture("b", 20);
    Engine::RawImage* image = NewImage("image");
    Engine::RawImage* neighbour = NewImage("neighbour");
    std::vector<Answer> first;
    std::vector<Answer> second;
    std::vector<Answer> neighbours;
    Load(image, "a", first);
    Load(neighbour, "a", neighbours);  // keeps the shared download of "a" alive
    // The image leaves "a" while the neighbour still waits for it, so that download goes on and
    // its result still arrives for a request nobody wants any more.
    Load(image, "b", second);
    ASSERT_TRUE(StepUntil([&] { return !second.empty() && !neighbours.empty(); }));
    Step(3);
    EXPECT_TRUE(first.empty()) << "the superseded callback is never called";
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].texture->GetName(), "b");
    EXPECT_EQ(Requests("thumbs/a.png"), 1);
    // If the late answer for the image had kept its reference, the count would be 2 and the
    // texture could not be released once the neighbour let go.
    EXPECT_EQ(RefCount("a"), 1) << "the late answer for the image was given back; the neighbour holds one";
    EXPECT_EQ(Held(neighbour)->GetPicNameID(), "a");
    EXPECT_EQ(Held(image)->GetPicNameID(), "b");
}

TEST_F(TextureLoadTest, ARunningDownloadLeftByItsOnlyImageIsAborted) {
    // The server sends half the bytes and then holds the connection, so the download is certain to
    // be running when the image moves on.
    AddPicture("slow", 10, Serve::Stall);
    AddPicture("b", 20);
    Engine::RawImage* image = NewImage();
    std::vector<Answer> first;
    std::vector<Answer> second;
    Load(image, "slow", first);
    // Waits until the server has seen the request, so that a transfer under way is dropped and not
    // one still waiting to start.
    ASSERT_TRUE(StepUntil([&] { return Requests("thumbs/slow.png") == 1; }));
    Load(image, "b", second);
    ASSERT_TRUE(StepUntil([&] { return !second.empty(); }));
    Step(3);
    EXPECT_TRUE(first.empty());
    // Nothing of the dropped picture reaches the cache.
    EXPECT_EQ(cache->GetTextureCache("slow"), nullptr);
    EXPECT_EQ(Requests("thumbs/slow.png"), 1) << "not retried";
}

TEST_F(TextureLoadTest, ASecondLoadOfTheSamePictureWhileItLoadsOnlyTakesTheNewCallback) {
    AddPicture("p1");
    Engine::RawImage* image = NewImage();
    std::vector<Answer> first;
    std::vector<Answer> second;
    Load(image, "p1", first);
    // Same image and same picture: the running load is kept and only its callback is exchanged, so
    // the first view callback is dropped for good.
    Load(image, "p1", second);
    ASSERT_TRUE(StepUntil([&] { return !second.empty(); }));
    Step(3);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second.size(), 1u);
    EXPECT_EQ(Requests("thumbs/p1.png"), 1);
    // Two calls, but one image and so one reference. A count of 2 would leave one that nobody
    // gives back.
    EXPECT_EQ(RefCount("p1"), 1);
}

TEST_F(TextureLoadTest, TwoImagesShareOneDownloadAndEachHoldsItsOwnReference) {
    AddPicture("p1");
    std::vector<Answer> first;
    std::vector<Answer> second;
    Engine::RawImage* a = NewImage("a");
    Engine::RawImage* b = NewImage("b");
    Load(a, "p1", first);
    Load(b, "p1", second);
    ASSERT_TRUE(StepUntil([&] { return !first.empty() && !second.empty(); }));
    EXPECT_EQ(Requests("thumbs/p1.png"), 1);
    EXPECT_EQ(first[0].texture.Get(), second[0].texture.Get());
    EXPECT_EQ(RefCount("p1"), 2);
    // Compares the shared pointers, so both agents hold the same cache entry and not two entries
    // around one texture.
    EXPECT_EQ(Held(a), Held(b));
}

TEST_F(TextureLoadTest, ClearingTheImageReleasesTheTextureWhichGoesAfterItsDelay) {
    std::vector<Answer> answers;
    Engine::RawImage* image = Downloaded("p1", answers);
    // This Ref does not keep the texture alive. It turns false once the texture is destroyed,
    // which is how the release is observed below.
    Engine::Ref<Engine::Texture2D> texture = answers[0].texture;
    CacheExtension::SetTexture(image, texture.Get(), true);
    EXPECT_EQ(image->GetTexture(), texture.Get());
    EXPECT_EQ(RefCount("p1"), 1) << "showing the held texture keeps its reference";

    // Setting null clears the image and gives the agent's reference back at once; the entry itself
    // stays, with a count of 0, until its delay has passed.
    CacheExtension::SetTexture(image, nullptr);
    EXPECT_EQ(RefCount("p1"), 0);
    EXPECT_EQ(image->GetTexture(), nullptr);
    StepSeconds(1.5f);
    EXPECT_TRUE(texture) << "not before its delay";
    // 90 frames have passed and 33 more follow, about 2.05 seconds in all. The release must
    // therefore fall after 1.5 seconds and by 2.05.
    StepSeconds(0.55f);
    EXPECT_FALSE(texture);
    EXPECT_EQ(cache->GetTextureCache("p1"), nullptr);
}

TEST_F(TextureLoadTest, RemovingAllTexturesClearsTheImagesThePredicateAccepts) {
    std::vector<Answer> first;
    std::vector<Answer> second;
    Engine::RawImage* a = Downloaded("a", first);
    Engine::RawImage* b = Downloaded("b", second);
    CacheExtension::SetTexture(a, first[0].texture.Get());
    CacheExtension::SetTexture(b, second[0].texture.Get());
    // The predicate is asked about agents, not images, and goes by the picture each one has. A
    // match loses both the shown texture and the reference.
    TextureLoadAgentManager::Instance()->RemoveAllTextures(
        [](const TextureLoadAgent& agent) { return agent.currentPicNameID() == "a"; });
    EXPECT_EQ(a->GetTexture(), nullptr);
    EXPECT_EQ(RefCount("a"), 0);
    EXPECT_EQ(b->GetTexture(), second[0].texture.Get());
    EXPECT_EQ(RefCount("b"), 1);
    // Without a predicate every agent is cleared.
    TextureLoadAgentManager::Instance()->RemoveAllTextures();
    EXPECT_EQ(b->GetTexture(), nullptr);
    EXPECT_EQ(RefCount("b"), 0);
}

TEST_F(TextureLoadTest, ClearingAPicturesCacheFreesItsUnheldTexturesAtOnce) {
    std::vector<Answer> first;
    std::vector<Answer> second;
    Engine::RawImage* a = Downloaded("a", first);
    Engine::RawImage* b = Downloaded("b", second);
    CacheExtension::SetTexture(a, first[0].texture.Get());
    CacheExtension::SetTexture(b, second[0].texture.Get());
    // An empty id clears nothing; it does not stand for all pictures, as the checks on both images
    // below show.
    DataCacheHelper::ClearPicCache("", std::nullopt);
    // The cached texture is a NoPaint_Low one, so a list naming only Paint_High leaves it alone.
    DataCacheHelper::ClearPicCache("a", std::vector<PicTextureType>{PicTextureType::Paint_High});
    EXPECT_EQ(a->GetTexture(), first[0].texture.Get()) << "another texture type is kept";
    // No list means every texture type of this picture. The image showing it is cleared first,
    // which leaves the entry unheld and free to go at once.
    DataCacheHelper::ClearPicCache("a", std::nullopt);
    EXPECT_EQ(a->GetTexture(), nullptr);
    EXPECT_EQ(cache->GetTextureCache("a"), nullptr) << "released without waiting for its delay";
    EXPECT_EQ(b->GetTexture(), second[0].texture.Get());
    EXPECT_EQ(RefCount("b"), 1);

    // Takes no id and clears the remaining picture as well, although an image is still showing it.
    DataCacheHelper::ClearPicCache_OnStartPaint();
    EXPECT_EQ(b->GetTexture(), nullptr);
    EXPECT_EQ(cache->GetTextureCache("b"), nullptr);
}

TEST_F(TextureLoadTest, DestroyingTheImageReleasesWhatItsAgentHeld) {
    std::vector<Answer> answers;
    Engine::RawImage* image = Downloaded("p1", answers);
    Engine::Object::Destroy(image->GetSceneObject());
    // Destroy takes effect with the frame, so one step is needed before the agent gives its
    // reference back. The count is then 0 and not -1, because the entry still waits out its delay.
    Step();
    EXPECT_EQ(RefCount("p1"), 0);
}

TEST_F(TextureLoadTest, EmptyIdsUnsafeIdsPaintOriAndUnknownVariantsFollowTheirOwnRules) {
    std::vector<Answer> empty;
    Load(NewImage(), "", empty);
    ASSERT_EQ(empty.size(), 1u) << "an empty id answers at once";
    EXPECT_EQ(empty[0].info.loadResultType, LoadResultType::Failed);

    std::vector<Answer> unsafe;
    source->pictures.insert("../escape");
    // Both tables agree, which would point to a file, but there is none for this id, so the
    // picture comes from the CDN.
    source->netThumbMD5["../escape"] = source->localThumbMD5["../escape"] =
        *MD5Helper::ComputeMD5FromBytes(Png(1));
    Put("escape.png", Png(1));  // where the CDN path of that id leads
    Load(NewImage(), "../escape", unsafe);
    ASSERT_TRUE(StepUntil([&] { return !unsafe.empty(); }));
    // Extra frames for a file write that might follow the answer, so that the check below does not
    // pass merely by being early.
    Step(5);
    EXPECT_EQ(unsafe[0].info.loadResultType, LoadResultType::Success) << "shown from memory";
    EXPECT_FALSE(FileUtil::Exists(Folder() / "data/escape.png"))
        << "an id that may not name a file gets none";

    // Paint_Ori is read from its file, never through the loader: it answers Failed at once, and so
    // does a value outside the enumeration.
    AddPicture("p1");
    for (auto type : {PicTextureType::Paint_Ori, static_cast<PicTextureType>(42)}) {
        std::vector<Answer> answers;
        Engine::RawImage* image = NewImage();
        Load(image, "p1", answers, type);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].info.loadResultType, LoadResultType::Failed);
        EXPECT_EQ(answers[0].info.picTexType, type);
        // The agent must not be left waiting for a load that was never started.
        EXPECT_FALSE(AgentOf(image)->IsLoading());
    }
    // Gives a request started by mistake the time to reach the server before the count is read.
    Step(5);
    EXPECT_EQ(Requests("thumbs/p1.png"), 0);
}

// Stands in for a view's own size adaptor and records each call as width, height and the style's
// number. It sits on the image's scene object, where SetTexture finds it.
struct SizeAdaptor final : public Engine::Component, public ITextureSizeAdaptor {
    void AdaptTextureSize(int width, int height, TextureSizeAdaptStyle style) override {
        calls.push_back({width, height, static_cast<int>(style)});
    }
    std::vector<std::array<int, 3>> calls;
};

TEST_F(TextureLoadTest, SetTextureFitsTheImagesSizeAdaptorOnlyWhenAsked) {
    Engine::RawImage* image = NewImage();
    auto* adaptor = image->GetSceneObject()->AddComponent<SizeAdaptor>();
    Engine::Texture2D* texture = Engine::Texture2D::Create(30, 20);
    // Without the flag the adaptor is not called, so three calls of SetTexture leave two records.
    CacheExtension::SetTexture(image, texture);
    CacheExtension::SetTexture(image, texture, true, TextureSizeAdaptStyle::Top);
    CacheExtension::SetTexture(image, nullptr, true);
    ASSERT_EQ(adaptor->calls.size(), 2u);
    EXPECT_EQ(adaptor->calls[0], (std::array<int, 3>{30, 20, 1}));
    // Asked to fit a null texture, SetTexture passes a size of 100 x 100 and style 0 instead of
    // skipping the adaptor.
    EXPECT_EQ(adaptor->calls[1], (std::array<int, 3>{100, 100, 0}));
}

TEST_F(TextureLoadTest, AUiImageKeptUnchangedIsReadFromDiskAndNeverFetchedAgain) {
    source->icons.insert("banner");
    source->netIconMD5["banner"] = "fffffffffffffffffffffffffffffff0";  // would call for a fetch
    Put("icons/banner.png", Png(30));
    // A file is present but has no local record, and the net table's entry differs from it. Under
    // ExistNotUpdated its presence alone is enough.
    FileUtil::WriteAllBytes(Folder() / "data/NetImageIcon/banner.png", Png(40));
    std::vector<Answer> answers;
    CacheExtension::LoadPicture(NewImage(), "banner", PicTextureType::NetImageIcon,
                                PicSourceType::ExistNotUpdated, Collect(answers));
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].info.loadResultType, LoadResultType::Success);
    // The texture is named after the source type here, not after the id as in the other loads.
    EXPECT_EQ(answers[0].texture->GetName(), "ExistNotUpdated");
    EXPECT_EQ(Requests("icons/banner.png"), 0);
    // Reading the file adds no record, so the table does not claim a version that was never
    // compared.
    EXPECT_FALSE(source->localIconMD5.contains("banner"));
}

TEST_F(TextureLoadTest, AUiImageIsDownloadedCheckedAndRecorded) {
    source->icons.insert("cat");
    Bytes bytes = Png(60);
    source->netIconMD5["cat"] = *MD5Helper::ComputeMD5FromBytes(bytes, true);  // the table's Base64 form
    Put("icons/cat.png", bytes);
    std::vector<Answer> answers;
    CacheExtension::LoadPicture(NewImage(), "cat", PicTextureType::NetImageIcon, PicSourceType::Default,
                                Collect(answers));
    std::string path = Folder() / "data/NetImageIcon/cat.png";
    ASSERT_TRUE(StepUntil([&] { return !answers.empty() && FileUtil::Exists(path); }));
    EXPECT_EQ(answers[0].info.loadResultType, LoadResultType::Success);
    EXPECT_EQ(answers[0].texture->GetName(), "cat");
    // The entry is recorded in the form the net table has it, Base64 here, so that comparing the
    // two tables later finds them equal.
    EXPECT_EQ(source->localIconMD5["cat"], source->netIconMD5["cat"]);
}

TEST_F(TextureLoadTest, AUiImageWhoseEntryIsItsAddressIsAcceptedAndRecorded) {
    source->icons.insert("104_category_Image");
    source->netIconMD5["104_category_Image"] = "categories/104.jpg";  // the address stands in for an MD5
    // The body's digest is not the entry's text, so a strict comparison would refuse every
    // download of this image.
    Put("icons/104_category_Image.png", Png(60));
    std::vector<Answer> answers;
    CacheExtension::LoadPicture(NewImage(), "104_category_Image", PicTextureType::NetImageIcon,
                                PicSourceType::Default, Collect(answers));
    std::string path = Folder() / "data/NetImageIcon/104_category_Image.png";
    ASSERT_TRUE(StepUntil([&] { return !answers.empty() && FileUtil::Exists(path); }));
    EXPECT_EQ(answers[0].info.loadResultType, LoadResultType::Success) << "no digest to refuse it by";
    // The address itself is recorded, so both tables match until the net table names another one.
    EXPECT_EQ(source->localIconMD5["104_category_Image"], "categories/104.jpg");
}

TEST_F(TextureLoadTest, PicturesAreReadDirectlyFromTheirFiles) {
    // 16 pixels wide instead of the fixture's usual 8, so the width checked below can only come
    // from this file.
    Bytes bytes = Png(90, 16);
    std::string path = Folder() / "data/PicTex/p1_PL.png";
    FileUtil::WriteAllBytes(path, bytes);
    TextureLoadManager* manager = TextureLoadManager::Instance();
    EXPECT_EQ(manager->LoadPictureBytesImmediate("p1", PicTextureType::Paint_Low, PicAspectType::Normal),
              bytes);
    // Only the "_PL" file exists, so the other variants give an empty result; one variant's file
    // does not stand in for another's.
    EXPECT_FALSE(manager->LoadPictureBytesImmediate("p1", PicTextureType::Paint_Ori, PicAspectType::Normal));
    EXPECT_FALSE(
        manager->LoadPictureBytesImmediate("p1", PicTextureType::NoPaint_High, PicAspectType::Normal));

    Engine::Texture2D* texture =
        manager->LoadPictureImmediateNotCache("p1", PicTextureType::Paint_Low, PicAspectType::Normal);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 16);
    EXPECT_FALSE(texture->GetUseMipMap());
    // The texture never enters the cache, so no reference count will release it and the caller has
    // to destroy it.
    EXPECT_EQ(cache->GetTextureCache("p1", PicTextureType::Paint_Low, PicAspectType::Normal), nullptr);
    Engine::Object::DestroyImmediate(texture);

    FileUtil::WriteAllBytes(path, ToBytes("garbage"));
    TestSupport::LogCapture log;
    EXPECT_EQ(manager->LoadPictureImmediateNotCache("p1", PicTextureType::Paint_Low, PicAspectType::Normal),
              nullptr)
        << "bytes that do not decode give no texture, not a blank one";
}

// A finished picture's copy is decoded at the side its image shows it; a request for the whole
// copy replaces that texture in the cache (the smaller one stays with its holder), and serves
// the smaller requests after it. A load of the whole file is not shared with a smaller one.
TEST_F(TextureLoadTest, AFinishedPictureIsDecodedAtTheSideItIsShown) {
    std::vector<Engine::Color32> pixels(80 * 80, Engine::Color32{40, 90, 140, 255});
    // One encoded picture for all files, 80 x 80, so a width of 80 means the whole copy and 50 a
    // reduced one.
    const Bytes jpeg = Engine::ImageCodec::EncodeJpeg(pixels.data(), 80, 80, 90);
    FileUtil::WriteAllBytes(Folder() / "data/PicTex/p1_PL.png", jpeg);
    FileUtil::WriteAllBytes(Folder() / "data/PicTex/p2_PL.png", jpeg);
    // The last argument is the side at which the image shows the picture; 0 asks for the whole
    // copy.
    auto load = [](Engine::RawImage* image, const std::string& id, std::vector<Answer>& into, int side) {
        CacheExtension::LoadPicture(image, id, PicTextureType::Paint_Low, PicAspectType::Normal,
                                    PicSourceType::Default, LoadPriority::Normal, false, Collect(into), side);
    };
    // Gives -1 unless there is exactly one answer with a living texture, so a missing or repeated
    // answer fails the width checks too.
    auto sideOf = [](const std::vector<Answer>& answers) {
        return answers.size() == 1 && answers[0].texture ? answers[0].texture->GetWidth() : -1;
    };
    std::vector<Answer> cell;
    std::vector<Answer> whole;
    std::vector<Answer> later;
    load(NewImage("cell"), "p1", cell, 48);
    ASSERT_TRUE(StepUntil([&] { return !cell.empty(); }));
    // Four eighths of 80 is 40, which is less than 48; five eighths is 50, which is enough.
    EXPECT_EQ(sideOf(cell), 50) << "five eighths: the smallest scale whose sides reach 48";
    load(NewImage("whole"), "p1", whole, 0);
    EXPECT_TRUE(whole.empty()) << "the smaller texture does not serve the whole copy";
    ASSERT_TRUE(StepUntil([&] { return !whole.empty(); }));
    EXPECT_EQ(sideOf(whole), 80);
    // The cache entry now leads to the whole copy, so later requests find the larger texture.
    EXPECT_EQ(cache->GetTextureCache("p1", PicTextureType::Paint_Low, PicAspectType::Normal)->GetTexture(),
              whole[0].texture.Get());
    StepSeconds(1.0f);
    EXPECT_TRUE(cell[0].texture) << "the first image keeps the texture it shows";
    // Checked without a step in between, so it is a memory hit: a larger texture serves a smaller
    // request, but not the other way round.
    load(NewImage("later"), "p1", later, 48);
    EXPECT_EQ(sideOf(later), 80) << "the whole copy serves a smaller image at once";

    std::vector<Answer> small;
    std::vector<Answer> large;
    // The smaller load is started first, so the whole one has the chance to join it wrongly and
    // come out 50 wide.
    load(NewImage("small"), "p2", small, 48);
    load(NewImage("large"), "p2", large, 0);
    ASSERT_TRUE(StepUntil([&] { return !small.empty() && !large.empty(); }));
    EXPECT_EQ(sideOf(large), 80) << "not served by the smaller load of the same file";
    // Which of the two loads finishes first is not fixed, so both widths are right for the smaller
    // request.
    EXPECT_TRUE(sideOf(small) == 50 || sideOf(small) == 80)
        << "its own texture, or the whole one when that was cached first: " << sideOf(small);

    // An image that goes while its smaller load runs aborts that load alone.
    std::vector<Answer> kept;
    std::vector<Answer> dropped;
    FileUtil::WriteAllBytes(Folder() / "data/PicTex/p3_PL.png", jpeg);
    load(NewImage("kept"), "p3", kept, 0);
    Engine::RawImage* going = NewImage("going");
    load(going, "p3", dropped, 48);
    // Destroyed at once and before any frame is stepped, so both loads of "p3" are still
    // unanswered. The abort has to tell them apart by size, not only by picture.
    Engine::Object::DestroyImmediate(going->GetSceneObject());
    ASSERT_TRUE(StepUntil([&] { return !kept.empty(); })) << "the whole load was aborted in its place";
    EXPECT_EQ(sideOf(kept), 80);
    EXPECT_TRUE(dropped.empty());
}

TEST_F(TextureLoadTest, ABackgroundFetchWritesAMissingThumbnailOnce) {
    Bytes bytes = AddPicture("p1");
    std::vector<bool> results;
    // No image is involved: the fetch only has to leave the file and its record, and reports
    // through a bool.
    TextureLoadManager::Instance()->LoadImageIconFromNetInBackground("p1",
                                                                     [&](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return !results.empty() && FileUtil::Exists(ThumbPath("p1")); }));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(*FileUtil::ReadAllBytes(ThumbPath("p1")), bytes);
    EXPECT_EQ(source->localThumbMD5["p1"], source->netThumbMD5["p1"]);

    // The callback runs inside this call, as no frame is stepped before the check. Having nothing
    // to fetch counts as success.
    TextureLoadManager::Instance()->LoadImageIconFromNetInBackground("p1",
                                                                     [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, (std::vector<bool>{true, true})) << "present and recorded: nothing to fetch";
    // Still the one request of the first call.
    EXPECT_EQ(Requests("thumbs/p1.png"), 1);
}

}  // namespace
