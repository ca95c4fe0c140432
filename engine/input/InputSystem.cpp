/*
 * Queues the platform's input events and turns them into per-frame state. The touch, mouse and key
 * handlers only append to the queue; file drops skip it and reach their listeners immediately.
 * ProcessFrame, run by a BeforeUpdate hook, clears the last frame's changes, applies the queued
 * events in order of arrival and then updates the mouse pinch. MousePinch writes its fingers into
 * the same m_Touches as real touches, so readers get both from one list.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Guard.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// A button outside 0 to 2 reads as not pressed, and its events change no button state.
bool ValidButton(int button) {
    return button >= 0 && button < InputSystem::kMouseButtons;
}

}  // namespace

InputSystem::InputSystem() : m_Runtime(Runtime::Current()) {
    m_Runtime.GetPlatform().SetInputSink(this);
    m_Hook = m_Runtime.AddFrameHook(
        FramePhase::BeforeUpdate, [this] { ProcessFrame(); }, kHookOrder);
}

InputSystem::~InputSystem() {
    // The sink is cleared only while it is still this object, so one set later by other code stays
    // in place.
    if (m_Runtime.GetPlatform().GetInputSink() == this) {
        m_Runtime.GetPlatform().SetInputSink(nullptr);
    }
    m_Runtime.RemoveFrameHook(m_Hook);
}

void InputSystem::OnMouseMove(Vector2 position) {
    m_Queue.push_back(Event{Event::Kind::MouseMove, position});
}

void InputSystem::OnMouseButton(int button, bool down, Vector2 position) {
    Event event{Event::Kind::MouseButton, position};
    event.button = button;
    event.down = down;
    m_Queue.push_back(event);
}

void InputSystem::OnMouseWheel(float notches, Vector2 position) {
    Event event{Event::Kind::Wheel, position};
    event.amount = notches;
    m_Queue.push_back(event);
}

void InputSystem::OnKey(KeyCode key, bool down) {
    Event event{Event::Kind::Key, {}};
    event.key = key;
    event.down = down;
    m_Queue.push_back(event);
}

void InputSystem::OnFilesDropped(const std::vector<std::string>& paths, Vector2 windowPoint) {
    auto listeners = m_DropListeners;  // a listener may remove itself
    // Looping over the copy means a listener removed during a drop still gets that drop, and one
    // added gets only later ones.
    for (const auto& listener : listeners) {
        Guard("file drop listener", [&] { listener.second(paths, windowPoint); });
    }
}

std::uint64_t InputSystem::AddFileDropListener(FileDropListener listener) {
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    m_DropListeners.emplace_back(++m_NextDropListenerId, std::move(listener));
    return m_NextDropListenerId;
}

void InputSystem::RemoveFileDropListener(std::uint64_t id) {
    std::erase_if(m_DropListeners, [id](const auto& listener) { return listener.first == id; });
}

void InputSystem::OnTouch(std::int64_t finger, TouchEventKind kind, Vector2 position) {
    Event event{Event::Kind::Touch, position};
    event.finger = finger;
    event.touch = kind;
    m_Queue.push_back(event);
}

bool InputSystem::GetMouseButton(int button) const {
    return ValidButton(button) && m_Buttons[static_cast<std::size_t>(button)];
}

bool InputSystem::GetMouseButtonDown(int button) const {
    return ValidButton(button) && m_ButtonsDown[static_cast<std::size_t>(button)];
}

bool InputSystem::GetMouseButtonUp(int button) const {
    return ValidButton(button) && m_ButtonsUp[static_cast<std::size_t>(button)];
}

void InputSystem::ProcessFrame() {
    float time = Time::RealtimeSinceStartup();
    // Down and up flags and the scroll delta last one frame; m_Buttons and m_Keys carry over, as
    // they hold what is still pressed.
    m_ButtonsDown.fill(false);
    m_ButtonsUp.fill(false);
    m_KeysDown.reset();
    m_KeysUp.reset();
    m_ScrollDelta = 0.0f;
    m_Touches.BeginFrame();
    // Moving the queue out makes events added while these are applied wait for the next frame. The
    // clear() gives the moved-from vector a known state.
    std::vector<Event> events = std::move(m_Queue);
    m_Queue.clear();
    for (const Event& event : events) {
        Apply(event, time);
    }
    // This runs after the events, so it sees this frame's wheel turns, and before EndFrame, so the
    // touches it moves or lifts belong to this frame.
    m_Pinch.Update(time);
    m_Touches.EndFrame();
}

void InputSystem::Apply(const Event& event, float time) {
    switch (event.kind) {
        case Event::Kind::MouseMove:
            m_MousePosition = event.position;
            m_Pinch.OnMove(event.position);
            break;
        case Event::Kind::MouseButton:
            if (ValidButton(event.button)) {
                // The flag records a change of state, so a down event for a button held since an
                // earlier frame is no new press. A press and release within one frame set both
                // flags and leave the button up.
                auto index = static_cast<std::size_t>(event.button);
                (event.down ? m_ButtonsDown : m_ButtonsUp)[index] = m_Buttons[index] != event.down;
                m_Buttons[index] = event.down;
            }
            m_MousePosition = event.position;
            m_Pinch.OnButton(event.button, event.down, event.position, time);
            break;
        case Event::Kind::Wheel:
            m_ScrollDelta += event.amount;
            m_MousePosition = event.position;
            // While a pinch is under way the claim is not asked, so the wheel keeps driving that
            // pinch even over a scrolling list.
            if (m_Pinch.IsPinching() || !m_WheelClaim || !m_WheelClaim(event.position)) {
                m_Pinch.OnWheel(event.amount, event.position, time,
                                static_cast<float>(m_Runtime.GetPlatform().GetScreenSize().y));
            }
            break;
        case Event::Kind::Key:
            // Count is the size of the bitsets, so set() with it would throw std::out_of_range.
            if (event.key != KeyCode::None && event.key != KeyCode::Count) {
                (event.down ? m_KeysDown : m_KeysUp)
                    .set(Index(event.key), m_Keys.test(Index(event.key)) != event.down);
                m_Keys.set(Index(event.key), event.down);
            }
            break;
        case Event::Kind::Touch:
            switch (event.touch) {
                case TouchEventKind::Down:
                    m_Touches.Down(event.finger, event.position, time);
                    break;
                case TouchEventKind::Move:
                    m_Touches.Move(event.finger, event.position);
                    break;
                case TouchEventKind::Up:
                    m_Touches.Up(event.finger, event.position, time);
                    break;
                case TouchEventKind::Cancel:
                    m_Touches.Cancel(event.finger);
                    break;
            }
            break;
    }
}

}  // namespace Engine
