#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "framework/core/crypto/Bytes.h"
#include "framework/loading/NetFileType.h"

namespace KavoFramWork {

class NetLoadRequest;
class NetLoaderProcessor;

// The download engine as its processors see it.
class INetLoader {
public:
    virtual ~INetLoader() = default;
    // The head of the processor's queue, removed; null when it is empty or the processor unknown.
    virtual std::shared_ptr<NetLoadRequest> DequeueRequest(const NetLoaderProcessor& processor) = 0;
    // The request's web request starts: it joins the running list.
    virtual void OnStartRequest(const NetLoaderProcessor& processor,
                                const std::shared_ptr<NetLoadRequest>& request) = 0;
    // The attempt ended with the text: it leaves the running list; "404 before" is remembered.
    virtual void OnFinishRequest(const NetLoaderProcessor& processor,
                                 const std::shared_ptr<NetLoadRequest>& request,
                                 const std::string& error) = 0;
    // Queues the request for another attempt; false when it may not retry.
    virtual bool RetryRequest(const NetLoaderProcessor& processor,
                              const std::shared_ptr<NetLoadRequest>& request) = 0;
    // Remembers the request's URL content as answering 404; nothing for null.
    virtual void Mark404(const NetLoadRequest* request) = 0;
    // Whether the request's URL content answered 404 since start; false for null.
    virtual bool Is404Before(const NetLoadRequest* request) const = 0;
    // Starts a routine on the engine's scene object.
    virtual void StartProcessRoutine(Engine::Routine routine) = 0;
    // Unwraps a downloaded byte container; none when it cannot be read.
    virtual std::optional<Bytes> DecodeBytes(const Bytes& bytes, NetFileType fileType) = 0;
};

}  // namespace KavoFramWork
