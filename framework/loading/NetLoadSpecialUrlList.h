#pragma once

#include <set>
#include <string>

namespace KavoFramWork {

// URL contents that answered HTTP 404 since the app started.
struct NetLoadSpecialUrlList {
    std::set<std::string> m_UrlSet_404;
};

}  // namespace KavoFramWork
