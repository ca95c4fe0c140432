#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/manager/NetLoadResponseType.h"

namespace PelkoParade::QD {

// The screens' front for pages of content: the next page at a list's end (scroll-up) and a
// refresh from the start (pull-down) of the gallery classes, the daily list and the themes.
// Each ask is a loader that repeats every 3 seconds of game time while the answer is Timeout or
// NoNetwork; a pull-down also while it is Unknown (no connection, an error status) or
// GameDataError (a reply that is no page), which leave an empty list as offline as no network does. One slot
// per direction holds the loader that may repeat; an ask of another kind (or gallery class) takes the slot
// over and stops the older loader's repeats. Main thread only.
class NetConfigDataLoadHelper {
public:
    enum class LoadConfigType {
        None = 0,
        GalleryPicScrollUp = 1,
        GalleryPicPullDown = 2,
        DailyPicScrollUp = 3,
        DailyPicPullDown = 4,
        FeatureConfigScrollUp = 5,
        FeatureConfigPullDown = 6,
    };
    using Callback = std::function<void(NetLoadResponseType)>;
    using GalleryCallback = std::function<void(NetLoadResponseType, int)>;

    static constexpr float kRetrySeconds = 3.0f;

    // One ask: it calls its proxy operation until it may answer.
    class LoaderBase {
    public:
        LoadConfigType loadType = LoadConfigType::None;
        std::string className;
        int classId = 0;
        bool canRetry = true;
        bool isFinish = false;

        // Whether the answer is one that this loader repeats.
        bool NeedRetry(NetLoadResponseType code) const {
            const bool pullDown = loadType == LoadConfigType::GalleryPicPullDown ||
                                  loadType == LoadConfigType::DailyPicPullDown ||
                                  loadType == LoadConfigType::FeatureConfigPullDown;
            return code == NetLoadResponseType::NoNetwork || code == NetLoadResponseType::Timeout ||
                   (pullDown &&
                    (code == NetLoadResponseType::Unknown || code == NetLoadResponseType::GameDataError));
        }
        void StopRetry() { canRetry = false; }
        // Asks the proxy and answers, repeating while it may.
        static void Load(const std::shared_ptr<LoaderBase>& loader, GalleryCallback callback);

    private:
        void Ask(GalleryCallback done) const;
    };

    static void LoadGalleryPictureListByScrollUp(int classId, const std::string& className,
                                                 GalleryCallback callback);
    static void LoadGalleryPictureListByPullDown(int classId, const std::string& className,
                                                 GalleryCallback callback);
    static void LoadDailyPictureListByScrollUp(Callback callback);
    static void LoadDailyPictureListByPullDown(Callback callback);
    static void LoadFeatureConfigByScrollUp(Callback callback);
    static void LoadFeatureConfigByPullDown(Callback callback);
    // One theme, never repeated.
    static void LoadTargetFeatureConfig(const std::string& featureId, Callback callback);
    // Empties both slots and stops their loaders' repeats.
    static void StopRetry();

private:
    static void Ask(std::shared_ptr<LoaderBase>& slot, LoadConfigType type, int classId,
                    const std::string& className, GalleryCallback callback);
    static GalleryCallback WithoutClass(Callback callback);

    static inline std::shared_ptr<LoaderBase> m_CurrentLoader_ScrollUp;
    static inline std::shared_ptr<LoaderBase> m_CurrentLoader_PoolDown;
};

}  // namespace PelkoParade::QD
