/*
 * Turns the design sizes of the lists into sizes on the current canvas. GetListItemScaleX supplies
 * the base factor, canvas width over design width, and the other real sizes and scales build on
 * it. The caller passes the device type, usually a matter of GetListAdaptType, and must use the
 * same one throughout a layout for the parts to fit together.
 */
#include "screens/gallery/ListSizeHelper.h"

#include "framework/core/tools/GameUtil.h"

namespace PelkoParade::UI {

ListAdaptType ListSizeHelper::GetListAdaptType() {
    return KavoFramWork::GameUtil::IsIPad() ? ListAdaptType::pad : ListAdaptType::normal;
}

// A canvas exactly as wide as the design gives 1, and one twice as wide gives 2. The height plays
// no part.
float ListSizeHelper::GetListItemScaleX(ListAdaptType adapt) {
    const float width = KavoFramWork::GameUtil::GetUICanvasSize().x;
    return width / (IsPad(adapt) ? kPadDesignWidth : kPhoneDesignWidth);
}

// The scale for a cell built at the phone size. If the phone cell were 500 wide, the pad cell 400
// and the base factor 1.5, the pad result would be 1.5 * 0.8 = 1.2, and 500 * 1.2 = 600 equals the
// pad width 400 * 1.5.
float ListSizeHelper::Get_Real_Item_Scale(ListAdaptType adapt) {
    const float ratio = IsPad(adapt) ? orgin_pad_item_Size.x / orgin_normal_item_Size.x : 1.0f;
    return GetListItemScaleX(adapt) * ratio;
}

float ListSizeHelper::Get_Real_OneRawItem_Scale(ListAdaptType adapt) {
    const float ratio = IsPad(adapt) ? orgin_pad_oneRawItem_width / orgin_normal_oneRawItem_width : 1.0f;
    return GetListItemScaleX(adapt) * ratio;
}

float ListSizeHelper::Get_Real_ListPadding_LR(ListAdaptType adapt) {
    return (IsPad(adapt) ? orgin_pad_listPadding_LR : orgin_normal_listPadding_LR) * GetListItemScaleX(adapt);
}

Engine::Vector2 ListSizeHelper::Get_Real_ListItem_Space(ListAdaptType adapt) {
    return (IsPad(adapt) ? orgin_pad_listItem_Space : orgin_normal_listItem_Space) * GetListItemScaleX(adapt);
}

Engine::Vector2 ListSizeHelper::Get_Real_Item_Size(ListAdaptType adapt) {
    return (IsPad(adapt) ? orgin_pad_item_Size : orgin_normal_item_Size) * GetListItemScaleX(adapt);
}

float ListSizeHelper::Get_Real_OneRawItem_Width(ListAdaptType adapt) {
    return (IsPad(adapt) ? orgin_pad_oneRawItem_width : orgin_normal_oneRawItem_width) *
           GetListItemScaleX(adapt);
}

// Only the width follows the canvas; the height stays at its design value.
Engine::Vector2 ListSizeHelper::Get_Real_EndTip_Size(ListAdaptType adapt) {
    return {Get_Real_OneRawItem_Width(adapt), origin_EndTip_Height};
}

Engine::Vector2 ListSizeHelper::Get_Real_InsertLoading_Size(ListAdaptType adapt) {
    return {Get_Real_OneRawItem_Width(adapt), orgin_Insert_Tip_Height};
}

// One design size serves both devices, so the pad difference comes from the row scale.
Engine::Vector2 ListSizeHelper::Get_Real_DailyBig_Size(ListAdaptType adapt) {
    return dailyBigSize * Get_Real_OneRawItem_Scale(adapt);
}

Engine::Vector2 ListSizeHelper::Get_Real_DailyMonth_Size(ListAdaptType adapt) {
    return dailyMonthSize * Get_Real_OneRawItem_Scale(adapt);
}

Engine::Vector2 ListSizeHelper::Get_Orgin_Gallery_Feature_Item_Size(ListAdaptType adapt) {
    return IsPad(adapt) ? orgin_pad_feature_size : orgin_feature_size;
}

Engine::Vector2 ListSizeHelper::Get_Real_Gallery_Feature_Item_Size(ListAdaptType adapt) {
    return Get_Orgin_Gallery_Feature_Item_Size(adapt) * GetListItemScaleX(adapt);
}

// Takes no device type: it uses the phone layout, whose ratio is 1, so only the canvas width
// changes the result.
Engine::Vector2 ListSizeHelper::Get_Real_FeatureItem_Size() {
    return orgin_feature_size * Get_Real_Item_Scale(ListAdaptType::normal);
}

Engine::Vector2 ListSizeHelper::Get_orgin_CategoryItem_Size(ListAdaptType adapt) {
    return IsPad(adapt) ? orgin_pad_category_size : orgin_normal_category_size;
}

Engine::Vector2 ListSizeHelper::Get_Real_CategoryItem_Size(ListAdaptType adapt) {
    return Get_orgin_CategoryItem_Size(adapt) * Get_Real_Item_Scale(adapt);
}

}  // namespace PelkoParade::UI
