/*
 * Supplies the content tests with one shared catalogue and a server that offers it over loopback.
 * The catalogue and its parsed records are made on first use and kept until the program ends, so
 * tests must not change them. The server fixture prepares certificates and options in its
 * constructor, but requests can only work after StartServer has written the chosen ports into the
 * settings. Post and Download then hand a request to the game's loader and step frames until its
 * callback delivers the finished request.
 */
#include "tests/tools/content/ContentFixture.h"

#include <fstream>
#include <iterator>

#include "framework/loading/NetUrlDefine.h"
#include "tools/content_common/CatalogueDate.h"
#include "tools/content_common/CatalogueLayout.h"

namespace ContentTests {

using namespace KavoFramWork;

// Tests count on these numbers: a themePageSize of 1 puts the two themes on two pages, and
// futureDays leaves one daily picture dated after the anchor. Changing a value here means changing
// the expected counts too.
ContentTools::MakerOptions FixtureCatalogue::Options(const std::filesystem::path& out) {
    ContentTools::MakerOptions options;
    options.out = out;
    options.photos = false;
    options.size = 64;
    options.thumbSize = 32;
    options.minimumPictures = 0;
    options.gallerySingles = 7;
    options.groups = 1;
    options.groupSize = 2;
    options.themes = 2;
    options.themeSize = 2;
    options.dailyDays = 5;
    options.futureDays = 1;
    options.anchor = kAnchor;
    options.galleryPageSize = 3;
    options.themePageSize = 1;
    options.jobs = 2;
    return options;
}

// The statics are initialised in order and only once, even with several threads. The temporary
// folder outlives the path built from it and is removed at program exit. A failed build gives an
// empty path.
const std::filesystem::path& FixtureCatalogue::Folder() {
    static TestSupport::TempFolder folder;
    static bool made = [] {
        bool built = ContentTools::CatalogueMaker(Options(folder.Path() / "catalogue")).Build();
        // A link inside the CDN folder that leads out of it; the server must not follow it.
        std::filesystem::path cdn = folder.Path() / "catalogue" / ContentTools::CatalogueLayout::kCdnFolder;
        std::error_code error;
        std::filesystem::create_symlink("../../catalogue/catalogue.json", cdn / "pics" / "link.jpic", error);
        return built;
    }();
    static std::filesystem::path path = made ? folder.Path() / "catalogue" : std::filesystem::path();
    return path;
}

const JsonData& FixtureCatalogue::Records() {
    static JsonData records = [] {
        std::ifstream in(Folder() / ContentTools::CatalogueLayout::kRecordsFile);
        // Exceptions are off, so a missing or broken file yields a discarded value instead of
        // throwing inside the static's initialiser.
        return JsonData::parse(
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), nullptr,
            false);
    }();
    return records;
}

ContentServerFixture::ContentServerFixture() {
    auto files = m_Certificates.IssueServer("server", {"127.0.0.1", "localhost"});
    m_Options.catalogue = FixtureCatalogue::Folder();
    // Port 0 lets the system pick a free one, so test programs can run side by side; the real
    // numbers are known only after Start.
    m_Options.apiPort = 0;
    m_Options.cdnPort = 0;
    m_Options.certFile = files ? files->certPath : "";
    m_Options.keyFile = files ? files->keyPath : "";
    // The server's day is pinned to the catalogue's anchor, so what counts as unlocked doesn't
    // depend on when the test runs.
    m_Options.today = ContentTools::CatalogueDate::Parse(FixtureCatalogue::kAnchor);
    m_Options.threads = 8;
    GetRuntime().GetSettings().Set("ca-bundle", m_Certificates.CaPath());
    m_Loader = NetLoader::Instance();
}

bool ContentServerFixture::StartServer() {
    // The old server is destroyed before its successor is built from the current options. Since
    // the new ports may differ, the settings are written again below; after a failed start they
    // keep their former values.
    m_Server.reset();
    m_Server = std::make_unique<ContentTools::ContentServer>(m_Options);
    if (!m_Server->Start()) {
        return false;
    }
    auto& settings = GetRuntime().GetSettings();
    settings.Set(NetUrlDefine::kApiHostSetting, "127.0.0.1:" + std::to_string(m_Server->ApiPort()));
    settings.Set(NetUrlDefine::kCdnBaseSetting, "127.0.0.1:" + std::to_string(m_Server->CdnPort()));
    return true;
}

std::string ContentServerFixture::Body(const NetLoadRequest& request) {
    return std::string(request.bytes().begin(), request.bytes().end());
}

ContentServerFixture::Reply ContentServerFixture::Post(
    const std::string& method, const std::vector<std::pair<std::string, std::string>>& fields) {
    // These fields go with each request, and the caller's own are added after them without
    // replacing any.
    Engine::WebForm form;
    form.AddField("platform", "Linux");
    form.AddField("app_version", "1.0.0");
    form.AddField("play_day", "3");
    form.AddField("birth", "20250520");
    form.AddField("player_group", "7");
    for (const auto& [name, value] : fields) {
        form.AddField(name, value);
    }
    std::shared_ptr<NetLoadRequest> finished;
    m_Loader->LoadNetConfigData(
        NetUrl(NetUrlDefine::UrlFormat(method), false, false), form, std::nullopt, LoadPriority::Config, {},
        false,
        NetLoader::FinishCallback::From(
            [&finished](const std::shared_ptr<NetLoadRequest>& r, int, int) { finished = r; }));
    StepUntil([&] { return finished != nullptr; });
    // The request stays null if the real-time bound passes first, and json stays null unless a
    // successful body parses.
    Reply reply{finished, nullptr};
    if (finished && finished->IsSuccess()) {
        reply.json = JsonData::parse(Body(*finished), nullptr, false);
        // A discarded value becomes a plain null, so tests can ask is_null or is_object; an
        // encrypted body ends up this way.
        if (reply.json.is_discarded()) {
            reply.json = nullptr;
        }
    }
    return reply;
}

std::shared_ptr<NetLoadRequest> ContentServerFixture::Download(const std::string& relativeUrl,
                                                               NetLoadTimeoutInfo timeout) {
    std::shared_ptr<NetLoadRequest> finished;
    m_Loader->Load(NetUrl("/" + relativeUrl, true, true), LoadPriority::Normal, timeout,
                   NetLoader::FinishCallback::From(
                       [&finished](const std::shared_ptr<NetLoadRequest>& r, int, int) { finished = r; }));
    // Game time runs only when the caller gave a timeout; otherwise a slow machine could not trip
    // a limit counted in game time.
    StepUntil([&] { return finished != nullptr; }, !timeout.IsNone());
    return finished;
}

}  // namespace ContentTests
