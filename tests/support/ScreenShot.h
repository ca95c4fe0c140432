#pragma once

#include <string>

namespace TestSupport {

// What the screen tests assert of what is on screen: the layout check, and a screenshot written
// for a person to look at that passes it and, given a reference name, matches its reference.
class ScreenShot {
public:
    // The layout check over the screen now; `where` names the moment in the failure message.
    static void ExpectLayoutFits(const std::string& where);
    // Writes the screen to the PNG file and checks it; the reference suits screens whose art and
    // texts are fixed.
    static void Expect(const std::string& path, const std::string& reference = {});
};

}  // namespace TestSupport
