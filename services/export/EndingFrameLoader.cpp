/*
 * Runs each load as a routine that starts a download, checks once a frame whether it has ended,
 * and either hands over the blob or pauses and starts again.
 */
#include "services/export/EndingFrameLoader.h"

#include <memory>

#include "engine/routine/Routine.h"
#include "engine/routine/YieldInstruction.h"
#include "framework/core/kernel/RoutineController.h"

namespace KestinGame {

namespace {

// Shared by the routine and the download callback, so the callback still writes to live memory if
// the routine has gone.
struct LoadState {
    bool running = false;
    bool success = false;
    KavoFramWork::Bytes bytes;
};

Engine::Routine LoadRoutine(VideoFrameSizeType sizeType, std::function<void(KavoFramWork::Bytes)> onfinish) {
    auto state = std::make_shared<LoadState>();
    while (true) {
        // Set before the download starts: a step may answer at once, inside the call, and setting
        // it afterwards would overwrite that answer and leave the loop below waiting.
        state->running = true;
        EndingFrameLoader::Instance()->DoLoadNetEndingFrame(sizeType,
                                                            [state](bool success, KavoFramWork::Bytes bytes) {
                                                                state->success = success;
                                                                state->bytes = std::move(bytes);
                                                                state->running = false;
                                                            });
        while (state->running) {
            co_await Engine::NextFrame{};
        }
        if (state->success) {
            if (onfinish) {
                onfinish(std::move(state->bytes));
            }
            co_return;
        }
        // Reached only after a failed download; there is no limit on the number of tries.
        co_await Engine::WaitForSeconds{EndingFrameLoader::kRetrySeconds};
    }
}

}  // namespace

void EndingFrameLoader::LoadNetEndingFramesData(VideoFrameSizeType sizeType,
                                                std::function<void(KavoFramWork::Bytes)> onfinish) {
    KavoFramWork::RoutineController::DoRoutine(LoadRoutine(sizeType, std::move(onfinish)));
}

void EndingFrameLoader::DoLoadNetEndingFrame(VideoFrameSizeType sizeType, Finish onFinish) {
    if (m_DownloadStep) {
        m_DownloadStep(sizeType, std::move(onFinish));
    }
}

}  // namespace KestinGame
