/*
 * Keeps the latest outcome and announces changes only. The new value is stored before onChanged is
 * raised, so listeners already read it.
 */
#include "data/net/ContentServerState.h"

#include "engine/log/Log.h"

namespace PelkoParade::QD {

void ContentServerState::Record(bool answered) {
    if (answered == s_Reachable) {
        return;
    }
    s_Reachable = answered;
    Engine::Log::Info(answered ? "ContentServerState: the content server answers again"
                               : "ContentServerState: the content server does not answer");
    onChanged.Invoke();
}

}  // namespace PelkoParade::QD
