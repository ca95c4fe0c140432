/*
 * Tests a scrolling gallery that lays out cards of mixed size among equal base slots and shows
 * them with a small set of reused items. Entries are added first; Refresh then places them, sorts
 * them into reading order and sizes the content. The tests compare positions, indices and content
 * height with values worked out by hand, or drag the list and compare the shown items with the
 * entries that touch the viewport. Positions start at the content's top left corner, and y falls
 * going down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/GalleryScrollView.h"
#include "framework/ui/GalleryScrollViewItemData.h"
#include "framework/ui/ScrollViewItemData.h"
#include "tests/framework/ui/ListFixture.h"

namespace {

using namespace ListTestSupport;
using Engine::Vector2;
using KavoFramWork::GalleryScrollViewItemData;

// The label of a test entry.
struct Tag {
    std::string name;
};

// An entry of the masonry layout cases: a label, a size and whether it is a base item.
struct Entry {
    // Expected holds the entry's place after the layout; tests that do not look at places leave it
    // at zero.
    std::string name;
    Vector2 size;
    bool base;
    Vector2 expected;
};

constexpr Vector2 kBase{400, 400};

Entry Base(const std::string& name, Vector2 expected) {
    return {name, kBase, true, expected};
}
Entry Big(const std::string& name, Vector2 size, Vector2 expected) {
    return {name, size, false, expected};
}

// The cast asks for exactly a Tag and throws on any other type, so even the plain entry in these
// tests has to carry one.
std::string NameOf(const KavoFramWork::IScrollViewItemDataHandler& entry) {
    return std::any_cast<Tag>(entry.GetData()).name;
}

// The gallery of fixtures/: a viewport 1240 wide, base slots of 400 x 400, spacing 20 and no
// padding, so that a row holds three base slots.
class GalleryScrollViewTest : public ListFixture {
protected:
    // A gallery whose viewport is the height given, filled with the entries and refreshed.
    GalleryScrollView* Open(const std::vector<Entry>& entries, float height = 600.0f,
                            Engine::RectOffset padding = {}) {
        GalleryScrollView* gallery = LoadList<GalleryScrollView>("Gallery");
        // Size and padding are set before Init and Refresh, since the number of slots in a row
        // follows from them: 3 x 400 + 2 x 20 fills 1240 exactly.
        static_cast<Engine::RectTransform*>(gallery->GetTransform())->SetSizeDelta({1240, height});
        gallery->SetPadding(padding);
        gallery->Init();
        for (const Entry& entry : entries) {
            std::string templateName = entry.base ? "Picture" : "Theme";
            gallery->AddData(std::make_shared<GalleryScrollViewItemData>(templateName, Tag{entry.name},
                                                                         entry.size, entry.base));
        }
        gallery->Refresh();
        return gallery;
    }
    static float ContentHeight(const GalleryScrollView& gallery) {
        return gallery.GetContent()->GetRect().height;
    }
};

TEST_F(GalleryScrollViewTest, MasonryFillsReservedSlotsInOrderAndSortsIntoReadingOrder) {
    struct Case {
        const char* what;
        // A height counts the spacing after the last row too: two rows are 2 x (400 + 20) = 840. A
        // card of 820 is as high as two slots and the gap between them, so base items can line up
        // beside it. In the padded case 1220 units remain, 20 too few for a third slot.
        std::vector<Entry> entries;      // in the order they are added
        std::vector<std::string> order;  // the reading order after the layout
        float height;
        Engine::RectOffset padding;
    };
    std::vector<Case> cases{
        {"base items form rows of three",
         {Base("A", {0, 0}), Base("B", {420, 0}), Base("C", {840, 0}), Base("D", {0, -420})},
         {"A", "B", "C", "D"},
         840,
         {}},
        {"a tall card reserves one column beside it",
         {Big("T", {400, 820}, {0, 0}), Base("E", {420, 0}), Base("F", {420, -420}), Base("G", {0, -840}),
          Base("H", {420, -840})},
         {"T", "E", "F", "G", "H"},
         1260,
         {}},
        {"two cards stack; the base items beside the first sort before the second",
         {Big("T1", {400, 820}, {0, 0}), Big("T2", {400, 820}, {0, -840}), Base("b1", {420, 0}),
          Base("b2", {420, -420}), Base("b3", {420, -840}), Base("b4", {420, -1260})},
         {"T1", "b1", "b2", "T2", "b3", "b4"},
         1680,
         {}},
        {"fewer base items than reserved slots leave the rest empty",
         {Big("T", {400, 820}, {0, 0}), Base("E", {420, 0})},
         {"T", "E"},
         840,
         {}},
        {"a card as wide as the list reserves nothing",
         {Big("W", {1240, 400}, {0, 0}), Base("a", {0, -420}), Base("b", {420, -420})},
         {"W", "a", "b"},
         840,
         {}},
        {"the right padding leaves room for two slots a row",
         {Base("A", {10, 0}), Base("B", {430, 0}), Base("C", {10, -420})},
         {"A", "B", "C"},
         840,
         {10, 10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GalleryScrollView* gallery = Open(c.entries, 600, c.padding);
        ASSERT_EQ(gallery->DataCount(), static_cast<int>(c.entries.size()));
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            const auto* entry = gallery->GetDataByIndex(static_cast<int>(i));
            EXPECT_EQ(NameOf(*entry), c.order[i]);
            EXPECT_EQ(entry->index(), static_cast<int>(i));
            // Refresh may have reordered the entries, so the expected place is looked up by name;
            // names must be unique within a case.
            auto added = std::find_if(c.entries.begin(), c.entries.end(),
                                      [&](const Entry& e) { return e.name == NameOf(*entry); });
            EXPECT_EQ(entry->presetPos(), added->expected) << added->name;
        }
        EXPECT_FLOAT_EQ(ContentHeight(*gallery), c.height);
        // The gallery is destroyed and a frame passes before the next case loads its own.
        Engine::Object::Destroy(gallery->GetSceneObject());
        Step();
    }
}

TEST_F(GalleryScrollViewTest, AnEntryWithoutTheGalleryInterfaceKeepsItsIndex) {
    GalleryScrollView* gallery = LoadList<GalleryScrollView>("Gallery");
    gallery->Init();
    // A, B and C fill the first row, so D begins the second, with the plain entry added in
    // between.
    for (const char* name : {"A", "B", "C", "D"}) {
        gallery->AddData(std::make_shared<GalleryScrollViewItemData>("Picture", Tag{name}, kBase, true));
        if (std::string(name) == "C") {
            gallery->AddData(std::make_shared<KavoFramWork::ScrollViewItemData>("Picture", Tag{"plain"}));
        }
    }
    gallery->Refresh();
    // D opened a row and was given the id 5; the plain entry kept its index 4.
    std::vector<std::string> order;
    for (int i = 0; i < gallery->DataCount(); ++i) {
        order.push_back(NameOf(*gallery->GetDataByIndex(i)));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "plain", "D"}));
    // The plain entry has no size for the layout to use; it stays in the list but gets no place.
    EXPECT_FALSE(gallery->GetDataByIndex(3)->IsPresetPosValid());
}

TEST_F(GalleryScrollViewTest, TheContentIsNeverLowerThanTheViewportOrTheSmallestHeight) {
    // One row needs only 420, so the viewport's 600 decides the height. The minimum set below
    // takes effect with the next Refresh.
    GalleryScrollView* gallery = Open({Base("A", {}), Base("B", {})});
    EXPECT_FLOAT_EQ(ContentHeight(*gallery), 600.0f);
    gallery->MinContentHeigth = 2000;
    gallery->Refresh();
    EXPECT_FLOAT_EQ(ContentHeight(*gallery), 2000.0f);

    // A scroll moves only along the list's axis, and not while a drag runs.
    int finished = 0;
    // The x of 999 must be dropped. The y of 800 is within reach, as content of 2000 in a viewport
    // of 600 can scroll by 1400.
    gallery->ScrollToPos({999, 800}, 0.3f, [&finished] { ++finished; });
    Step(20);
    EXPECT_EQ(gallery->GetContent()->GetAnchoredPosition(), (Vector2{0, 800}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(gallery->IsTweening());
}

TEST_F(GalleryScrollViewTest, ScrollingALongGalleryShowsEveryVisibleEntryWithAFixedSetOfItems) {
    std::vector<Entry> entries;
    for (int i = 0; i < 300; ++i) {
        // Cards fall on 3, 10, 17 and so on, which mixes the two templates all along the list.
        entries.push_back(i % 7 == 3 ? Big("card", {400, 820}, {}) : Base("picture", {}));
    }
    GalleryScrollView* gallery = Open(entries, 1000);
    Step();
    // Compares the shown items with the layout after a scroll. The viewport runs from 0 down to
    // -1000: an entry at -1260 with the content scrolled by 1000 has its top at -260 and its
    // bottom at -660, so it must be shown. The shown indices must also follow one another without
    // gaps or repeats.
    auto expectVisibleShown = [&] {
        std::vector<int> chain = Chain(*gallery);
        float y = ContentY(*gallery);
        for (int i = 0; i < gallery->DataCount(); ++i) {
            const auto* entry = gallery->GetDataByIndex(i);
            float top = entry->presetPos().y + y;
            bool touching = top >= -1000.0f && top - entry->size().y <= 0.0f;
            if (touching) {
                EXPECT_NE(std::find(chain.begin(), chain.end(), i), chain.end()) << i << " at " << y;
            }
        }
        for (std::size_t k = 1; k < chain.size(); ++k) {
            EXPECT_EQ(chain[k], chain[k - 1] + 1);
        }
    };
    Drag({620, 1220}, {620, 2000}, 30);
    Step(60);
    // The first long drag and its rest let the set of items grow to its working size. Taken
    // earlier, the count could still rise and the later comparison would fail.
    std::size_t alive = gallery->ItemCount();
    // Twelve flings run one way and twelve back, so items are reused at both ends of the list.
    for (float dy : {700.0f, -700.0f}) {
        for (int fling = 0; fling < 12; ++fling) {
            Drag({620, 1220}, {620, 1220 + dy}, 3);
            Step(20);
            expectVisibleShown();
        }
    }
    EXPECT_EQ(gallery->ItemCount(), alive);
    EXPECT_LE(alive, 20u);
}

}  // namespace
