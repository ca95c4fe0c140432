/*
 * Checks the sizes that ListSizeHelper derives from the canvas width, for the phone and the tablet
 * design. Both tests set a screen and step so that the canvas takes it over before they compare
 * numbers. The first passes on the layout type the helper itself reports, the second names the
 * tablet type directly.
 */
#include <gtest/gtest.h>

#include "screens/gallery/ListSizeHelper.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using PelkoParade::UI::ListAdaptType;
using PelkoParade::UI::ListSizeHelper;

class ListSizeHelperTest : public ScreenTests::ScreenFixture<TestSupport::EngineFixture> {};

// One screen with its expected results. Cells and the gaps between them make the row, and padding
// on both sides completes the canvas: 2 x 480 + 30 = 990 and 990 + 2 x 45 = 1080 on the phone, 3 x
// 480 + 2 x 20 = 1480 and 1480 + 2 x 28 = 1536 on the tablet.
struct Device {
    int width;
    int height;
    ListAdaptType adapt;
    float cell;
    float padding;
    float spacing;
    float row;
};

TEST_F(ListSizeHelperTest, SizesScaleWithTheCanvasWidthOfThePhoneOrTabletDesign) {
    const Device devices[] = {
        {1080, 1920, ListAdaptType::normal, 480.0f, 45.0f, 30.0f, 990.0f},
        // A wider phone screen fits its height: the canvas is 1242 wide, 1.15 times the design.
        {1242, 1920, ListAdaptType::normal, 552.0f, 51.75f, 34.5f, 1138.5f},
        {1536, 1920, ListAdaptType::pad, 480.0f, 28.0f, 20.0f, 1480.0f},
    };
    for (const Device& device : devices) {
        SCOPED_TRACE(std::to_string(device.width) + " x " + std::to_string(device.height));
        SetScreen(device.width, device.height);
        Step();
        // The expected sizes hold only for a canvas as wide as the screen, so a mismatch ends the
        // test here.
        ASSERT_FLOAT_EQ(Manager().GetCanvasActiveSize().x, static_cast<float>(device.width));
        const ListAdaptType adapt = ListSizeHelper::GetListAdaptType();
        EXPECT_EQ(adapt, device.adapt);
        EXPECT_NEAR(ListSizeHelper::Get_Real_Item_Size(adapt).x, device.cell, 1e-3f);
        EXPECT_NEAR(ListSizeHelper::Get_Real_Item_Size(adapt).y, device.cell, 1e-3f);
        EXPECT_NEAR(ListSizeHelper::Get_Real_ListPadding_LR(adapt), device.padding, 1e-3f);
        EXPECT_NEAR(ListSizeHelper::Get_Real_ListItem_Space(adapt).x, device.spacing, 1e-3f);
        EXPECT_NEAR(ListSizeHelper::Get_Real_OneRawItem_Width(adapt), device.row, 1e-3f);
        const Engine::Vector2 endTip = ListSizeHelper::Get_Real_EndTip_Size(adapt);
        EXPECT_NEAR(endTip.x, device.row, 1e-3f);
        EXPECT_EQ(endTip.y, 155.0f) << "never scaled";
        EXPECT_EQ(ListSizeHelper::Get_Real_InsertLoading_Size(adapt).y, 155.0f);
    }
}

TEST_F(ListSizeHelperTest, FullRowDailyItemsSpanTheTabletRowAndThemeCardsKeepThePhoneDesign) {
    SetScreen(1536, 1920);
    Step();
    const Engine::Vector2 big = ListSizeHelper::Get_Real_DailyBig_Size(ListAdaptType::pad);
    EXPECT_NEAR(big.x, 1480.0f, 1e-3f);
    // 480 x 1480 / 990: the height grows by the same factor as the row.
    EXPECT_NEAR(big.y, 717.58f, 0.01f);
    EXPECT_NEAR(ListSizeHelper::Get_Real_DailyMonth_Size(ListAdaptType::pad).y, 85.0f * 1480.0f / 990.0f,
                0.01f);
    // Two cells and their gap: 2 x 480 + 20.
    EXPECT_NEAR(ListSizeHelper::Get_Real_Gallery_Feature_Item_Size(ListAdaptType::pad).x, 980.0f, 1e-3f);
    // Scaled by 1536 / 1080 from the phone row, which gives 1408 and not the tablet row's 1480.
    EXPECT_NEAR(ListSizeHelper::Get_Real_FeatureItem_Size().x, 990.0f * 1536.0f / 1080.0f, 0.01f);
    // Half a row once the gap is taken out: (1480 - 20) / 2.
    EXPECT_NEAR(ListSizeHelper::Get_Real_CategoryItem_Size(ListAdaptType::pad).x, 730.0f, 1e-3f);
}

}  // namespace
