#pragma once

namespace SDK {

// The ad formats of the ranked loaders.
enum class ADType : int { Banner = 0, IV = 1, RV = 2 };

}  // namespace SDK
