/*
 * Collects finish callbacks without duplicates and calls them when told that the write is over.
 */
#include "framework/core/persistence/FileWriteRequest.h"

#include <algorithm>

namespace KavoFramWork {

void FileWriteRequest::AddFinishListener(const FinishListener& listener) {
    if (!listener || std::find(m_FinishCallbackList.begin(), m_FinishCallbackList.end(), listener) !=
                         m_FinishCallbackList.end()) {
        return;
    }
    m_FinishCallbackList.push_back(listener);
}

void FileWriteRequest::OnFinish() {
    m_IsDone = true;
    // Iterates over a copy, since a callback may add another listener to this request and
    // reallocate the list.
    std::vector<FinishListener> listeners = m_FinishCallbackList;
    for (const FinishListener& listener : listeners) {
        if (listener.IsAlive()) {
            listener(*this);
        }
    }
}

}  // namespace KavoFramWork
