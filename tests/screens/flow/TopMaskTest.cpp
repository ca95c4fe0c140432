/*
 * Runs one typed suite over two input masks whose static open count outlives a test. Each test
 * opens and closes through the class and reads the window through the fixture's manager; the
 * destructor drains the count so the next test starts at zero.
 */
#include <gtest/gtest.h>

#include "screens/flow/PanelView_TopMaskWindow.h"
#include "screens/flow/Panel_TopMaskWindow.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using PelkoParade::UI::Panel_TopMaskWindow;
using PelkoParade::UI::PanelView_TopMaskWindow;

// Both input masks share their counting; each class keeps a count of its own.
template <class Mask>
class TopMaskTest : public ScreenTests::ScreenFixture<TestSupport::EngineFixture> {
protected:
    ~TopMaskTest() override {
        while (Mask::OpenCount() > 0) {
            Mask::CloseTopMask();
        }
    }
    bool Shown() { return Manager().template IsWindowShown<Mask>(); }
    // Dereferences the window unchecked, so call it after an open has made one.
    bool LoadingShown() { return Manager().template GetWindow<Mask>(false, false)->IsLoadingShown(); }
};

using Masks = ::testing::Types<Panel_TopMaskWindow, PanelView_TopMaskWindow>;
TYPED_TEST_SUITE(TopMaskTest, Masks);

TYPED_TEST(TopMaskTest, TheMaskStaysUntilItsLastUserCloses) {
    TypeParam::OpenTopMask(false);
    TypeParam::OpenTopMask(false);
    TypeParam::CloseTopMask();
    EXPECT_TRUE(this->Shown());
    TypeParam::CloseTopMask();
    EXPECT_FALSE(this->Shown());
    // The count is already 0. Were it to fall to -1, the next open would reach 0 and show nothing.
    TypeParam::CloseTopMask();
    EXPECT_EQ(TypeParam::OpenCount(), 0);
    TypeParam::OpenTopMask(false);
    EXPECT_TRUE(this->Shown()) << "an extra close left no debt";
    TypeParam::CloseTopMask();
    EXPECT_FALSE(this->Shown());
}

TYPED_TEST(TopMaskTest, ACloseWithoutAnOpenHidesNothing) {
    // Shown past the counter, so the count stays 0.
    this->Manager().template ShowWindow<TypeParam>();
    TypeParam::CloseTopMask();
    EXPECT_TRUE(this->Shown());
    EXPECT_EQ(TypeParam::OpenCount(), 0);
}

TYPED_TEST(TopMaskTest, TheLoadingIconFollowsTheFirstOpenOfAShowing) {
    TypeParam::OpenTopMask(false);
    TypeParam::OpenTopMask(true);
    EXPECT_FALSE(this->LoadingShown());
    TypeParam::CloseTopMask();
    TypeParam::CloseTopMask();
    // The count fell to 0, so this open sets the icon again.
    TypeParam::OpenTopMask(true);
    EXPECT_TRUE(this->LoadingShown());
}

}  // namespace
