#include "engine/assets/AssetBundleCreateRequest.h"

#include "engine/assets/AssetBundle.h"

namespace Engine {

void AssetBundleCreateRequest::Finish(AssetBundle* bundle) {
    m_Bundle = bundle;
    m_Done = true;
}

}  // namespace Engine
