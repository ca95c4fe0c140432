#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/platform/IInputSink.h"
#include "engine/platform/ScreenArea.h"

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
    // The whole window (headless: the surface drawn into) in pixels.
    virtual Vector2Int GetSurfaceSize() const = 0;
    // The part of the surface the game draws on, and its size: the screen the game sees.
    ScreenArea GetScreenArea() const { return ScreenArea::Fit(GetSurfaceSize(), m_WidestAspect); }
    Vector2Int GetScreenSize() const { return GetScreenArea().size; }
    // The widest width / height the screen takes (0: any); a wider surface gets bars at the sides.
    void SetWidestAspect(float aspect) { m_WidestAspect = aspect; }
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
    float m_WidestAspect = 0.0f;
};

}  // namespace Engine
