#pragma once

#include <optional>
#include <string>

#include "framework/core/crypto/Bytes.h"
#include "framework/loading/BaseLoadRequest.h"

namespace KavoFramWork {

// A local file read as bytes by the file loader.
class FileLoadRequest final : public BaseLoadRequest<FileLoadRequest> {
public:
    using BaseLoadRequest::BaseLoadRequest;

    // The bytes read; empty on failure.
    const Bytes& bytes() const { return m_Bytes; }
    // Stores the result; an aborted request calls no callback, others report and call back.
    void OnFinish(Bytes bytes, std::optional<std::string> error);

private:
    Bytes m_Bytes;
};

}  // namespace KavoFramWork
