/*
 * Shows one size choice in a snapping carousel and reports taps on it. The template registration
 * fills blocksType, OnInit then turns it into the label text, and the scroll view drives position
 * and emphasis through the interface methods. A tap passes blocksType to clickHandle, or does
 * nothing while no handler is set.
 */
#include "screens/road/SelectItem.h"

#include <algorithm>
#include <string>

#include "data/manager/DataHelper.h"
#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateRegistry.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void SelectItem::OnInit() {
    content = dynamic_cast<Engine::RectTransform*>(GetSceneObject()->GetTransform());
    btn = UIChild::Optional<Engine::Button>(*this, "");
    text = UIChild::Get<Engine::Text>(*this, "Label");
    UIChild::OnClick(btn.Get(), this, &SelectItem::OnBtnClick);
    // The label is written once from blocksType, so the type has to be set before OnInit; a later
    // change alters what a tap reports but not the text.
    if (text) {
        text->SetText(std::to_string(QD::DataHelper::GetPieceCountBySizeType(static_cast<int>(blocksType))));
    }
}

Engine::Vector2 SelectItem::GetItemSize() {
    if (!content) {
        return {};
    }
    const Engine::Rect rect = content->GetRect();
    return {rect.width, rect.height};
}

void SelectItem::SetItemAnchorPos(Engine::Vector2 position) {
    if (content) {
        content->SetAnchoredPosition(position);
    }
}

void SelectItem::SetItemInterp(float interp) {
    if (!text) {
        return;
    }
    // The clamp covers scale and colour, while the lift below uses the raw value: 0.5 gives scale
    // 0.83, grey 0.3 and y 17.5, but 1.2 gives scale 1, black and y 42.
    const float a = std::clamp(interp, 0.0f, 1.0f);
    const float scale = 0.66f + 0.34f * a;
    text->GetSceneObject()->GetTransform()->SetLocalScale({scale, scale, scale});
    const Engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    text->SetColor(gray_colol_txt + (black - gray_colol_txt) * a);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(text->GetSceneObject()->GetTransform())) {
        rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, interp * kLift});
    }
}

void SelectItem::OnBtnClick() {
    if (clickHandle) {
        clickHandle(blocksType);
    }
}

void RegisterSelectItem() {
    Engine::TemplateRegistry::RegisterComponent<SelectItem>(
        "SelectItem",
        [](SelectItem& item, const nlohmann::json& settings, Engine::TemplateContext&) {
            int type = 0;
            if (!Engine::TemplateFields::Field<int>(settings, "blocksType", [&](int v) { type = v; })) {
                return false;
            }
            // Checked before the cast, because static_cast would let a number such as 6 through as
            // a size type.
            if (type < 0 || type > 5) {
                return Engine::TemplateFields::Refuse("blocksType");
            }
            item.blocksType = static_cast<KestinGame::Pelko::PelkoMapSizeType>(type);
            return true;
        },
        [](const SelectItem& from, SelectItem& to, Engine::CloneContext&) {
            // The click handler is not copied, so each clone needs its own SetClickHandle.
            to.blocksType = from.blocksType;
        });
}

}  // namespace PelkoParade::UI
