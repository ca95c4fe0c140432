#pragma once

#include "framework/ui/ScaleButton.h"

namespace KavoFramWork {

// A scale button under another name; it behaves exactly like one.
class AudioScaleButton final : public ScaleButton {};

}  // namespace KavoFramWork
