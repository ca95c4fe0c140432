#pragma once

#include "framework/ui/ScrollViewItem.h"

namespace PelkoParade::UI {

// The header cell of the older picture list.
class JigsawItem_Top final : public KavoFramWork::ScrollViewItem {};

}  // namespace PelkoParade::UI
