#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace SoakPlayer {

// The player's events for the soak script, one JSON object a line, flushed at once so that a
// killed run keeps every line it wrote: {"time":..,"real":..,"event":"board","picture":...,
// "size":...,"completed":[...]}, with the game time and the steady clock's seconds.
class SoakEvents {
public:
    explicit SoakEvents(const std::string& path);

    void Board(const std::string& picture, int size, const std::vector<int>& completed);
    void Placed(const std::string& picture, int completedCount);
    void Finished(const std::string& picture, int size);
    void Left(const std::string& picture, int completedCount);
    void ResumeMissed(const std::string& picture);
    void Action(const std::string& name);
    // A moment of the kill test's roads: {"event":"moment","name":...} and the fields given, which
    // start with a comma.
    void Moment(const std::string& name, const std::string& fields);

private:
    void Write(const std::string& event, const std::string& fields);
    static std::string Quoted(const std::string& text);

    std::ofstream m_Out;
};

}  // namespace SoakPlayer
