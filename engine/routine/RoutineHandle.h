#pragma once

#include <cstdint>

namespace Engine {

// Names a started routine; it reads not running once the routine has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : m_Id(id) {}

    std::uint64_t GetId() const { return m_Id; }
    bool IsRunning() const;
    explicit operator bool() const { return m_Id != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint64_t m_Id = 0;
};

}  // namespace Engine
