#pragma once

#include "engine/math/Vector2.h"
#include "screens/gallery/ListAdaptType.h"

namespace PelkoParade::UI {

// The layout sizes of every picture list, for phones and tablets in design units, scaled to the
// canvas: a phone row holds two picture cells (45 + 480 + 30 + 480 + 45 = 1080), a tablet row
// three (28 + 480 + 20 + 480 + 20 + 480 + 28 = 1536). Heights of the end tip and the loading row
// are never scaled.
class ListSizeHelper {
public:
    static constexpr float kPhoneDesignWidth = 1080.0f;
    static constexpr float kPadDesignWidth = 1536.0f;
    static constexpr float orgin_normal_listPadding_LR = 45.0f;
    static constexpr float orgin_pad_listPadding_LR = 28.0f;
    static constexpr Engine::Vector2 orgin_normal_listItem_Space{30.0f, 30.0f};
    static constexpr Engine::Vector2 orgin_pad_listItem_Space{20.0f, 20.0f};
    static constexpr float orgin_normal_oneRawItem_width = 990.0f;
    static constexpr float orgin_pad_oneRawItem_width = 1480.0f;
    static constexpr Engine::Vector2 orgin_normal_item_Size{480.0f, 480.0f};
    static constexpr Engine::Vector2 orgin_pad_item_Size{480.0f, 480.0f};
    static constexpr Engine::Vector2 orgin_feature_size{990.0f, 480.0f};
    static constexpr Engine::Vector2 orgin_pad_feature_size{980.0f, 480.0f};
    static constexpr Engine::Vector2 orgin_normal_category_size{990.0f, 320.0f};
    static constexpr Engine::Vector2 orgin_pad_category_size{730.0f, 320.0f};
    static constexpr Engine::Vector2 dailyBigSize{990.0f, 480.0f};
    static constexpr Engine::Vector2 dailyMonthSize{990.0f, 85.0f};
    static constexpr float origin_EndTip_Height = 155.0f;
    static constexpr float orgin_Insert_Tip_Height = 155.0f;

    // pad on a tablet (canvas width / height >= 0.65), else normal.
    static ListAdaptType GetListAdaptType();
    // Canvas width over the design width of the adapt type.
    static float GetListItemScaleX(ListAdaptType adapt);
    static float Get_Real_Item_Scale(ListAdaptType adapt);
    static float Get_Real_OneRawItem_Scale(ListAdaptType adapt);
    static float Get_Real_ListPadding_LR(ListAdaptType adapt);
    static Engine::Vector2 Get_Real_ListItem_Space(ListAdaptType adapt);
    static Engine::Vector2 Get_Real_Item_Size(ListAdaptType adapt);
    static float Get_Real_OneRawItem_Width(ListAdaptType adapt);
    static Engine::Vector2 Get_Real_EndTip_Size(ListAdaptType adapt);
    static Engine::Vector2 Get_Real_InsertLoading_Size(ListAdaptType adapt);
    static Engine::Vector2 Get_Real_DailyBig_Size(ListAdaptType adapt);
    static Engine::Vector2 Get_Real_DailyMonth_Size(ListAdaptType adapt);
    static Engine::Vector2 Get_Orgin_Gallery_Feature_Item_Size(ListAdaptType adapt);
    static Engine::Vector2 Get_Real_Gallery_Feature_Item_Size(ListAdaptType adapt);
    // The phone theme card, scaled: on tablets too.
    static Engine::Vector2 Get_Real_FeatureItem_Size();
    static Engine::Vector2 Get_orgin_CategoryItem_Size(ListAdaptType adapt);
    static Engine::Vector2 Get_Real_CategoryItem_Size(ListAdaptType adapt);

private:
    static bool IsPad(ListAdaptType adapt) { return adapt == ListAdaptType::pad; }
};

}  // namespace PelkoParade::UI
