// Start-up load of every player-data proxy from files already on disk, one save point with every
// proxy changed (each file flushed to disk before its rename), and the main-thread part of a
// commit of them (a snapshot of every changed record handed to the save committer's thread, which
// serialises, encrypts and writes it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/globals/AppStatic.h"
#include "data/globals/PathDefine.h"
#include "data/language/TempData_LanguageConfig.h"
#include "data/manager/DataHelper.h"
#include "data/manager/DataManager.h"
#include "data/md5/MD5ConfigDataProxy.h"
#include "data/md5/NetAssetDataProxy.h"
#include "data/player/DailyRewardDataProxy.h"
#include "data/player/DirtyDataProxy.h"
#include "data/player/PlayerDataProxy.h"
#include "engine/core/Runtime.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "framework/core/persistence/TrellTools.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace PelkoParade::QD;
using KestinGame::GameResponse;
using KestinGame::PropType;
using Size = KestinGame::Pelko::PelkoMapSizeType;

// A player some months in: pictures started and finished, themes, met gallery pictures with
// their MD5 values and addresses, a language pack.
constexpr int kPictures = 300;
// Together with the other counts, this sets how large the saved files are, so changing one makes
// results incomparable with earlier runs.
constexpr int kThemes = 40;
constexpr int kMetPictures = 3000;
constexpr int kTexts = 800;

std::string Name(const char* prefix, int i) {
    return prefix + std::to_string(i);
}

// Owns one isolated player: a temporary data folder, a runtime pointed at it and, through Load,
// the data manager. The folder is declared first and so is removed last, after the runtime is
// gone.
struct Run {
    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;

    Run() {
        Engine::Settings settings;
        settings.Set("data-dir", folder.Path().string());
        runtime = std::make_unique<Engine::Runtime>(settings);
        KavoFramWork::TrellTools::Init();
    }
    // The manager is a singleton and not a member, so it is reset by hand, while the runtime and
    // the folder still exist.
    ~Run() { KavoFramWork::SingletonTestAccess::Reset<DataManager>(); }

    // The manager made afresh and every proxy loaded from the files, as the load routine does.
    DataManager* Load() {
        // The reset makes any pointer from an earlier Load stale; callers must go on with the one
        // returned here.
        KavoFramWork::SingletonTestAccess::Reset<DataManager>();
        DataManager* manager = DataManager::Instance();
        for (const auto& proxy : manager->GetDataArray()) {
            proxy->Load();
        }
        return manager;
    }
    // Fills the proxies through the game's own calls and events instead of writing files, so a
    // SavePoint must follow before a Load can read the data back.
    void Fill(DataManager* manager) {
        auto* player = manager->GetData<PlayerDataProxy>();
        for (int i = 0; i < kPictures; ++i) {
            player->OnJigsawInitFinish(true, Name("pic_", i), Size::_100, false);
            // The flag is true for every third picture, 100 of the 300, and the progress cycles
            // from 0.0 to 0.9: picture 17 gets 0.7.
            player->OnSaveJigsawPlayData(Name("pic_", i), i % 3 == 0, Size::_100, (i % 10) / 10.0f);
            player->UnlockPic(Name("pic_", i));
        }
        for (int i = 0; i < kThemes; ++i) {
            DataHelper::UnlockFeature(Name("theme_", i));
            DataHelper::RecordFavouriteFeature(Name("theme_", i));
        }
        for (int i = 0; i < kMetPictures; ++i) {
            TempData_GalleryPicture picture;
            picture.picName = Name("gallery_", i);
            picture.picJpicBin = {"0123456789abcdef0123456789abcdef", "pics/" + picture.picName + ".JPIC"};
            picture.picThumbnailMedium = {"fedcba9876543210fedcba9876543210",
                                          "thumbs/" + picture.picName + ".jpg"};
            DataHelper::AddOrModifyPicAssetConfig(picture, true);
            // The content is 64 copies of the low byte of i, so the 3,000 pictures share 256
            // different contents: pictures 0 and 256 have the same one.
            KavoFramWork::Bytes bytes(64, static_cast<std::uint8_t>(i));
            manager->m_MD5ConfigDataProxy()->OnPicUpdateSuccess(picture.picName,
                                                                KavoFramWork::PicMD5Type::Image_Jpic, &bytes);
        }
        auto texts = std::make_shared<KestinGame::FinishLoadLanguageConfigArgs>();
        texts->config = std::make_shared<TempData_LanguageConfig>();
        for (int i = 0; i < kTexts; ++i) {
            texts->config->dic[Name("text_key_", i)] =
                "A localised text of a typical length, number " + std::to_string(i);
        }
        GameResponse::NetLoad::onFinishLoadLanguageConfig.Invoke(texts);
        // Set before the event below is raised, so that its handlers find the list filled.
        AppStatic::needReloadPicList_110 = {"pic_1", "pic_2"};
        GameResponse::Common::onDataInitFinish.Invoke(std::make_shared<KestinGame::DataInitFinishArgs>());
    }
    // All proxies are written first, so that a single commit covers them together. The preferences
    // are saved by their own call at the end.
    void SavePoint(DataManager* manager) {
        for (KavoFramWork::BaseDataProxy* proxy : manager->GetSaveList()) {
            proxy->WriteToFile();
        }
        KavoFramWork::SaveCommitter::Instance()->CommitNow();
        KavoFramWork::GamePrefs::RealSave();
    }
    // One change in every saved proxy, different in each round.
    void ChangeEveryProxy(DataManager* manager, int round) {
        // The progress repeats after 100 rounds, but two neighbouring rounds always differ: round
        // 7 gives 0.07 and round 8 gives 0.08.
        manager->GetData<PlayerDataProxy>()->OnSaveJigsawPlayData("pic_0", false, Size::_100,
                                                                  static_cast<float>(round % 100) / 100.0f);
        // Odd rounds take one gem and even rounds give one, so the count does not grow with the
        // number of iterations.
        DataHelper::AddPropCount(PropType::Gem, round % 2 == 0 ? 1 : -1, PropChangedReason::Editor, false,
                                 false);
        // Neighbouring rounds give different bytes, and with them a different MD5 value for the
        // icon.
        KavoFramWork::Bytes bytes(64, static_cast<std::uint8_t>(round));
        manager->m_MD5ConfigDataProxy()->OnUiImageUpdateSuccess("icon", &bytes);
        DataHelper::AddOrModifyUiImage("icon", "icons/" + std::to_string(round) + ".png");
        manager->GetData<DailyRewardDataProxy>()->RecordShowRewardTime(DateTime().AddDays(round + 1));
        // The removal fails when "pic_1" is not there to remove; the init event is then raised
        // instead, as at the end of Fill.
        if (!manager->GetData<DirtyDataProxy>()->RemoveDirtyData("pic_1")) {
            GameResponse::Common::onDataInitFinish.Invoke(std::make_shared<KestinGame::DataInitFinishArgs>());
        }
    }
};

