#pragma once

#include "framework/ui/ScrollViewItem.h"

namespace KavoFramWork {

// A page of a page view; it adds nothing to the list item.
class PageViewItem : public ScrollViewItem {};

}  // namespace KavoFramWork
