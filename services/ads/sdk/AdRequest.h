#pragma once

namespace AdsSdk {

// The targeting of an ad load; the game sends it empty.
struct AdRequest {};

}  // namespace AdsSdk
