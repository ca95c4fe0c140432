/*
 * Passes page requests to the gallery proxy and reports its answers in a fixed order: the log, the
 * asker's callback, then, on success, the finish event for the screens. A next-page request runs
 * as a routine that keeps m_IsScrollUpRunning set until the proxy has answered; meanwhile both
 * loaders answer Loading without reaching the proxy. A refresh checks that flag but does not set
 * it.
 */
#include "data/content/NetPictureLoadManager.h"

#include <optional>

#include <fmt/format.h>

#include "data/content/NetPictureDataProxy.h"
#include "data/manager/DataHelper.h"
#include "engine/log/Log.h"
#include "engine/routine/YieldInstruction.h"
#include "framework/core/events/GameResponse.h"

namespace PelkoParade::QD {

using KestinGame::GameResponse;

void NetPictureLoadManager::LogEnd(NetLoadResponseType code, const std::shared_ptr<Args>& args,
                                   const std::string& className) {
    if (code == NetLoadResponseType::Success && args && args->isEnd) {
        Engine::Log::Info(fmt::format("分类{}已加载到底部", className));
    }
}

void NetPictureLoadManager::LoadPictureListByPullDown(int classId, const std::string& className,
                                                      Callback onFinish) {
    NetPictureDataProxy* proxy = DataHelper::GetData<NetPictureDataProxy>();
    // A missing proxy outranks a running request: when both hold, the answer is DataIsUnload.
    if (m_IsScrollUpRunning || proxy == nullptr) {
        onFinish(proxy == nullptr ? NetLoadResponseType::DataIsUnload : NetLoadResponseType::Loading,
                 classId);
        return;
    }
    proxy->LoadPictureListByPullDown(
        classId, [className, onFinish](NetLoadResponseType code, int answeredId, std::shared_ptr<Args> args) {
            LogEnd(code, args, className);
            onFinish(code, answeredId);
            // A Success without args raises no event here, while ScrollUp makes args of its own
            // for that case.
            if (code == NetLoadResponseType::Success && args) {
                GameResponse::NetLoad::onAfterFinishLoadNetPictureDataList.Invoke(args);
            }
        });
}

void NetPictureLoadManager::LoadPictureListByScrollUp(int classId, const std::string& className,
                                                      Callback onFinish) {
    if (m_IsScrollUpRunning) {
        onFinish(NetLoadResponseType::Loading, classId);
        return;
    }
    StartRoutine(ScrollUp(classId, className, std::move(onFinish)));
}

// The name and callback are taken by value because the coroutine still uses them after
// LoadPictureListByScrollUp has returned, when references could dangle.
Engine::Routine NetPictureLoadManager::ScrollUp(int classId, std::string className, Callback onFinish) {
    m_IsScrollUpRunning = true;
    struct Answer {
        std::optional<NetLoadResponseType> code;
        int classId = 0;
        std::shared_ptr<Args> args;
    };
    // Shared with the proxy's callback, so a late answer still has somewhere to land if the
    // routine is already gone.
    auto answer = std::make_shared<Answer>();
    if (NetPictureDataProxy* proxy = DataHelper::GetData<NetPictureDataProxy>()) {
        proxy->LoadPictureListByScrollUp(
            classId, [answer](NetLoadResponseType code, int id, std::shared_ptr<Args> args) {
                *answer = Answer{code, id, std::move(args)};
            });
    } else {
        *answer = Answer{NetLoadResponseType::DataIsUnload, classId, nullptr};
    }
    // An answer given within the call itself skips the wait.
    while (!answer->code) {
        co_await Engine::NextFrame{};
    }
    LogEnd(*answer->code, answer->args, className);
    // Cleared before the callback, so the asker can request the next page from inside it.
    m_IsScrollUpRunning = false;
    onFinish(*answer->code, answer->classId);
    if (*answer->code != NetLoadResponseType::Success) {
        co_return;
    }
    if (!answer->args) {
        Engine::Log::Warning("__LoadPictureListByScrollUp, _args is null");
        answer->args = std::make_shared<Args>();
        answer->args->loadType = LoadType::Add;
        answer->args->picClassId = classId;
    }
    GameResponse::NetLoad::onAfterFinishLoadNetPictureDataList.Invoke(answer->args);
}

}  // namespace PelkoParade::QD