std::int64_t SavedBytes(const std::string& folder) {
    std::int64_t total = 0;
    // Looks only at the folder's direct entries. The folder must already exist, since the iterator
    // throws otherwise, so a save point has to come first.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        total += static_cast<std::int64_t>(entry.file_size());
    }
    return total;
}

void BM_LoadAllProxiesFromWarmFiles(benchmark::State& state) {
    Run run;
    DataManager* manager = run.Load();
    run.Fill(manager);
    run.SavePoint(manager);
    for (auto _ : state) {
        // The timed part covers dropping the previous manager and creating the new one as well as
        // reading the files.
        benchmark::DoNotOptimize(run.Load());
    }
    state.counters["bytes"] = static_cast<double>(SavedBytes(PathDefine::PlayerSaveFolderPath()));
    // Asks for the instance again, because the loads in the loop have replaced the one that
    // manager points to.
    state.counters["proxies"] = static_cast<double>(DataManager::Instance()->GetDataArray().size());
}
BENCHMARK(BM_LoadAllProxiesFromWarmFiles)->Unit(benchmark::kMillisecond);

// Each iteration is one full save point, with the changes made while the clock is stopped. No Load
// runs in the loop, so manager stays valid throughout.
void BM_SavePointEveryProxyChanged(benchmark::State& state) {
    Run run;
    DataManager* manager = run.Load();
    run.Fill(manager);
    run.SavePoint(manager);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The round is raised before use, so it starts at 1 and each iteration passes a new
        // number.
        run.ChangeEveryProxy(manager, ++round);
        state.ResumeTiming();
        run.SavePoint(manager);
    }
    state.counters["files"] = static_cast<double>(manager->GetSaveList().size());
    state.counters["bytes"] = static_cast<double>(SavedBytes(PathDefine::PlayerSaveFolderPath()));
}
BENCHMARK(BM_SavePointEveryProxyChanged)->Unit(benchmark::kMillisecond);

// Times what a commit collects on the main thread after each change, over a filled player; the
// change and the landing are left out.
template <class Change>
void TimeCommitMainThreadPart(benchmark::State& state, Change change) {
    Run run;
    DataManager* manager = run.Load();
    run.Fill(manager);
    run.SavePoint(manager);
    KavoFramWork::SaveCommitter* committer = KavoFramWork::SaveCommitter::Instance();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The change must also call WriteToFile on the proxies it touched, since no save point is
        // run here to do it.
        change(run, manager, ++round);
        state.ResumeTiming();
        // The only step on the clock: it collects the pending records without the commit itself.
        committer->Peek({});
        state.PauseTiming();
        // Lands the change off the clock, so that the next round collects only its own change and
        // not a growing backlog.
        committer->CommitNow();
        state.ResumeTiming();
    }
}

void BM_CommitMainThreadPartEveryProxyChanged(benchmark::State& state) {
    // Writes the whole save list after the change, which makes this the largest collection of the
    // two cases.
    TimeCommitMainThreadPart(state, [](Run& run, DataManager* manager, int round) {
        run.ChangeEveryProxy(manager, round);
        for (KavoFramWork::BaseDataProxy* proxy : manager->GetSaveList()) {
            proxy->WriteToFile();
        }
    });
}
BENCHMARK(BM_CommitMainThreadPartEveryProxyChanged)->Unit(benchmark::kMillisecond);

// The commit that follows a board's save: only the player's list changed (its progress).
void BM_CommitMainThreadPartPlayerListChanged(benchmark::State& state) {
    // Only the player proxy is changed and written, although the other proxies are just as full.
    // Compared with the case above, this shows how the cost follows what changed and not the size
    // of all the data.
    TimeCommitMainThreadPart(state, [](Run&, DataManager* manager, int round) {
        auto* player = manager->GetData<PlayerDataProxy>();
        // "pic_0" already exists from Fill, so this updates a record and the list keeps its length
        // over the rounds.
        player->OnSaveJigsawPlayData("pic_0", false, Size::_100, static_cast<float>(round % 100) / 100.0f);
        player->WriteToFile();
    });
}
BENCHMARK(BM_CommitMainThreadPartPlayerListChanged)->Unit(benchmark::kMillisecond);

}  // namespace
