/*
 * Lets the player tick several tiles in a grid and send them off together. ShowView packs the ids
 * and start height into the window context, OnBeforeShow unpacks them, measures the grid and fills
 * it with pooled items, and each tick comes back through OnTicked into list_selectItemId. Send
 * raises that list as an event and closes. The start height in data also serves both animations,
 * so data has to outlive the show itself.
 */
#include "game/jigsaw/ui/PanelView_MultiSelect.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "data/manager/DataHelper.h"
#include "engine/assets/Instantiate.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/UIAnimationHelper.h"
#include "framework/ui/UIConst.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "game/jigsaw/data/PelkoDataHelper.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "screens/flow/UIChild.h"

namespace KestinGame::Pelko::UI {

using KavoFramWork::UIConst;

namespace {

[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<PanelView_MultiSelect>("Jigsaw/UI/PanelView_MultiSelect");

// Distance from one cell's edge to the same edge of the next, used for both columns and rows.
constexpr float kPitch = UIConst::dragItemWidth + UIConst::dragItemSpace;

// Length of n cells in a line with gaps only between them: three cells take three widths and two
// spaces.
float Span(int n) {
    return UIConst::dragItemWidth * static_cast<float>(n) +
           UIConst::dragItemSpace * static_cast<float>(n - 1);
}

}  // namespace

// Works from its arguments and constants alone, with no window state, so it can be called without
// a panel.
PanelView_MultiSelect::GridLayout PanelView_MultiSelect::Measure(Engine::Vector2 canvas, float bannerHeight,
                                                                 int count) {
    GridLayout layout;
    layout.columns = 1;
    // Columns are added while one more still fits strictly inside the canvas. The count starts at
    // 1, so a very narrow canvas still gets a column and the divisions by columns stay valid.
    while (Span(layout.columns + 1) < canvas.x) {
        ++layout.columns;
    }
    layout.begin = {(canvas.x - Span(layout.columns)) / 2, kGridTop};
    // Rounds up so that a part-filled row counts: 7 tiles in 3 columns give (7 + 2) / 3 = 3 rows.
    layout.rows = (count + layout.columns - 1) / layout.columns;
    layout.gridHeight = Span(layout.rows) + kGridPadding;
    // The grid may use 82% of what the banner and button area leave. With a canvas 1920 high and a
    // banner of 120, that is (1920 - 120 - 280) * 0.82 = 1246.4.
    layout.maxGridHeight = (canvas.y - bannerHeight - SendButtonAreaHeight) * ItemRemainHeightUseRatio;
    // A short grid shrinks the panel to fit it, while a tall one stops at the limit and scrolls
    // instead.
    layout.totalHeight =
        bannerHeight + SendButtonAreaHeight + std::min(layout.gridHeight, layout.maxGridHeight);
    layout.scrolls = layout.gridHeight > layout.maxGridHeight;
    return layout;
}

void PanelView_MultiSelect::ShowView(float beginHeight, const std::vector<int>& showList) {
    if (beginHeight < 0.0f || showList.empty()) {
        return;
    }
    // The context must hold exactly this shared_ptr type, since OnBeforeShow casts to it by type.
    auto shown = std::make_shared<PanelMultiShowData>(PanelMultiShowData{beginHeight, showList});
    if (auto* manager = KavoFramWork::UIManager::Instance()) {
        manager->ShowWindow<PanelView_MultiSelect>(
            std::make_shared<KavoFramWork::UIWindowContextData>("multi", std::any(shown)));
    }
}

void PanelView_MultiSelect::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Black;
}

void PanelView_MultiSelect::OnInit() {
    rect_root = BindField<Engine::RectTransform>("Root");
    cg = BindField<Engine::CanvasGroup>("Root");
    sr = BindField<Engine::ScrollRect>("Root/Scroll");
    rect_contentRoot = BindField<Engine::RectTransform>("Root/Scroll/Viewport/Content");
    obj_spawnItem = BindObject("Root/Scroll/Viewport/Content/Item");
    rect_mask = BindField<Engine::RectTransform>("Root/Bottom");
    rect_sendBtn = BindField<Engine::RectTransform>("Root/Bottom/Send");
    btn_send = BindField<Engine::Button>("Root/Bottom/Send");
    txt_send_after = BindField<Engine::Text>("Root/Bottom/Send/Count");
    rect_banner = BindField<Engine::RectTransform>("Root/Bottom/Banner");
    btn_close = BindField<Engine::Button>("Root/Close");
    rect_closeImg = BindField<Engine::RectTransform>("Root/Close/Icon");
    // With a binding missing, the template and buttons below could be null, so the set-up stops
    // here.
    if (HasBindFailure()) {
        return;
    }
    // The template itself stays hidden; TakeItem activates the copies made from it.
    obj_spawnItem->SetActive(false);
    PelkoParade::UI::UIChild::OnClick(btn_close.Get(), this, &PanelView_MultiSelect::CloseAnimated);
    PelkoParade::UI::UIChild::OnClick(btn_send.Get(), this, &PanelView_MultiSelect::Send);
}

void PanelView_MultiSelect::ApplyLayout(const GridLayout& layout, float bannerHeight) {
    const float bottom = bannerHeight + SendButtonAreaHeight;
    rect_root->SetSizeDelta({rect_root->GetSizeDelta().x, layout.totalHeight});
    // The content is taller than the grid by the bottom area, so the last row can be scrolled
    // clear of the send button and banner.
    rect_contentRoot->SetSizeDelta({rect_contentRoot->GetSizeDelta().x, bottom + layout.gridHeight});
    rect_sendBtn->SetAnchoredPosition({rect_sendBtn->GetAnchoredPosition().x, bannerHeight});
    rect_banner->SetSizeDelta({rect_banner->GetSizeDelta().x, bannerHeight});
    rect_mask->SetSizeDelta({rect_mask->GetSizeDelta().x, bottom});
    sr->SetEnabled(layout.scrolls);
}

void PanelView_MultiSelect::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    data = nullptr;
    if (showData) {
        // The pointer form of any_cast gives null on another type instead of throwing, which
        // leaves data null and the grid empty.
        if (const auto* shown = std::any_cast<std::shared_ptr<PanelMultiShowData>>(&showData->data())) {
            data = *shown;
        }
    }
    // Cleared on each show, so an animated close last time does not decide how this one ends.
    CloseUseAnimation = false;
    const std::vector<int> ids = data ? data->showList : std::vector<int>{};
    const float banner =
        PelkoDataHelper::GetBannerHeight() + KavoFramWork::GameHelper::GetIphoneXTopDis_Smart();
    const GridLayout layout =
        Measure(KavoFramWork::GameHelper::GetCanvasSize(), banner, static_cast<int>(ids.size()));
    ApplyLayout(layout, banner);
    // Puts the content back at its start position, undoing any scroll from an earlier show.
    rect_contentRoot->SetAnchoredPosition({rect_contentRoot->GetAnchoredPosition().x, 0.0f});
    // Items still listed go back to the pool before new ones are taken, so they can be reused at
    // once.
    ReleaseItems();
    // The callbacks hold this reference and test it before use, where a bare this could not be
    // tested.
    Engine::Ref<PanelView_MultiSelect> self(this);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        MultiSelectItem* item = TakeItem();
        if (item == nullptr) {
            break;
        }
        item->GetSceneObject()->SetName("Tile_" + std::to_string(ids[i]));
        // Tiles fill row by row. With 3 columns, index 4 lands in column 1, row 1; y falls with
        // each row, hence the negative pitch below.
        const auto column = static_cast<float>(static_cast<int>(i) % layout.columns);
        const auto row = static_cast<float>(static_cast<int>(i) / layout.columns);
        static_cast<Engine::RectTransform*>(item->GetTransform())
            ->SetAnchoredPosition(layout.begin + Engine::Vector2{kPitch * column, -kPitch * row});
        auto itemData = std::make_shared<MultiItemData>();
        itemData->dragItemData = DragItemData::Of(ids[i]);
        itemData->act_OnValueChanged = [self](int id, bool ticked) {
            if (self) {
                self->OnTicked(id, ticked);
            }
        };
        item->SetData(itemData);
        list_multiItem.emplace_back(item);
    }
    // Selection starts empty on each show, and the label is refreshed after that so it counts from
    // zero.
    list_selectItemId.clear();
    RefreshLabel();
}

