/*
 * Plays parsed commands by injecting touch and key events into the InputSystem from a frame hook.
 * Step runs once a frame and gives the current command to Play; Next moves to the following one
 * and resets the frame count, time and arrival flag. Touches and keys take several frames, while a
 * wait that is over or a screenshot lets the next command begin in the same frame.
 */
#include "engine/input/InputScriptRunner.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {

InputScriptRunner::InputScriptRunner(std::vector<ScriptCommand> commands, Screenshot screenshot,
                                     std::function<void(bool)> finished)
    : m_Runtime(Runtime::Current()),
      m_Commands(std::move(commands)),
      m_Screenshot(std::move(screenshot)),
      m_Finished(std::move(finished)) {
    Input::System();  // the input system exists before the first step
    // Order -1001 puts this hook ahead of the input system's own at -1000, so the events Step
    // queues are applied in the same frame.
    m_Hook = m_Runtime.AddFrameHook(
        FramePhase::BeforeUpdate, [this] { Step(); }, InputSystem::kHookOrder - 1);
}

InputScriptRunner::~InputScriptRunner() {
    // The hook captures this, so it must not outlive the object.
    m_Runtime.RemoveFrameHook(m_Hook);
}

Vector2 InputScriptRunner::ToScreen(Vector2 canvas) const {
    // The size is read on each call, so a change of screen size takes effect mid-command. Canvas
    // (540, 960) on a 540 x 960 screen becomes (270, 480).
    Vector2Int screen = m_Runtime.GetPlatform().GetScreenSize();
    return {canvas.x * static_cast<float>(screen.x) / kCanvasWidth,
            canvas.y * static_cast<float>(screen.y) / kCanvasHeight};
}

void InputScriptRunner::HoldWhile(std::function<bool()> predicate) {
    // The predicate lives in a service of the runtime, not in a runner, so a hold can be set
    // before any runner exists.
    Runtime::Current().GetService<Hold>().predicate = std::move(predicate);
}

void InputScriptRunner::Step() {
    if (IsFinished()) {
        return;
    }
    if (const Hold* hold = m_Runtime.FindService<Hold>();
        hold != nullptr && hold->predicate && hold->predicate()) {
        return;
    }
    // A command's first frame adds no time, since that delta passed before the command began.
    m_Elapsed += m_Frame > 0 ? Time::UnscaledDeltaTime() : 0.0f;
    while (!IsFinished()) {
        std::size_t index = m_Index;
        bool used = Play(m_Commands[m_Index]);
        // An unchanged index means the command needs more frames, so its frame count goes up and
        // Step waits for the next one.
        if (m_Index == index) {
            ++m_Frame;
            return;
        }
        if (used) {
            return;  // the next command starts in the next frame
        }
    }
}

void InputScriptRunner::Next() {
    ++m_Index;
    m_Frame = 0;
    m_Elapsed = 0.0f;
    m_Arrived = false;
    // m_Failed is not reset between commands, so one failed screenshot makes the final result
    // false although the script plays on.
    if (IsFinished() && m_Finished) {
        m_Finished(!m_Failed);
    }
}

bool InputScriptRunner::Play(const ScriptCommand& command) {
    InputSystem& input = Input::System();
    int frame = m_Frame;
    switch (command.kind) {
        case ScriptCommand::Kind::Tap:
            input.OnTouch(kFingers[0], frame == 0 ? TouchEventKind::Down : TouchEventKind::Up,
                          ToScreen(command.from));
            if (frame > 0) {
                Next();
            }
            return true;
        case ScriptCommand::Kind::Key:
            input.OnKey(command.key, frame == 0);
            if (frame > 0) {
                Next();
            }
            return true;
        case ScriptCommand::Kind::Drag:
            return PlayDrag(command);
        case ScriptCommand::Kind::Pinch:
            return PlayPinch(command);
        case ScriptCommand::Kind::WaitFrames:
            // "wait 30" uses up frames 0 to 29 and hands over in frame 30; "wait 0" costs no
            // frame.
            if (frame < command.frames) {
                return true;
            }
            Next();
            return false;
        case ScriptCommand::Kind::WaitSeconds:
            if (m_Elapsed < command.seconds) {
                return true;
            }
            Next();
            return false;
        case ScriptCommand::Kind::Screenshot:
            if (!m_Screenshot || !m_Screenshot(command.file)) {
                Log::Error("InputScript: line " + std::to_string(command.line) +
                           ": no screenshot written to " + command.file);
                m_Failed = true;
            }
            Next();
            return false;
    }
    return true;
}

bool InputScriptRunner::PlayDrag(const ScriptCommand& command) {
    InputSystem& input = Input::System();
    if (m_Frame == 0) {
        input.OnTouch(kFingers[0], TouchEventKind::Down, ToScreen(command.from));
    } else if (m_Arrived) {
        input.OnTouch(kFingers[0], TouchEventKind::Up, ToScreen(command.to));
        Next();
    } else {
        // A time of 0 gives t = 1 without dividing by zero; the drag then takes three frames:
        // down, move, up.
        float t = command.seconds > 0.0f ? std::min(1.0f, m_Elapsed / command.seconds) : 1.0f;
        input.OnTouch(kFingers[0], TouchEventKind::Move,
                      ToScreen(Vector2::Lerp(command.from, command.to, t)));
        m_Arrived = t >= 1.0f;
    }
    return true;
}

bool InputScriptRunner::PlayPinch(const ScriptCommand& command) {
    InputSystem& input = Input::System();
    float t = command.seconds > 0.0f ? std::min(1.0f, m_Elapsed / command.seconds) : 1.0f;
    // Frame 0 takes the start distance directly, because a time of 0 already makes t 1. From 200
    // to 600, t = 0.5 gives 400, so fingers about x = 540 stand at 340 and 740.
    float distance = m_Frame == 0 ? command.startDistance
                                  : command.startDistance + (command.endDistance - command.startDistance) * t;
    TouchEventKind kind = m_Frame == 0 ? TouchEventKind::Down
                          : m_Arrived  ? TouchEventKind::Up
                                       : TouchEventKind::Move;
    input.OnTouch(kFingers[0], kind, ToScreen({command.from.x - distance / 2, command.from.y}));
    input.OnTouch(kFingers[1], kind, ToScreen({command.from.x + distance / 2, command.from.y}));
    if (kind == TouchEventKind::Up) {
        Next();
    } else if (m_Frame > 0) {
        m_Arrived = t >= 1.0f;
    }
    return true;
}

}  // namespace Engine
