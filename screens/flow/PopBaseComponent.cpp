/*
 * Shows a short count beside an icon and passes button taps to the owner's handler. The count is
 * shortened in steps by size, and each step cuts instead of rounding, so the text never promises
 * more than there is.
 */
#include "screens/flow/PopBaseComponent.h"

#include <fmt/format.h>

#include "framework/ui/SoundManager.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {

constexpr int kPlainLimit = 9999;
constexpr int kOneDecimalLimit = 99999;
constexpr int kWholeThousandsLimit = 998999;

}  // namespace

std::string PopBaseComponent::GetPropCountShowTxt(int num) {
    // Negative numbers also end here and are shown in full.
    if (num <= kPlainLimit) {
        return std::to_string(num);
    }
    if (num <= kOneDecimalLimit) {
        // In single precision, as the counters always computed it: tenths of thousands, cut.
        const float tenths = static_cast<float>(static_cast<int>(static_cast<float>(num) * 0.01f));
        // Example: 12399 gives 123 tenths and so "12.3K", not "12.4K".
        return fmt::format("{:.1f}K", tenths * 0.1f);
    }
    if (num <= kWholeThousandsLimit) {
        // Example: 998999 is cut to 998 and shown as "998K".
        return fmt::format("{}K", static_cast<int>(static_cast<float>(num) * 0.001f));
    }
    return "999K";
}

void PopBaseComponent::OnInit() {
    m_icon = UIChild::Get<Engine::RectTransform>(*this, "Icon");
    m_numTxt = UIChild::Get<Engine::Text>(*this, "Num");
    btn = UIChild::Optional<Engine::Button>(*this, "Button");
    UIChild::OnClick(btn.Get(), this, &PopBaseComponent::OnBtnClick);
}

void PopBaseComponent::ShowTxt(const std::string& str) {
    if (m_numTxt) {
        m_numTxt->SetText(str);
    }
}

void PopBaseComponent::OnBtnClick() {
    if (!clickHandle) {
        return;
    }
    // Without a sound manager the handler still runs, only silently.
    if (auto* sounds = KavoFramWork::SoundManager::Instance()) {
        sounds->PlaySound2D(kClickSound);
    }
    clickHandle();
}

}  // namespace PelkoParade::UI
