#pragma once

#include "framework/ui/ScaleButton.h"

namespace KavoFramWork {

// A scale button under another name; its click is the scale button's.
class ScaleAudioButton final : public ScaleButton {};

}  // namespace KavoFramWork
