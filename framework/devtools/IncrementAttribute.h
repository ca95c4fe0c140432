#pragma once

namespace KavoFramWork {

// The step of the console's stepper for a number option.
struct IncrementAttribute {
    double Increment = 0;
};

}  // namespace KavoFramWork