MultiSelectItem* PanelView_MultiSelect::TakeItem() {
    // Pool entries whose object has gone are dropped until a live one turns up; a new copy is made
    // only when the pool runs out.
    while (!m_Pool.empty()) {
        MultiSelectItem* item = m_Pool.back().Get();
        m_Pool.pop_back();
        if (item != nullptr) {
            item->GetSceneObject()->SetActive(true);
            return item;
        }
    }
    Engine::SceneObject* copy = Engine::Instantiate(obj_spawnItem.Get(), rect_contentRoot->GetSceneObject());
    copy->SetActive(true);
    // Null if the template lacks the component; the fill loop stops on that.
    return copy->GetComponent<MultiSelectItem>();
}

// Items are hidden and kept for reuse, not destroyed. Calling this twice is harmless, as the list
// is empty the second time.
void PanelView_MultiSelect::ReleaseItems() {
    for (const auto& item : list_multiItem) {
        if (item) {
            item->Release();
            item->GetSceneObject()->SetActive(false);
            m_Pool.push_back(item);
        }
    }
    list_multiItem.clear();
}

void PanelView_MultiSelect::OnTicked(int id, bool ticked) {
    // An id is held at most once, in the order of ticking, so a repeated tick or untick changes
    // nothing.
    auto found = std::find(list_selectItemId.begin(), list_selectItemId.end(), id);
    if (ticked && found == list_selectItemId.end()) {
        list_selectItemId.push_back(id);
    } else if (!ticked && found != list_selectItemId.end()) {
        list_selectItemId.erase(found);
    }
    RefreshLabel();
}

