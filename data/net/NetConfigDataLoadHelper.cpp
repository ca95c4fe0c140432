/*
 * Turns a screen's ask for a page into a loader, sends it to the gallery manager, the daily proxy
 * or the theme proxy, and brings the answer back. Load either schedules the same loader again or
 * marks it finished and calls the screen. The two static slots, one per direction, are the state
 * shared between asks: through them a later ask finds, and can stop, a loader that is still
 * waiting. A single theme goes straight to its proxy and uses no slot.
 */
#include "data/net/NetConfigDataLoadHelper.h"

#include "data/content/NetDailyDataProxy.h"
#include "data/content/NetFeatureDataProxy.h"
#include "data/content/NetPictureLoadManager.h"
#include "data/manager/DataHelper.h"
#include "framework/core/kernel/RoutineController.h"

namespace PelkoParade::QD {

using Type = NetConfigDataLoadHelper::LoadConfigType;

void NetConfigDataLoadHelper::LoaderBase::Load(const std::shared_ptr<LoaderBase>& loader,
                                               GalleryCallback callback) {
    // canRetry is read when the answer arrives, not when the ask goes out, so a loader stopped in
    // between hands its next answer to the callback, even a Timeout. The lambdas share ownership
    // of the loader, which therefore outlives its slot.
    loader->Ask([loader, callback](NetLoadResponseType code, int answeredClassId) {
        if (loader->canRetry && loader->NeedRetry(code)) {
            KavoFramWork::RoutineController::DelayDoAction(kRetrySeconds,
                                                           [loader, callback] { Load(loader, callback); });
            return;
        }
        // Set before the callback runs: a screen that asks again from inside it finds the slot
        // finished, and its new loader may repeat.
        loader->isFinish = true;
        callback(code, answeredClassId);
    });
}

void NetConfigDataLoadHelper::LoaderBase::Ask(GalleryCallback done) const {
    int id = classId;
    // The daily and theme proxies answer with a code alone; this adds the loader's class id, which
    // is 0 for them.
    auto withClass = [done, id](NetLoadResponseType code) { done(code, id); };
    switch (loadType) {
        case Type::GalleryPicScrollUp:
            NetPictureLoadManager::Instance()->LoadPictureListByScrollUp(classId, className, done);
            return;
        case Type::GalleryPicPullDown:
            NetPictureLoadManager::Instance()->LoadPictureListByPullDown(classId, className, done);
            return;
        default:
            break;
    }
    if (loadType == Type::DailyPicScrollUp || loadType == Type::DailyPicPullDown) {
        NetDailyDataProxy* daily = DataHelper::GetData<NetDailyDataProxy>();
        if (daily == nullptr) {
            // NeedRetry does not accept DataIsUnload, so a missing proxy ends the ask at once.
            withClass(NetLoadResponseType::DataIsUnload);
        } else if (loadType == Type::DailyPicScrollUp) {
            daily->LoadPictureListByScrollUp(withClass);
        } else {
            daily->LoadPictureListByPullDown(withClass);
        }
        return;
    }
    NetFeatureDataProxy* themes = DataHelper::GetData<NetFeatureDataProxy>();
    if (themes == nullptr) {
        withClass(NetLoadResponseType::DataIsUnload);
    } else if (loadType == Type::FeatureConfigScrollUp) {
        themes->LoadFeatureConfigDataByScrollUp(withClass);
    } else {
        themes->LoadFeatureConfigDataByPullDown(withClass);
    }
}

void NetConfigDataLoadHelper::Ask(std::shared_ptr<LoaderBase>& slot, LoadConfigType type, int classId,
                                  const std::string& className, GalleryCallback callback) {
    bool gallery = type == Type::GalleryPicScrollUp || type == Type::GalleryPicPullDown;
    if (slot && slot->isFinish) {
        slot.reset();
    } else if (slot && (slot->loadType != type || (gallery && slot->classId != classId))) {
        // Example: class 5 is asked while class 3 still repeats. Class 3's loader gets no further
        // repeats and leaves the slot, and class 5's loader takes it.
        slot->canRetry = false;
        slot.reset();
    }
    auto loader = std::make_shared<LoaderBase>();
    loader->loadType = type;
    loader->classId = classId;
    loader->className = className;
    if (slot) {
        // The same ask is still pending in the slot. This one is sent once and answers its own
        // callback, whatever the code, so two loaders never repeat the same page side by side.
        loader->canRetry = false;
    } else {
        slot = loader;
    }
    LoaderBase::Load(loader, std::move(callback));
}

NetConfigDataLoadHelper::GalleryCallback NetConfigDataLoadHelper::WithoutClass(Callback callback) {
    return [callback](NetLoadResponseType code, int) { callback(code); };
}

void NetConfigDataLoadHelper::LoadGalleryPictureListByScrollUp(int classId, const std::string& className,
                                                               GalleryCallback callback) {
    Ask(m_CurrentLoader_ScrollUp, Type::GalleryPicScrollUp, classId, className, std::move(callback));
}

void NetConfigDataLoadHelper::LoadGalleryPictureListByPullDown(int classId, const std::string& className,
                                                               GalleryCallback callback) {
    Ask(m_CurrentLoader_PoolDown, Type::GalleryPicPullDown, classId, className, std::move(callback));
}

void NetConfigDataLoadHelper::LoadDailyPictureListByScrollUp(Callback callback) {
    Ask(m_CurrentLoader_ScrollUp, Type::DailyPicScrollUp, 0, {}, WithoutClass(std::move(callback)));
}

void NetConfigDataLoadHelper::LoadDailyPictureListByPullDown(Callback callback) {
    Ask(m_CurrentLoader_PoolDown, Type::DailyPicPullDown, 0, {}, WithoutClass(std::move(callback)));
}

void NetConfigDataLoadHelper::LoadFeatureConfigByScrollUp(Callback callback) {
    Ask(m_CurrentLoader_ScrollUp, Type::FeatureConfigScrollUp, 0, {}, WithoutClass(std::move(callback)));
}

void NetConfigDataLoadHelper::LoadFeatureConfigByPullDown(Callback callback) {
    Ask(m_CurrentLoader_PoolDown, Type::FeatureConfigPullDown, 0, {}, WithoutClass(std::move(callback)));
}

void NetConfigDataLoadHelper::LoadTargetFeatureConfig(const std::string& featureId, Callback callback) {
    if (NetFeatureDataProxy* themes = DataHelper::GetData<NetFeatureDataProxy>()) {
        themes->RequestTargetFeatureConfig(featureId, std::move(callback));
    } else {
        callback(NetLoadResponseType::DataIsUnload);
    }
}

void NetConfigDataLoadHelper::StopRetry() {
    // Pointers to the slots, so that reset empties the static members and not copies of them.
    for (std::shared_ptr<LoaderBase>* slot : {&m_CurrentLoader_ScrollUp, &m_CurrentLoader_PoolDown}) {
        if (*slot) {
            (*slot)->StopRetry();
            slot->reset();
        }
    }
}

}  // namespace PelkoParade::QD
