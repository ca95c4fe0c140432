#pragma once

#include "framework/loading/IDecode_Bytes.h"

namespace KavoFramWork {

// The byte codec of encoded asset-bundle downloads.
class IDecode_Bytes_AssetBundle : public IDecode_Bytes {};

}  // namespace KavoFramWork
