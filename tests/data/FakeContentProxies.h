/*
 * Stands in for the five content proxies of the data manager with in-memory fakes that need no
 * files or network. FakeContentMakers hands their makers to the data manager, which tests then
 * load as usual. A test fills the public maps, lists and pointers of a fake, often with records
 * from MakePicture, and the interface methods answer from them or with fixed values. A fake does
 * not check its data against another's, so a theme may list a picture that no map holds.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/manager/DataManager.h"
#include "data/manager/INetBackupPictureDataProxy.h"
#include "data/manager/INetBannerDataProxy.h"
#include "data/manager/INetDailyDataProxy.h"
#include "data/manager/INetFeatureDataProxy.h"
#include "data/manager/INetPictureDataProxy.h"
#include "data/picture/FeaturePicture.h"
#include "data/picture/NormalPicture.h"

namespace DataTests {

using namespace PelkoParade::QD;

// A content proxy without files that is done as soon as it loads.
class FakeContentProxy : public KavoFramWork::BaseDataProxy {
public:
    // Done within the call itself, so a loader that waits for this flag has no frames to wait for.
    void Load() override { m_isDone = true; }

protected:
    std::string GetSavePath() const override { return {}; }
    // Null because a fake has nothing to persist; what a test puts into it lives as long as the
    // object.
    KavoFramWork::BaseSaveData* GetSaveData() override { return nullptr; }
};

using Pictures = std::map<std::string, std::shared_ptr<const IPicData>>;

// Gives null for an unknown name and, unlike the map's index operator, adds no entry for it.
inline std::shared_ptr<const IPicData> Find(const Pictures& pictures, const std::string& name) {
    auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : found->second;
}

class FakeNetPictureDataProxy : public FakeContentProxy, public INetPictureDataProxy {
public:
    std::shared_ptr<const IPicData> GetNetPictureData(const std::string& name) const override {
        return Find(pictures, name);
    }
    // The list stays empty even when the pictures map is filled; that map serves the lookup by
    // name alone.
    std::vector<std::shared_ptr<const GalleryItemData>> GetNetPictureList(int) const override { return {}; }
    std::vector<PictureClass> GetAllPicClass() const override { return {PictureClass(5, "Animals")}; }
    // Knows the one class that GetAllPicClass lists, id 5; another id gives an empty optional, and
    // the lookup by name below finds nothing even for "Animals".
    std::optional<PictureClass> GetPicClassById(int id) const override {
        return id == 5 ? std::optional<PictureClass>(PictureClass(5, "Animals")) : std::nullopt;
    }
    std::optional<PictureClass> GetPicClassByName(const std::string&) const override { return std::nullopt; }
    std::optional<PicClassImage> GetPicClassImageById(int) const override { return std::nullopt; }
    // This answer and the two after it are constants: they ignore the class id and do not change
    // after a load or a request.
    bool IsClassDataEnd(int) const override { return true; }
    bool IsClassDataLoading(int) const override { return true; }
    bool IsNeedRequestData(int) const override { return true; }

    Pictures pictures;
};

class FakeNetDailyDataProxy : public FakeContentProxy, public INetDailyDataProxy {
public:
    std::shared_ptr<const IPicData> GetPicture(const std::string& name) const override {
        return Find(pictures, name);
    }
    // The list names daily_1 whatever the map holds, so GetPicture finds that picture only after a
    // test has added it under this name.
    std::vector<std::string> GetPictureList() const override { return {"daily_1"}; }
    // Ignores the day and returns the same picture for each date, or null until a test sets it.
    std::shared_ptr<const DailyPicture> GetDailyPictureByDayTime(const DateTime&) const override {
        return today;
    }
    std::string GetPicNameByDt(const DateTime&) const override { return "daily_1"; }
    DateTimeRangeResult GetDateRange() const override { return {}; }
    bool CheckDailyDataVisible(const DateTime&) const override { return true; }

    Pictures pictures;
    // The daily picture of every day.
    std::shared_ptr<const DailyPicture> today;
};

class FakeNetFeatureDataProxy : public FakeContentProxy, public INetFeatureDataProxy {
public:
    std::shared_ptr<const IPicData> GetPicture(const std::string& name) const override {
        return Find(pictures, name);
    }
    std::vector<std::shared_ptr<const NetFeatureConfig>> GetFeatureConfigList() const override {
        return themes;
    }
    // Collects every theme whose list holds the name, in the order of the themes; a picture in two
    // themes gives both, and one in none gives an empty list.
    std::vector<std::shared_ptr<const NetFeatureConfig>> GetFeaturesOfPicture(
        const std::string& name) const override {
        std::vector<std::shared_ptr<const NetFeatureConfig>> holding;
        for (const auto& theme : themes) {
            if (std::find(theme->picList.begin(), theme->picList.end(), name) != theme->picList.end()) {
                holding.push_back(theme);
            }
        }
        return holding;
    }
    // Returns the first theme with this id, so a later duplicate is not reached, and null when
    // there is none.
    std::shared_ptr<const NetFeatureConfig> GetFeatureConfig(const std::string& id) const override {
        for (const auto& theme : themes) {
            if (theme->featureId == id) {
                return theme;
            }
        }
        return nullptr;
    }
    bool IsFeatureAllFinished(const std::string&, bool) const override { return false; }
    bool IsFeatureAllFinished(const NetFeatureConfig*, bool) const override { return false; }
    // Fixed at 1 of 4, which agrees with the two methods above that report the theme as
    // unfinished.
    std::pair<int, int> GetFeatureFinishProgress(const NetFeatureConfig*, bool) const override {
        return {1, 4};
    }
    // Drops the config it is given and returns null; themes come in through the list below.
    std::shared_ptr<const NetFeatureConfig> Set_TempData_FeatureConfig(
        const TempData_FeatureConfig&) override {
        return nullptr;
    }

    Pictures pictures;
    std::vector<std::shared_ptr<const NetFeatureConfig>> themes;
};

class FakeNetBannerDataProxy : public FakeContentProxy, public INetBannerDataProxy {
public:
    std::vector<std::shared_ptr<const NetBannerConfig>> GetNetBannerConfigList() const override { return {}; }
};

class FakeNetBackupPictureDataProxy : public FakeContentProxy, public INetBackupPictureDataProxy {
public:
    std::shared_ptr<const IPicData> GetPictureData(const std::string& name) const override {
        return Find(pictures, name);
    }
    // Replaces the names of the previous request and reports success before it returns, also for
    // names missing from the pictures map. A caller must therefore be ready for its callback to
    // run inside this call.
    void RequestMultiPictureConfig(const std::vector<std::string>& names, Callback onFinish) override {
        requested = names;
        if (onFinish) {
            onFinish(NetLoadResponseType::Success, nullptr);
        }
    }

    Pictures pictures;
    // Holds the names of the latest request, for a test to compare.
    std::vector<std::string> requested;
};

// The makers of the five fakes, in the content proxies' places.
inline DataManager::ContentProxyMakers FakeContentMakers() {
    // The makers are matched by position, so their order must follow the members of
    // ContentProxyMakers. Each call of a maker builds a new fake, so no data passes from one data
    // manager to the next.
    return {[] { return std::make_shared<FakeNetBackupPictureDataProxy>(); },
            [] { return std::make_shared<FakeNetPictureDataProxy>(); },
            [] { return std::make_shared<FakeNetBannerDataProxy>(); },
            [] { return std::make_shared<FakeNetDailyDataProxy>(); },
            [] { return std::make_shared<FakeNetFeatureDataProxy>(); }};
}

// A picture record of a kind, named.
template <class Picture>
std::shared_ptr<const IPicData> MakePicture(const std::string& name,
                                            PicUnlockType unlock = PicUnlockType::None) {
    // Built as a mutable object so that the setters can run, then handed out through a pointer to
    // const.
    auto picture = std::make_shared<Picture>();
    picture->SetPicName(name);
    // Decided at compile time, so a kind that is not NormalPicture or derived from it needs no
    // SetUnlockType; for such a kind the unlock argument has no effect.
    if constexpr (std::is_base_of_v<NormalPicture, Picture>) {
        picture->SetUnlockType(unlock);
    }
    return picture;
}

}  // namespace DataTests
