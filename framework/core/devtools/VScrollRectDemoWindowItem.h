#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/devtools/VScrollRectDemoEntry.h"

namespace KavoFramWork {

// A row of the list demo: "<row> data: entry".
class VScrollRectDemoWindowItem final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> txt_main;

    void OnRefresh(int row, const VScrollRectDemoEntry& entry);
    // The entry as text: the text itself, or "(name, year)".
    static std::string EntryText(const VScrollRectDemoEntry& entry);
};

}  // namespace KavoFramWork
