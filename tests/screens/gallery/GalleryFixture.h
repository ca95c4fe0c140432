#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/manager/DataHelper.h"
#include "framework/ui/GalleryScrollView.h"
#include "screens/gallery/GalleryListItemData.h"
#include "screens/gallery/GameMainWindow.h"
#include "screens/gallery/NewGalleryWindow.h"
#include "tests/data/support/ContentProxyFixture.h"
#include "tests/screens/support/ScreenFixture.h"

namespace ScreenTests {

// The main window on its gallery over the data of the local content server (the fixture
// catalogue, whose gallery pages are short).
class GalleryFixture : public ScreenFixture<ContentDataTests::ContentProxyFixture> {
protected:
    // Starts the server, boots the data as start-up does and opens the main window.
    void OpenGallery() {
        ASSERT_TRUE(StartServer());
        BootContent();
        PelkoParade::QD::DataManager::ConnectLoaders();
        Manager().ShowWindow<PelkoParade::UI::GameMainWindow>();
        Step();
    }
    static PelkoParade::UI::GallerySinglePicList& List() {
        return *PelkoParade::UI::NewGalleryWindow::m_instance()->singlePicList();
    }
    static GalleryScrollView& View() { return *List().scrollView(); }
    // The entries' template names, in list order.
    static std::vector<std::string> Templates() {
        std::vector<std::string> names;
        for (int i = 0; i < View().DataCount(); ++i) {
            names.push_back(View().GetDataByIndex(i)->GetTemplateName());
        }
        return names;
    }
    // The picture cell data of the entry; null for another entry.
    static std::shared_ptr<PelkoParade::UI::GalleryListItemData> Cell(int index) {
        const auto* record = std::any_cast<std::shared_ptr<PelkoParade::UI::GalleryListItemData>>(
            &View().GetDataByIndex(index)->GetData());
        return record != nullptr ? *record : nullptr;
    }
    static int PictureCount() {
        int count = 0;
        for (int i = 0; i < View().DataCount(); ++i) {
            auto cell = Cell(i);
            count += cell && cell->picData ? 1 : 0;
        }
        return count;
    }
    // Steps until the list shows pictures.
    bool WaitForPictures() {
        return StepUntil([] { return PictureCount() > 0; });
    }
};

}  // namespace ScreenTests
