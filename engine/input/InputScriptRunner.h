#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/ScriptCommand.h"

namespace Engine {

// Plays an input script into the run's input system, one step per frame before the input of
// that frame is read. Canvas coordinates (1080 x 1920) are scaled onto the screen per axis.
class InputScriptRunner {
public:
    static constexpr float kCanvasWidth = 1080.0f;
    static constexpr float kCanvasHeight = 1920.0f;

    // Writes a screenshot; false when it could not be written.
    using Screenshot = std::function<bool(const std::string&)>;

    // Starts playing at the next frame; `finished` gets true when every command succeeded.
    InputScriptRunner(std::vector<ScriptCommand> commands, Screenshot screenshot,
                      std::function<void(bool)> finished);
    ~InputScriptRunner();
    InputScriptRunner(const InputScriptRunner&) = delete;
    InputScriptRunner& operator=(const InputScriptRunner&) = delete;

    bool IsFinished() const { return m_Index >= m_Commands.size(); }

    // Holds the running engine's input script while the predicate answers true, for a program
    // whose content arrives in real time (a download) before the script may play; frames and
    // seconds of its commands count from the release. Null releases it.
    static void HoldWhile(std::function<bool()> predicate);

private:
    static constexpr std::int64_t kFingers[2] = {1000, 1001};

    // The run's hold of HoldWhile.
    struct Hold {
        std::function<bool()> predicate;
    };

    void Step();
    // Plays the current command for this frame; true when the frame is used up.
    bool Play(const ScriptCommand& command);
    bool PlayDrag(const ScriptCommand& command);
    bool PlayPinch(const ScriptCommand& command);
    void Next();
    Vector2 ToScreen(Vector2 canvas) const;

    Runtime& m_Runtime;
    Runtime::HookId m_Hook;
    std::vector<ScriptCommand> m_Commands;
    Screenshot m_Screenshot;
    std::function<void(bool)> m_Finished;
    std::size_t m_Index = 0;
    int m_Frame = 0;
    float m_Elapsed = 0.0f;
    bool m_Arrived = false;  // a drag or pinch reached its end; it lifts in the next frame
    bool m_Failed = false;
};

}  // namespace Engine
