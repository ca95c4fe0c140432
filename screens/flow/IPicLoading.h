#pragma once

#include <functional>

namespace PelkoParade::UI {

// A loading overlay that shows and hides itself, with or without its animation.
class IPicLoading {
public:
    virtual ~IPicLoading() = default;
    virtual void ShowLoading(bool ani, std::function<void()> onfinish) = 0;
    virtual void HideLoading(bool ani, std::function<void()> onfinish) = 0;
};

}  // namespace PelkoParade::UI
