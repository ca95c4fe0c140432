#include "framework/loading/FileLoadRequest.h"

namespace KavoFramWork {

void FileLoadRequest::OnFinish(Bytes bytes, std::optional<std::string> error) {
    m_Bytes = std::move(bytes);
    bool success = !error;
    SetFinished(std::move(error));
    if (isAbort()) {
        return;
    }
    if (success) {
        CallOnProgress(1.0f, true);
    }
    CallOnFinish();
}

}  // namespace KavoFramWork
