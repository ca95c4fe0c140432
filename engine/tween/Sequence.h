#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

// A timeline of tweens and callbacks. Tweens put into a sequence belong to it: they are advanced
// by it and die with it. The timeline is built before the sequence first runs.
class Sequence final : public Tween {
public:
    // Makes an empty, linear sequence that is not yet running (Tweens starts it).
    static std::shared_ptr<Sequence> Make();

    // Adds a tween at the end of the timeline.
    Sequence& Append(Tween& tween);
    // Adds a tween at the start time of the tween (or interval) added last.
    Sequence& Join(Tween& tween);
    // Adds a tween at a time.
    Sequence& Insert(float time, Tween& tween);
    // Adds a tween at the start, moving everything else later by its length.
    Sequence& Prepend(Tween& tween);
    // Adds an empty stretch at the end.
    Sequence& AppendInterval(float seconds);
    // Adds an empty stretch at the start, moving everything else later.
    Sequence& PrependInterval(float seconds);
    // Calls the action when the timeline reaches its current end.
    Sequence& AppendCallback(Callback callback);
    // Calls the action when the timeline reaches the time.
    Sequence& InsertCallback(float time, Callback callback);

    std::size_t GetItemCount() const { return m_Items.size(); }

protected:
    void Apply(float loopTime, int loopIndex) override;
    void OnDead() override;

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<Tween> tween;
        Callback callback;
        bool fired = false;
    };

    Sequence() = default;
    bool Accept(Tween& tween);
    void Add(float start, std::shared_ptr<Tween> tween, Callback callback);
    void Shift(float seconds);
    void MoveTo(float time);
    void MoveForward(float time);
    void MoveBackward(float time);

    std::vector<Item> m_Items;
    float m_LastStart = 0.0f;
    float m_Time = 0.0f;
    int m_LastLoop = 0;
};

}  // namespace Engine
