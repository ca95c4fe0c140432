/*
 * Builds a list of language cells by cloning a hidden template and lets one of them be picked.
 * OnInit takes the names from the DevOptions links, and AddCell wires each clone to OnCellClick.
 * The selection has no field of its own: it is the colour of the cell images, which OnCellClick
 * writes and SelectedName reads back.
 */
#include "framework/devtools/Panel_LanguageTest.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/devtools/DevFont.h"
#include "framework/devtools/DevOptions.h"
#include "framework/ui/ScaleButton.h"
#include "framework/ui/UIResPathAttribute.h"

namespace KavoFramWork {

namespace {
[[maybe_unused]] const bool kDeclared = UIResPath<Panel_LanguageTest>("UI/Prefabs/_Test/Panel_LanguageTest");
// SelectedName compares against this colour, so it must stay different from kOther.
constexpr Engine::Color kSelected{0, 1, 0, 1};
constexpr Engine::Color kOther{1, 1, 1, 1};
}  // namespace

void Panel_LanguageTest::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Top2;
    property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void Panel_LanguageTest::OnInit() {
    Engine::SceneObject* cellTemplate = BindObject("Panel/Scroll/Content/Cell");
    if (cellTemplate == nullptr) {
        return;
    }
    cellTemplate->SetActive(false);
    IDevToolsLinks* links = DevOptions::Current().Links();
    // Without links the window still works, with a single English cell.
    std::string current = links != nullptr ? links->GetCurrentLanguageName() : "English";
    AddCell(*cellTemplate, current, true);
    if (links == nullptr) {
        return;
    }
    for (const std::string& language : links->GetLanguageNames()) {
        // Skips names that already have a cell, the current language above all. With French
        // current and the names English, French, German, the cells are French, English, German.
        if (std::none_of(m_Cells.begin(), m_Cells.end(),
                         [&](const Cell& cell) { return cell.language == language; })) {
            AddCell(*cellTemplate, language, false);
        }
    }
}

void Panel_LanguageTest::AddCell(Engine::SceneObject& cellTemplate, const std::string& language,
                                 bool selected) {
    Engine::SceneObject* cell = Engine::Instantiate(&cellTemplate);
    cell->SetParent(cellTemplate.GetParent(), false);
    cell->GetTransform()->SetLocalPosition({0, 0, 0});
    // The template was switched off before cloning, so the copy has to be switched on.
    cell->SetActive(true);
    if (Engine::SceneObject* label = cell->FindChild("lb_language")) {
        if (auto* text = label->GetComponent<Engine::Text>()) {
            text->SetFont(DevFont::Get());
            text->SetText(language);
        }
    }
    auto* image = cell->GetComponent<Engine::Image>();
    if (image != nullptr) {
        image->SetColor(selected ? kSelected : kOther);
    }
    if (auto* button = cell->GetComponent<ScaleButton>()) {
        Engine::Ref<Panel_LanguageTest> self(this);
        // The name is captured by value, because the string passed to AddCell need not live as
        // long as the button.
        button->GetOnClick().AddListener([self, language] {
            if (self) {
                self->OnCellClick(language);
            }
        });
    }
    // A cell without an image is stored too: it counts in CellNames but can't show up as selected.
    m_Cells.push_back({language, image});
}

void Panel_LanguageTest::OnCellClick(const std::string& language) {
    // Recolours all cells in one pass, which clears the old selection. A name without a cell would
    // leave none selected and still be stored.
    for (Cell& cell : m_Cells) {
        if (Engine::Image* image = cell.image.Get()) {
            image->SetColor(cell.language == language ? kSelected : kOther);
        }
    }
    GamePrefs::SetString(DevOptions::kLanguageTestKey, language);
}

std::vector<std::string> Panel_LanguageTest::CellNames() const {
    std::vector<std::string> names;
    for (const Cell& cell : m_Cells) {
        names.push_back(cell.language);
    }
    return names;
}

std::string Panel_LanguageTest::SelectedName() const {
    for (const Cell& cell : m_Cells) {
        if (cell.image && cell.image->GetColor() == kSelected) {
            return cell.language;
        }
    }
    // Reached when no cell has an image in the selected colour, for example before OnInit has
    // added cells.
    return {};
}

}  // namespace KavoFramWork
