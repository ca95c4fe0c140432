// Builds a catalogue folder for the content server.
//
//   content_maker --out DIR [--photo-root DIR] [--no-photos] [--size N] [--thumb-size N]
//                 [--gallery N] [--groups N] [--group-size N] [--themes N] [--theme-size N]
//                 [--daily-days N] [--future-days N] [--minimum N] [--anchor yyyyMMdd]
//                 [--page-size N] [--theme-page-size N] [--jobs N]
//   content_maker --builtin-banners DIR
#include <cstdio>

#include "tools/content_common/ToolArguments.h"
#include "tools/content_maker/BuiltinBanners.h"
#include "tools/content_maker/CatalogueMaker.h"

namespace {

// The names here must match the ones main asks the settings for. No defaults are listed, because
// main takes them from MakerOptions.
std::vector<Engine::CommandOption> Options() {
    using Engine::CommandOption;
    // The number options share one placeholder and the same bounds, 0 and 100000, so a change here
    // reaches all of them.
    auto count = [](const char* name, const char* help) {
        return CommandOption::Number(name, "N", 0, 100000, help);
    };
    return {
        CommandOption::Text("out", "DIR", "the catalogue folder to write (needed)"),
        CommandOption::Text("builtin-banners", "DIR", "writes the game's built-in banners there instead"),
        CommandOption::Text("photo-root", "DIR", "where the installed wallpapers are looked for"),
        CommandOption::Flag("no-photos", "generated pictures only"),
        count("size", "picture side in pixels"),
        count("thumb-size", "thumbnail side in pixels"),
        count("gallery", "single pictures in the gallery"),
        count("groups", "picture groups in the gallery"),
        count("group-size", "pictures per group"),
        count("themes", "themes"),
        count("theme-size", "pictures per theme"),
        count("daily-days", "days of daily pictures"),
        count("future-days", "days of pictures dated after the anchor"),
        count("minimum", "pictures the catalogue needs at least"),
        CommandOption::Text("anchor", "yyyyMMdd", "the date the catalogue's dates count from"),
        count("page-size", "gallery items per reply page"),
        count("theme-page-size", "themes per reply page"),
        count("jobs", "painting threads"),
    };
}

}  // namespace

// Exit codes: 0 when the work is done, 1 when writing the banners or building the catalogue fails,
// 2 when --out is missing, and the argument reader's own code when it hands back no settings.
int main(int argc, char** argv) {
    ContentTools::ToolArguments arguments =
        ContentTools::ToolArguments::Read("content_maker", Options(), argc, argv);
    if (!arguments.settings) {
        return arguments.exitCode;
    }
    // Refers into arguments, which therefore has to stay alive until the last option is read.
    const Engine::Settings& settings = *arguments.settings;
    std::string builtinBanners = settings.GetString("builtin-banners");
    // Decided before --out is looked at, so this mode runs without it, and catalogue options given
    // beside it have no effect.
    if (!builtinBanners.empty()) {
        return ContentTools::BuiltinBanners::Write(builtinBanners) ? 0 : 1;
    }
    ContentTools::MakerOptions options;
    options.out = settings.GetString("out");
    if (options.out.empty()) {
        std::fprintf(stderr, "content_maker: --out DIR is needed\n");
        return 2;
    }
    // The current value of the field doubles as the fallback here and in the lines below, so an
    // option left out keeps the default of MakerOptions. The photo root is a path there, hence the
    // conversion to text.
    options.photoRoot = settings.GetString("photo-root", options.photoRoot.string());
    // The flag is negative and the field positive, so the value is turned round: --no-photos given
    // makes photos false.
    options.photos = !settings.GetFlag("no-photos");
    options.size = settings.GetInt("size", options.size);
    options.thumbSize = settings.GetInt("thumb-size", options.thumbSize);
    options.gallerySingles = settings.GetInt("gallery", options.gallerySingles);
    options.groups = settings.GetInt("groups", options.groups);
    options.groupSize = settings.GetInt("group-size", options.groupSize);
    options.themes = settings.GetInt("themes", options.themes);
    options.themeSize = settings.GetInt("theme-size", options.themeSize);
    options.dailyDays = settings.GetInt("daily-days", options.dailyDays);
    options.futureDays = settings.GetInt("future-days", options.futureDays);
    options.minimumPictures = settings.GetInt("minimum", options.minimumPictures);
    // Handed on as text; main itself does not check that it is a date.
    options.anchor = settings.GetString("anchor", options.anchor);
    options.galleryPageSize = settings.GetInt("page-size", options.galleryPageSize);
    options.themePageSize = settings.GetInt("theme-page-size", options.themePageSize);
    options.jobs = settings.GetInt("jobs", options.jobs);
    return ContentTools::CatalogueMaker(options).Build() ? 0 : 1;
}
