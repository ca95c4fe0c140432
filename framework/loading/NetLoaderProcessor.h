#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestTimeouts.h"
#include "engine/routine/Routine.h"
#include "framework/loading/INetLoader.h"
#include "framework/loading/NetLoadRequest.h"
#include "framework/loading/NetLoadTimeoutInfo.h"

namespace KavoFramWork {

// A named group of runners that drains one queue of the download engine, with a default
// time-out for requests that have none of their own. Main thread only.
class NetLoaderProcessor : public std::enable_shared_from_this<NetLoaderProcessor> {
public:
    // Real-time limits of every web request, under the game-time ones: a stalled connection or
    // reply always ends in "time out", whatever the queue.
    static constexpr double kConnectTimeoutSeconds = 10.0;
    static constexpr double kIdleTimeoutSeconds = 10.0;

    NetLoaderProcessor(std::string name, INetLoader* netLoader, NetLoadTimeoutInfo defaultTimeoutInfo);

    const std::string& name() const { return m_Name; }
    const NetLoadTimeoutInfo& defaultTimeoutInfo() const { return m_DefaultTimeoutInfo; }
    // True once the engine let go of the processor.
    bool IsDetached() const { return m_NetLoader == nullptr; }
    // Forgets the engine; runners take no further requests.
    void Detach() { m_NetLoader = nullptr; }
    // Starts that many runners on the engine's scene object.
    void StartRunners(int count);
    // Runs one request at once in a routine of its own, then detaches.
    void RunOnce(std::shared_ptr<NetLoadRequest> request);
    // Replaces the real-time limits of the web requests sent from now on.
    void SetWebTimeouts(const Engine::WebRequestTimeouts& timeouts) { m_WebTimeouts = timeouts; }

private:
    static Engine::Routine ProcessLoadQueue(std::shared_ptr<NetLoaderProcessor> self);
    static Engine::Routine RunOnceRoutine(std::shared_ptr<NetLoaderProcessor> self,
                                          std::shared_ptr<NetLoadRequest> request);
    static Engine::Routine _DoLoad(std::shared_ptr<NetLoaderProcessor> self,
                                   std::shared_ptr<NetLoadRequest> request);
    static Engine::Routine ReadBundle(std::shared_ptr<NetLoadRequest> request, Bytes bytes,
                                      std::shared_ptr<NetLoadRequest::Results> results,
                                      std::shared_ptr<std::string> working, bool textureBundle);
    std::optional<std::string> CheckBeforeLoad(const NetLoadRequest& request) const;
    std::shared_ptr<Engine::WebRequest> MakeWebRequest(const NetLoadRequest& request) const;
    static std::string FinalText(const NetLoadRequest& request, long responseCode,
                                 const std::string& working);
    static void ReadResults(NetLoadRequest& request, const Engine::WebRequest& web,
                            NetLoadRequest::Results& results);

    std::string m_Name;
    INetLoader* m_NetLoader;
    NetLoadTimeoutInfo m_DefaultTimeoutInfo;
    Engine::WebRequestTimeouts m_WebTimeouts{kConnectTimeoutSeconds, kIdleTimeoutSeconds, 0.0};
};

}  // namespace KavoFramWork
