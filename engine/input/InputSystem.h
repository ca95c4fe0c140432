#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/MousePinch.h"
#include "engine/input/TouchTracker.h"
#include "engine/platform/IInputSink.h"

namespace Engine {

// One run's input: the sink the platform feeds (tests and scripts inject through the same
// calls), turned into the frame's touches, mouse and key states at the start of each frame,
// before any Update. Made by Input on first use; it then takes the platform's input sink.
class InputSystem final : public IInputSink {
public:
    static constexpr int kHookOrder = -1000;
    static constexpr int kMouseButtons = 3;

    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void OnMouseMove(Vector2 position) override;
    void OnMouseButton(int button, bool down, Vector2 position) override;
    void OnMouseWheel(float notches, Vector2 position) override;
    void OnKey(KeyCode key, bool down) override;
    void OnTouch(std::int64_t finger, TouchEventKind kind, Vector2 position) override;
    // Hands the drop to every file-drop listener at once, in the order they were added.
    void OnFilesDropped(const std::vector<std::string>& paths, Vector2 windowPoint) override;

    using FileDropListener = std::function<void(const std::vector<std::string>&, Vector2)>;
    // Listens to desktop file drops; returns the id that removes it.
    std::uint64_t AddFileDropListener(FileDropListener listener);
    void RemoveFileDropListener(std::uint64_t id);

    // Answers whether a wheel turn at a screen point belongs to something under the pointer (a
    // list that scrolls); such a turn only counts in the scroll delta and makes no pinch.
    using WheelClaim = std::function<bool(Vector2)>;
    void SetWheelClaim(WheelClaim claim) { m_WheelClaim = std::move(claim); }

    const std::vector<Touch>& GetTouches() const { return m_Touches.GetTouches(); }
    Vector2 GetMousePosition() const { return m_MousePosition; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    float GetScrollDelta() const { return m_ScrollDelta; }
    bool GetKey(KeyCode key) const { return m_Keys.test(Index(key)); }
    bool GetKeyDown(KeyCode key) const { return m_KeysDown.test(Index(key)); }
    bool GetKeyUp(KeyCode key) const { return m_KeysUp.test(Index(key)); }

private:
    struct Event {
        enum class Kind { MouseMove, MouseButton, Wheel, Key, Touch } kind;
        Vector2 position;
        int button = 0;
        bool down = false;
        float amount = 0.0f;
        KeyCode key = KeyCode::None;
        std::int64_t finger = 0;
        TouchEventKind touch = TouchEventKind::Down;
    };
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

    void ProcessFrame();
    void Apply(const Event& event, float time);

    Runtime& m_Runtime;
    Runtime::HookId m_Hook;
    std::vector<Event> m_Queue;
    std::vector<std::pair<std::uint64_t, FileDropListener>> m_DropListeners;
    std::uint64_t m_NextDropListenerId = 0;
    WheelClaim m_WheelClaim;
    TouchTracker m_Touches;
    MousePinch m_Pinch{m_Touches};
    Vector2 m_MousePosition;
    std::array<bool, kMouseButtons> m_Buttons{};
    std::array<bool, kMouseButtons> m_ButtonsDown{};
    std::array<bool, kMouseButtons> m_ButtonsUp{};
    float m_ScrollDelta = 0.0f;
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);
    std::bitset<kKeyCount> m_Keys;
    std::bitset<kKeyCount> m_KeysDown;
    std::bitset<kKeyCount> m_KeysUp;
};

}  // namespace Engine
