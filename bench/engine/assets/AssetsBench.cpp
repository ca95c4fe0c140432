/*
 * Times three asset paths: instantiating a template tree, loading a text resource by name, and
 * unpacking a bundle held in memory. The first two write a small folder under the system's
 * temporary directory and point the ResourceStore of a fresh Runtime at it before any load. The
 * bundle case builds its bytes once, ahead of the timed loop, and touches no folder.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleBuilder.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace {

using namespace Engine;

// A resources folder with a template of a root, 10 children and 10 grandchildren each.
std::filesystem::path MakeFolder() {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "pelko-assets-bench";
    std::filesystem::create_directories(folder);
    std::string children;
    // The root, 10 children and 10 x 10 grandchildren make the 111 objects in the benchmark's
    // name, so a change of either loop bound changes what that name promises.
    for (int i = 0; i < 10; ++i) {
        std::string grandchildren;
        for (int j = 0; j < 10; ++j) {
            grandchildren += std::string(j ? "," : "") + "{\"name\": \"g" + std::to_string(j) +
                             "\", \"transform\": {\"position\": [1, 2, 3]}}";
        }
        children += std::string(i ? "," : "") + "{\"name\": \"c" + std::to_string(i) + "\", \"children\": [" +
                    grandchildren + "]}";
    }
    // The unnamed stream closes at the end of this statement, which flushes the file before the
    // store reads it.
    std::ofstream(folder / "Tree.template") << "{\"name\": \"Tree\", \"children\": [" << children << "]}";
    std::ofstream(folder / "note.txt") << "note";
    return folder;
}

void BM_InstantiateTemplateOf111Objects(benchmark::State& state) {
    Runtime runtime;
    runtime.GetService<ResourceStore>().SetRoot(MakeFolder().string());
    const Template* tree = Resources::Load<Template>("Tree");
    for (auto _ : state) {
        SceneObject* built = tree->Instantiate();
        benchmark::DoNotOptimize(built);
        // Destroying inside the loop keeps the scene from growing with each iteration, so the
        // figure covers both building and tearing down.
        Object::DestroyImmediate(built);
    }
}
BENCHMARK(BM_InstantiateTemplateOf111Objects);

void BM_LoadCachedResource(benchmark::State& state) {
    Runtime runtime;
    runtime.GetService<ResourceStore>().SetRoot(MakeFolder().string());
    for (auto _ : state) {
        benchmark::DoNotOptimize(Resources::Load<TextAsset>("note"));
    }
}
BENCHMARK(BM_LoadCachedResource);

void BM_LoadBundleOf4MiB(benchmark::State& state) {
    Runtime runtime;
    AssetBundleBuilder builder("bench");
    // The fixed seed gives the same bytes, and so the same packing work, on every run.
    std::mt19937 random(7);
    for (int i = 0; i < 16; ++i) {
        std::vector<std::uint8_t> bytes(256 * 1024);
        for (auto& byte : bytes) {
            byte = static_cast<std::uint8_t>(random() % 16);  // compressible, like image data
        }
        builder.Add("Pictures/p" + std::to_string(i) + ".bytes", std::move(bytes));
    }
    std::vector<std::uint8_t> packed;
    std::string error;
    builder.Build(packed, error);
    for (auto _ : state) {
        AssetBundle* bundle = AssetBundle::LoadFromMemory(packed);
        benchmark::DoNotOptimize(bundle);
        bundle->Unload(true);
    }
    // Counts unpacked bytes: 16 x 256 x 1024 = 4,194,304 per iteration, whatever the packed size
    // is.
    state.SetBytesProcessed(state.iterations() * 16 * 256 * 1024);
}
BENCHMARK(BM_LoadBundleOf4MiB);

}  // namespace
