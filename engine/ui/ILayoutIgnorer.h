#pragma once

namespace Engine {

// An element that layout groups skip when it says so.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;

    // True when layout groups leave this object alone.
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace Engine
