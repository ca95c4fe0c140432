#pragma once

namespace KavoFramWork {

// The method of a wrapped HTTP request.
enum class NetType : int { GET = 0, POST = 1 };

}  // namespace KavoFramWork
