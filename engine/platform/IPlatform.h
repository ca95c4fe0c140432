#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/platform/IInputSink.h"

namespace Engine {

class Runtime;

// The seam to the machine: window, events and presentation. The headless one has none.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    virtual bool IsHeadless() const = 0;
    // Delivers the events that came since the last frame: quit, pause and resume, input.
    virtual void PumpEvents(Runtime& runtime) = 0;
    // Shows the frame that was drawn.
    virtual void Present() {}
    // The screen (window) size in pixels.
    virtual Vector2Int GetScreenSize() const = 0;
    virtual void SetWindowSize(int width, int height) {
        (void)width;
        (void)height;
    }
    virtual void SetVSyncCount(int count) { (void)count; }
    // Opens the address in the system's browser; false when it cannot.
    virtual bool OpenURL(const std::string& url) {
        (void)url;
        return false;
    }

    // Where PumpEvents delivers input (null: input is dropped).
    void SetInputSink(IInputSink* sink) { m_InputSink = sink; }
    IInputSink* GetInputSink() const { return m_InputSink; }

private:
    IInputSink* m_InputSink = nullptr;
};

}  // namespace Engine
