/*
 * Builds the fixture catalogue once per process, with pages of 50 entries, and hands out its path.
 */
#include "tests/data/support/ContentProxyFixture.h"

#include "tests/support/TempFolder.h"
#include "tools/content_maker/CatalogueMaker.h"

namespace ContentDataTests {

const std::filesystem::path& ContentProxyFixture::OnePageCatalogue() {
    static TestSupport::TempFolder folder;
    static const std::filesystem::path path = [] {
        ContentTools::MakerOptions options =
            ContentTests::FixtureCatalogue::Options(folder.Path() / "one-page");
        options.galleryPageSize = 50;
        options.themePageSize = 50;
        // A failed build gives an empty path, which is kept too: later calls don't try again.
        return ContentTools::CatalogueMaker(options).Build() ? options.out : std::filesystem::path();
    }();
    return path;
}

}  // namespace ContentDataTests
