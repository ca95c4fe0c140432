#pragma once

namespace KavoFramWork {

// The framework's holder of shared structure types; it declares none.
class StaticTools_struct {};

}  // namespace KavoFramWork
