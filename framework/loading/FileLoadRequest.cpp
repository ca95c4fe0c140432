/*
 * Stores the bytes before Complete, so finish callbacks can already read them.
 */
#include "framework/loading/FileLoadRequest.h"

namespace KavoFramWork {

void FileLoadRequest::OnFinish(Bytes bytes, std::optional<std::string> error) {
    m_Bytes = std::move(bytes);
    Complete(std::move(error));
}

}  // namespace KavoFramWork
