/*
 * Lists every template in the built resources, loads and instantiates each one, and fails on a
 * null result or a logged error. The loaders of all modules must be registered first, since
 * templates may contain components of any of them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/ResourceIndex.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

// Defined by the file the build writes from every module's registration function.
void RegisterAllAssetLoaders();

namespace {

using namespace Engine;

// Every template of the built resources loads and builds, with every module's component loaders.
class TemplateCheckTest : public TestSupport::EngineFixture {
protected:
    static void SetUpTestSuite() { RegisterAllAssetLoaders(); }
};

TEST_F(TemplateCheckTest, EveryTemplateUnderResourcesBuilds) {
    ResourceStore& store = GetRuntime().GetService<ResourceStore>();
    store.SetRoot(PELKO_RESOURCES_DIR);
    std::vector<std::string> paths;
    for (const ResourceIndex::Entry* entry : store.GetIndex().ListFolder("")) {
        if (entry->extension == "template") {
            paths.push_back(entry->path);
        }
    }
    // An empty list would let the loop below pass without checking anything.
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // A new capture for each template, so an error is reported with the path that caused it.
        // It also catches problems that are logged while the template still builds.
        TestSupport::LogCapture log;
        const Template* loaded = Resources::Load<Template>(path);
        ASSERT_NE(loaded, nullptr) << path;
        SceneObject* built = loaded->Instantiate();
        EXPECT_NE(built, nullptr) << path;
        for (const auto& entry : log.Entries()) {
            EXPECT_NE(entry.level, LogLevel::Error) << path << ": " << entry.text;
        }
        // Removes the built objects at once, so they are gone before the next template is built.
        Object::DestroyImmediate(built);
    }
}

}  // namespace
