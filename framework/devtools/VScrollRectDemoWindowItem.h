#pragma once

#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/devtools/VScrollRectDemoEntry.h"
#include "framework/ui/VerticalScrollRectItem.h"

namespace KavoFramWork {

// A row of the list demo: "<row> data: entry".
class VScrollRectDemoWindowItem final : public VerticalScrollRectItem {
public:
    Engine::Ref<Engine::Text> txt_main;

    // The entry as text: the text itself, or "(name, year)".
    static std::string EntryText(const VScrollRectDemoEntry& entry);

protected:
    void OnInit() override;
    void OnRefresh(int index, const std::any& data) override;
};

}  // namespace KavoFramWork
