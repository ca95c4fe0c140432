/*
 * Turns the players' reports into JSON lines and appends them to one file. The public methods only
 * build the fields, each beginning with a comma, and Write puts the times and the event name
 * before them.
 */
#include "tools/soak_player/SoakEvents.h"

#include <chrono>

#include "engine/time/Time.h"

namespace SoakPlayer {

// Opened for appending, so a later run adds to the lines already there. With an empty path the
// stream stays closed, and Write drops every event.
SoakEvents::SoakEvents(const std::string& path) {
    if (!path.empty()) {
        m_Out.open(path, std::ios::app);
    }
}

void SoakEvents::Board(const std::string& picture, int size, const std::vector<int>& completed) {
    std::string list;
    for (int id : completed) {
        list += (list.empty() ? "" : ",") + std::to_string(id);
    }
    Write("board", ",\"picture\":" + Quoted(picture) + ",\"size\":" + std::to_string(size) +
                       ",\"completed\":[" + list + "]");
}

void SoakEvents::Placed(const std::string& picture, int completedCount) {
    Write("placed", ",\"picture\":" + Quoted(picture) + ",\"count\":" + std::to_string(completedCount));
}

void SoakEvents::Finished(const std::string& picture, int size) {
    Write("finished", ",\"picture\":" + Quoted(picture) + ",\"size\":" + std::to_string(size));
}

void SoakEvents::Left(const std::string& picture, int completedCount) {
    Write("left", ",\"picture\":" + Quoted(picture) + ",\"count\":" + std::to_string(completedCount));
}

void SoakEvents::ResumeMissed(const std::string& picture) {
    Write("resume_missed", ",\"picture\":" + Quoted(picture));
}

void SoakEvents::Action(const std::string& name) {
    Write("action", ",\"name\":" + Quoted(name));
}

void SoakEvents::Moment(const std::string& name, const std::string& fields) {
    Write("moment", ",\"name\":" + Quoted(name) + fields);
}

void SoakEvents::Write(const std::string& event, const std::string& fields) {
    if (m_Out.is_open()) {
        // "real": seconds of the steady clock (CLOCK_MONOTONIC), comparable with another process's.
        const double real =
            std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        // Without fixed notation the default six digits would print 123456.789 as 123457.
        m_Out << std::fixed << "{\"time\":" << Engine::Time::GetTime() << ",\"real\":" << real
              << ",\"event\":\"" << event << "\"" << fields << "}" << std::endl;
    }
}

// Puts a backslash before quotes and backslashes and leaves out control characters. The cast keeps
// the bytes of UTF-8 letters, which would be negative in a signed char and be dropped.
std::string SoakEvents::Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        if (static_cast<unsigned char>(c) >= 0x20) {
            quoted += c;
        }
    }
    return quoted + "\"";
}

}  // namespace SoakPlayer
