#pragma once

namespace KavoFramWork {

// An empty text-codec class: it has no operations.
class Decode_Str {};

}  // namespace KavoFramWork
