#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ScriptCommand.h"

namespace Engine {

// The line-based input scripts of headless runs ("--script FILE"). One command per line;
// blank lines and lines starting with '#' are skipped; coordinates are canvas units
// (1080 x 1920, origin bottom-left), mapped onto the screen:
//   tap X Y                      a one-frame touch
//   drag X1 Y1 X2 Y2 [SECONDS]   touch, move evenly over the time (0.5 s), lift
//   pinch X Y FROM TO [SECONDS]  two fingers about (X, Y), side by side, FROM apart to TO apart
//   key NAME                     press and release: escape (or back), return, space, a-z, 0-9, ...
//   wait N | wait SECONDSs       N frames, or a time such as "wait 1.5s"
//   screenshot FILE              a PNG of the screen
class InputScript {
public:
    static constexpr float kDefaultSeconds = 0.5f;

    struct Error {
        int line;
        std::string message;
    };

    // Parses the whole text; false when any line is wrong (every wrong line is listed).
    static bool Parse(std::string_view text, std::vector<ScriptCommand>& commands,
                      std::vector<Error>& errors);
    // The key of a script key name, letter case ignored; false for an unknown name.
    static bool ParseKey(std::string_view name, KeyCode& key);
};

}  // namespace Engine
