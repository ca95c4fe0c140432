#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/ui/BaseUIComponent.h"
#include "framework/ui/ISnapScollViewItem.h"

namespace PelkoParade::UI {

// One difficulty of the difficulty window's carousel: its piece count, larger and darker the
// nearer it is to the centre; a tap asks for it. Its size is set in the template.
class SelectItem final : public Game::UI::BaseUIComponent, public KestinGame::ISnapScollViewItem {
public:
    static constexpr Engine::Color gray_colol_txt{0.6f, 0.6f, 0.6f, 1.0f};
    static constexpr float kLift = 35.0f;

    Engine::Vector2 GetItemSize() override;
    void SetItemAnchorPos(Engine::Vector2 position) override;
    // Scale 0.66..1 and grey..black by the clamped value; lifted by 35 times the value.
    void SetItemInterp(float interp) override;
    void SetClickHandle(std::function<void(KestinGame::Pelko::PelkoMapSizeType)> handle) {
        clickHandle = std::move(handle);
    }
    Engine::Text* label() const { return text.Get(); }

    KestinGame::Pelko::PelkoMapSizeType blocksType = KestinGame::Pelko::PelkoMapSizeType::_36;
    std::function<void(KestinGame::Pelko::PelkoMapSizeType)> clickHandle;

protected:
    void OnInit() override;

private:
    void OnBtnClick();

    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::Button> btn;
    Engine::Ref<Engine::Text> text;
};

// Registers the template component "SelectItem" with its "blocksType" (0..5).
void RegisterSelectItem();

}  // namespace PelkoParade::UI
