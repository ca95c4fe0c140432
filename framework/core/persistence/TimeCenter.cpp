#include "framework/core/persistence/TimeCenter.h"

namespace KavoFramWork {

namespace {

TimeCenter::ClockSource SystemClocks() {
    return TimeCenter::ClockSource{[] { return std::chrono::system_clock::now(); },
                                   [] { return std::chrono::steady_clock::now().time_since_epoch(); }};
}

}  // namespace

void TimeCenter::OnInit() {
    SetClockSource(SystemClocks());
}

void TimeCenter::SetClockSource(ClockSource source) {
    std::lock_guard lock(m_Lock);
    m_Source = std::move(source);
    mOriginalDateTime = m_Source.wallNow();
    m_BaseMonotonic = m_Source.monotonicNow();
}

void TimeCenter::Rebase(TimePoint base) {
    std::lock_guard lock(m_Lock);
    mOriginalDateTime = base;
    m_BaseMonotonic = m_Source.monotonicNow();
}

TimeCenter::TimePoint TimeCenter::TimeValue() {
    std::lock_guard lock(m_Lock);
    if (!m_Source.monotonicNow) {
        return std::chrono::system_clock::now();
    }
    auto elapsed = m_Source.monotonicNow() - m_BaseMonotonic;
    return mOriginalDateTime + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

void TimeCenter::UpdateTime(std::uint64_t secondsSince1970) {
    if (secondsSince1970 == 0) {
        return;
    }
    Rebase(TimePoint(std::chrono::seconds(static_cast<std::int64_t>(secondsSince1970))));
}

}  // namespace KavoFramWork
