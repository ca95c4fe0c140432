#pragma once

#include <cstddef>

#include "framework/loading/FileLoader.h"
#include "framework/loading/NetLoader.h"

namespace TestSupport {

// True while no texture download and no texture file load runs or waits in a queue.
inline bool LoadersIdle() {
    using KavoFramWork::FileLoader;
    using KavoFramWork::NetLoader;
    NetLoader* loader = NetLoader::InstanceNotAutoCreate();
    FileLoader* files = FileLoader::InstanceNotAutoCreate();
    bool netIdle = loader == nullptr || loader->GetRunningList().empty();
    for (std::size_t lane = 0; loader != nullptr && lane < static_cast<std::size_t>(NetLoader::Lane::Count);
         ++lane) {
        netIdle = netIdle && loader->GetQueue(static_cast<NetLoader::Lane>(lane)).Count() == 0;
    }
    bool filesIdle =
        files == nullptr || (files->GetRunningTextures().empty() && files->GetTextureQueue().Count() == 0);
    return netIdle && filesIdle;
}

}  // namespace TestSupport