void PanelView_MultiSelect::RefreshLabel() {
    std::string text = PelkoParade::QD::DataHelper::GetLocalizationText("({0})");
    const std::size_t at = text.find("{0}");
    // The marker is three characters long. With two tiles ticked, "({0})" becomes "(2)"; a
    // translation without the marker is shown as it is.
    if (at != std::string::npos) {
        text.replace(at, 3, std::to_string(list_selectItemId.size()));
    }
    txt_send_after->SetText(text);
}

void PanelView_MultiSelect::Send() {
    // The spawn request goes out before the status change, so listeners to the second event run
    // after those of the first. An empty selection is sent too.
    PelkoResponse::Raise(PelkoResponse::OnCallMultiSpawnTiles, CallMultiSpawnTilesArgs{list_selectItemId});
    if (PelkoResponse::UserDragItemStatusChanged.HasSubscribers()) {
        PelkoResponse::UserDragItemStatusChanged.Invoke();
    }
    CloseAnimated();
}

void PanelView_MultiSelect::CloseAnimated() {
    // Must be set before Hide, because ExitAnimation reads it to choose between running down and
    // closing at once.
    CloseUseAnimation = true;
    Hide();
}

void PanelView_MultiSelect::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                           std::function<void()> onComplete) {
    // Without data there is no height to rise from, but onComplete is still called so the show can
    // finish.
    if (!data) {
        onComplete();
        return;
    }
    KavoFramWork::UIAnimationHelper::DoAni_WindowRunUp(
        rect_closeImg.Get(), cg.Get(), BgMask(), rect_root.Get(), data->beginHeight, std::move(onComplete));
}

void PanelView_MultiSelect::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                          std::function<void()> onComplete) {
    // The Android back button calls Hide directly, so the flag is unset and the window closes
    // without the run-down.
    if (!CloseUseAnimation || !data) {
        onComplete();
        return;
    }
    KavoFramWork::UIAnimationHelper::DoAni_WindowRunDown(
        rect_closeImg.Get(), cg.Get(), BgMask(), rect_root.Get(), data->beginHeight, std::move(onComplete));
}

void PanelView_MultiSelect::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    ReleaseItems();
}

}  // namespace KestinGame::Pelko::UI
