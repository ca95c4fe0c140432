/*
 * Turns each kind of wait into one tagged value: a constructor sets m_Kind and the field that kind
 * uses, if any, and the other fields keep their defaults. The destructor and the moves are defined
 * here, where Routine is a complete type, because the unique_ptr to it cannot be destroyed with
 * the forward declaration the header has.
 */
#include "engine/routine/YieldInstruction.h"

#include "engine/routine/Routine.h"

namespace Engine {

YieldInstruction::YieldInstruction() = default;
YieldInstruction::YieldInstruction(NextFrame) {}
YieldInstruction::YieldInstruction(WaitFrames wait) : m_Kind(YieldKind::Frames), m_Frames(wait.count) {}
YieldInstruction::YieldInstruction(WaitForSeconds wait)
    : m_Kind(YieldKind::ScaledSeconds), m_Seconds(wait.seconds) {}
YieldInstruction::YieldInstruction(WaitForSecondsRealtime wait)
    : m_Kind(YieldKind::RealSeconds), m_Seconds(wait.seconds) {}
YieldInstruction::YieldInstruction(WaitUntil wait)
    : m_Kind(YieldKind::Until), m_Predicate(std::move(wait.predicate)) {}
YieldInstruction::YieldInstruction(WaitWhile wait)
    : m_Kind(YieldKind::While), m_Predicate(std::move(wait.predicate)) {}
YieldInstruction::YieldInstruction(WaitForEndOfFrame) : m_Kind(YieldKind::EndOfFrame) {}
// The nested routine moves to the heap, since the header could not hold an incomplete type by
// value.
YieldInstruction::YieldInstruction(Routine&& nested)
    : m_Kind(YieldKind::Nested), m_Nested(std::make_unique<Routine>(std::move(nested))) {}
YieldInstruction::YieldInstruction(RoutineHandle handle) : m_Kind(YieldKind::Handle), m_Handle(handle) {}
YieldInstruction::YieldInstruction(std::shared_ptr<const IAsyncOperation> operation)
    : m_Kind(YieldKind::Operation), m_Operation(std::move(operation)) {}
YieldInstruction::YieldInstruction(YieldInstruction&&) noexcept = default;
YieldInstruction& YieldInstruction::operator=(YieldInstruction&&) noexcept = default;
YieldInstruction::~YieldInstruction() = default;

}  // namespace Engine
