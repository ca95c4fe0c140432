#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/routine/RoutineHandle.h"
#include "engine/scene/AsyncOperation.h"

namespace Engine {

class Routine;

// What a routine waits for when it yields. Every wait but the end of the frame lasts at
// least until the next frame.
struct NextFrame {};
struct WaitFrames {
    int count = 1;
};
struct WaitForSeconds {
    float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
struct WaitForEndOfFrame {};

enum class YieldKind {
    NextFrame,
    Frames,
    ScaledSeconds,
    RealSeconds,
    Until,
    While,
    EndOfFrame,
    Nested,
    Operation,
    Handle
};

class YieldInstruction {
public:
    YieldInstruction();
    YieldInstruction(NextFrame);
    YieldInstruction(WaitFrames wait);
    YieldInstruction(WaitForSeconds wait);
    YieldInstruction(WaitForSecondsRealtime wait);
    YieldInstruction(WaitUntil wait);
    YieldInstruction(WaitWhile wait);
    YieldInstruction(WaitForEndOfFrame);
    // A nested routine: it starts at once and the yielder resumes after it has ended.
    YieldInstruction(Routine&& nested);
    // A started routine: the yielder resumes after it has ended.
    YieldInstruction(RoutineHandle handle);
    YieldInstruction(std::shared_ptr<const IAsyncOperation> operation);
    template <class T>
    requires std::is_base_of_v<IAsyncOperation, T> YieldInstruction(std::shared_ptr<T> operation)
        : YieldInstruction(std::shared_ptr<const IAsyncOperation>(std::move(operation))) {}
    YieldInstruction(YieldInstruction&&) noexcept;
    YieldInstruction& operator=(YieldInstruction&&) noexcept;
    ~YieldInstruction();

    YieldKind GetKind() const { return m_Kind; }
    int GetFrames() const { return m_Frames; }
    float GetSeconds() const { return m_Seconds; }
    const std::function<bool()>& GetPredicate() const { return m_Predicate; }
    const std::shared_ptr<const IAsyncOperation>& GetOperation() const { return m_Operation; }
    RoutineHandle GetHandle() const { return m_Handle; }
    Routine* GetNested() const { return m_Nested.get(); }
    // Takes the nested routine out; the instruction keeps none.
    std::unique_ptr<Routine> TakeNested() { return std::move(m_Nested); }

private:
    YieldKind m_Kind = YieldKind::NextFrame;
    int m_Frames = 0;
    float m_Seconds = 0.0f;
    std::function<bool()> m_Predicate;
    std::shared_ptr<const IAsyncOperation> m_Operation;
    std::unique_ptr<Routine> m_Nested;
    RoutineHandle m_Handle;
};

}  // namespace Engine
