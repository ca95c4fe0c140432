#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ui/BaseWindow.h"

namespace KavoFramWork {

// The language test window of the developer options: a cell per language, the current one first
// and selected; a click selects a cell and stores its name under "_GameTest_GameLanguage".
// Clicking the mask hides it.
class Panel_LanguageTest final : public BaseWindow {
public:
    // The languages in the order of their cells.
    std::vector<std::string> CellNames() const;
    // The name of the selected cell.
    std::string SelectedName() const;
    void OnCellClick(const std::string& language);

protected:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnClickBgMask() override { Hide(); }

private:
    struct Cell {
        std::string language;
        Engine::Ref<Engine::Image> image;
    };
    void AddCell(Engine::SceneObject& cellTemplate, const std::string& language, bool selected);

    std::vector<Cell> m_Cells;
};

}  // namespace KavoFramWork
