// Builds a catalogue folder for the content server.
//
//   content_maker --out DIR [--photo-root DIR] [--no-photos] [--size N] [--thumb-size N]
//                 [--gallery N] [--groups N] [--group-size N] [--themes N] [--theme-size N]
//                 [--daily-days N] [--future-days N] [--minimum N] [--anchor yyyyMMdd]
//                 [--page-size N] [--theme-page-size N] [--jobs N]
#include <cstdio>

#include "engine/platform/Settings.h"
#include "tools/content_maker/CatalogueMaker.h"

int main(int argc, char** argv) {
    Engine::Settings settings = Engine::Settings::FromCommandLine(argc, argv);
    ContentTools::MakerOptions options;
    options.out = settings.GetString("out");
    if (options.out.empty()) {
        std::fprintf(stderr, "usage: content_maker --out DIR [options]; see tools/content_maker/main.cpp\n");
        return 2;
    }
    options.photoRoot = settings.GetString("photo-root", options.photoRoot.string());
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
    options.anchor = settings.GetString("anchor", options.anchor);
    options.galleryPageSize = settings.GetInt("page-size", options.galleryPageSize);
    options.themePageSize = settings.GetInt("theme-page-size", options.themePageSize);
    options.jobs = settings.GetInt("jobs", options.jobs);
    return ContentTools::CatalogueMaker(options).Build() ? 0 : 1;
}
