#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/devtools/DevOptionInfo.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/ScaleButton.h"

namespace KavoFramWork {

// The developer console: the options page as a scrolling list grouped by category, a text per
// panel, a button per action and a stepper per number.
class DevConsoleWindow final : public BaseWindow {
protected:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const UIWindowContextPtr& showData) override;
    void OnAfterHide(const UIWindowContextPtr& hideData) override;
    void OnClickBgMask() override { Hide(); }

private:
    struct Row {
        DevOptionInfo option;
        Engine::Ref<Engine::Text> label;
    };

    Engine::Text* AddText(Engine::SceneObject* parent, const std::string& text, int size,
                          Engine::Color color);
    void AddCategory(const std::string& category);
    void AddRow(const DevOptionInfo& option);
    ScaleButton* AddButton(Engine::SceneObject* parent, const std::string& caption, float height);
    void Step(const DevOptionInfo& option, double direction);
    void RefreshTexts();
    static std::string LabelOf(const DevOptionInfo& option);

    Engine::Ref<Engine::SceneObject> m_Content;
    std::vector<Row> m_Rows;
    Subscription m_PropertyChanged;
};

}  // namespace KavoFramWork
