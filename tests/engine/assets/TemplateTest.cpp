/*
 * Writes JSON templates into a resource folder, loads them through Resources and checks the scene
 * objects that Instantiate builds from them or copies from existing objects. The component types
 * defined here are registered once for the suite, with or without a settings reader, and one of
 * them with a cloner. Marker carries most of the checks: its reader and cloner fill the
 * references, and its hooks append to the global g_Hooks, which shows when and in what order
 * components wake. That list is shared, so it is emptied before each test and again wherever only
 * later hooks matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/CloneContext.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "tests/engine/assets/ResourceFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;

// Entries hold the object's name at the moment of the hook, so the root of an instance shows up as
// "Awake Window(Clone)" while its children keep their plain names.
std::vector<std::string> g_Hooks;

// A component with a number, two node references, an asset reference and a cloner.
class Marker : public Behaviour {
public:
    int value = 0;
    Ref<SceneObject> target;
    Ref<Marker> peer;
    Ref<TextAsset> text;
    // Turned true by Awake without looking at the references, so it tells only that the hook ran.
    bool resolvedAtAwake = false;

protected:
    void Awake() override {
        g_Hooks.push_back("Awake " + GetName());
        resolvedAtAwake = true;
    }
    void OnEnable() override { g_Hooks.push_back("OnEnable " + GetName()); }
};

// A component without a cloner.
class Plain : public Component {};

// A component whose one setting is read by the shared field reader.
class Gauge : public Component {
public:
    float level = 0.0f;
};

// Returning false is how the reader refuses settings: a value of -1 ends in "bad settings of
// component 'Marker'" and no object. A missing "value" counts as 0, while a text such as "ten"
// makes the JSON library throw instead.
bool LoadMarker(Marker& marker, const nlohmann::json& settings, TemplateContext& context) {
    marker.value = settings.value("value", 0);
    if (settings.contains("target")) {
        // The node arrives through a callback, not as a return value. The lambda holds the marker
        // by reference, so the component must still exist when it is called.
        context.ResolveObject(settings["target"], [&marker](SceneObject* object) { marker.target = object; });
    }
    if (settings.contains("peer")) {
        context.ResolveComponent<Marker>(settings["peer"], [&marker](Marker* peer) { marker.peer = peer; });
    }
    if (settings.contains("text")) {
        marker.text = context.LoadAsset<TextAsset>(settings["text"]);
    }
    return marker.value >= 0;
}

// Map picks the reference the copy should hold: a node or component inside the copied tree becomes
// its counterpart in the copy, one outside stays the original's. The text needs no mapping,
// because original and copy refer to the same asset.
void CloneMarker(const Marker& source, Marker& copy, CloneContext& context) {
    copy.value = source.value;
    copy.target = context.Map(source.target.Get());
    copy.peer = context.Map(source.peer.Get());
    copy.text = source.text;
}

const char* kButton = R"({"name": "Button",
  "components": [{"type": "Marker", "value": 1, "target": "Label"}],
  "children": [{"name": "Label", "components": [{"type": "Marker", "value": 2}]}]})";

// Reference paths start below the template's root, not at the node that holds them, so Cell has to
// reach its own child as "Body/Cell/Icon". The root's target and peer lead into the included
// Button, so they can be found only with the include in place.
const char* kWindow = R"({"name": "Window", "layer": 5, "transform": {"position": [1, 2, 3]},
  "components": [{"type": "Marker", "value": 10, "target": "Body/Ok/Label", "peer": "Body/Ok",
                  "text": "Texts/title"}],
  "children": [{"name": "Body", "children": [
    {"include": "Prefabs/Button", "name": "Ok", "components": [{"type": "Plain"}]},
    {"name": "Cell", "active": false,
     "components": [{"type": "Marker", "value": 3, "target": "Body/Cell/Icon", "peer": "Body/Ok"}],
     "children": [{"name": "Icon"}]}]}]})";

class TemplateTest : public TestSupport::EngineFixture {
protected:
    static void SetUpTestSuite() {
        TemplateRegistry::RegisterComponent<Marker>("Marker", LoadMarker, CloneMarker);
        // Plain gets neither a reader nor a cloner: a template can still add it, but a copy of a
        // hand-made object leaves it out with a warning.
        TemplateRegistry::RegisterComponent<Plain>("Plain", nullptr);
        TemplateRegistry::RegisterComponent<Gauge>(
            "Gauge", [](Gauge& gauge, const nlohmann::json& settings, TemplateContext&) {
                // The result of Field is passed on as the reader's own, so a "level" of the wrong
                // type refuses the whole component.
                return TemplateFields::Field<float>(settings, "level", [&](float v) { gauge.level = v; });
            });
    }
    // The folder member is constructed before this body runs, so the files can be written here and
    // are in place before a test loads them. Button must lie under the very path that Window
    // includes.
    TemplateTest() {
        g_Hooks.clear();
        folder.Write("Prefabs/Button.template", kButton);
        folder.Write("Prefabs/Window.template", kWindow);
        folder.Write("Texts/title.txt", "Title");
    }
    // An empty path means the root itself. Null stands for a missing node as well as for a node
    // without a Marker, so callers that use the result unchecked rely on both being there.
    static Marker* MarkerAt(SceneObject* root, const std::string& path) {
        SceneObject* object = path.empty() ? root : root->FindChild(path);
        return object != nullptr ? object->GetComponent<Marker>() : nullptr;
    }
    std::size_t RootCount() { return GetRuntime().GetSceneManager().GetActiveScene().GetRootCount(); }
    bool Hooked(const std::string& entry) const {
        return std::find(g_Hooks.begin(), g_Hooks.end(), entry) != g_Hooks.end();
    }

    TestSupport::ResourceFolder folder;
};

TEST_F(TemplateTest, IncludeAndReferencesBuildTwoIndependentTrees) {
    const Template* window = Resources::Load<Template>("Prefabs/Window");
    ASSERT_NE(window, nullptr);
    // Two instances of one template are built side by side, so that a reference leaking from one
    // tree into the other would show.
    SceneObject* first = Instantiate(window);
    SceneObject* second = Instantiate(window);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (SceneObject* tree : {first, second}) {
        EXPECT_EQ(tree->GetName(), "Window(Clone)");
        EXPECT_EQ(tree->GetLayer(), 5);
        EXPECT_EQ(tree->GetTransform()->GetLocalPosition(), Vector3(1, 2, 3));
        Marker* top = MarkerAt(tree, "");
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->target.Get(), tree->FindChild("Body/Ok/Label"));
        EXPECT_EQ(top->peer.Get(), MarkerAt(tree, "Body/Ok"));
        ASSERT_NE(top->text, nullptr);
        EXPECT_EQ(top->text->GetText(), "Title");
        // The included root is renamed, keeps its own reference (relative to itself) and gains a component.
        Marker* ok = MarkerAt(tree, "Body/Ok");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->value, 1);
        EXPECT_EQ(ok->target.Get(), tree->FindChild("Body/Ok/Label"));
        EXPECT_NE(tree->FindChild("Body/Ok")->GetComponent<Plain>(), nullptr);
        EXPECT_TRUE(top->resolvedAtAwake && ok->resolvedAtAwake);
        EXPECT_FALSE(MarkerAt(tree, "Body/Cell")->HasAwoken());  // inactive node
    }
    EXPECT_NE(MarkerAt(first, "")->target.Get(), MarkerAt(second, "")->target.Get());

    // With the first tree gone, the second must still reach its own nodes; a reference into the
    // first would have become null here.
    Object::DestroyImmediate(first);
    EXPECT_NE(MarkerAt(second, "")->target, nullptr);
    EXPECT_EQ(MarkerAt(second, "")->peer->target.Get(), second->FindChild("Body/Ok/Label"));
}

TEST_F(TemplateTest, HooksRunOnlyOnceTheWholeTreeExists) {
    Instantiate(Resources::Load<Template>("Prefabs/Window"));
    // Every reference was set before the first Awake; the order is the tree's, parents first.
    std::vector<std::string> expected{
        "Awake Window(Clone)", "OnEnable Window(Clone)", "Awake Ok", "OnEnable Ok",
        "Awake Label",         "OnEnable Label"};
    // Body is absent because it carries no Marker, and Cell because its node is inactive.
    EXPECT_EQ(g_Hooks, expected);

    folder.Write("Off.template", R"({"name": "Off", "active": false, "components": [{"type": "Marker"}]})");
    g_Hooks.clear();
    // An inactive root is built complete but without a single hook; the activation below is what
    // runs Awake.
    SceneObject* off = Instantiate(Resources::Load<Template>("Off"));
    ASSERT_NE(off, nullptr);
    EXPECT_FALSE(off->GetActiveSelf());
    EXPECT_TRUE(g_Hooks.empty());
    off->SetActive(true);
    EXPECT_TRUE(Hooked("Awake Off(Clone)"));
}

TEST_F(TemplateTest, BuildErrorsNameTheTemplateAndLeaveNothing) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Files are numbered by row from 0, so the Gauge row, the sixth, becomes build5, and its
    // expected message contains that name. A row inserted above it would shift the number and
    // break the match.
    const Case cases[] = {
        {R"({"components": [{"type": "Marker", "target": "Nope"}]})", "missing node 'Nope'"},
        {R"({"components": [{"type": "Marker", "peer": "C"}], "children": [{"name": "C"}]})",
         "has no component"},
        {R"({"components": [{"type": "Nope"}]})", "unknown component type 'Nope'"},
        {R"({"components": [{"type": "Marker", "text": "Texts/none"}]})", "missing asset 'Texts/none'"},
        {R"({"components": [{"type": "Marker", "value": -1}]})", "bad settings of component 'Marker'"},
        {R"({"components": [{"type": "Gauge", "level": "full"}]})",
         "bad settings of component 'Gauge' on node 'build5': \"level\" has the wrong type"},
        // A reader that takes a value unchecked is refused the same way, without ending the run.
        {R"({"components": [{"type": "Marker", "value": "ten"}]})", "a setting has the wrong type"},
        {R"({"components": [{"type": "Plain", "enabled": false}]})", "\"enabled\""},
        {R"({"transform": {"position": "left"}})", "position"},
        {R"({"children": [{"include": "Prefabs/Button", "components": [{"type": "Marker", "target": "Label"}]}]})",
         "missing node 'Label'"},  // an include node's own settings resolve in the including template
    };
    int index = 0;
    for (const Case& c : cases) {
        std::string path = "Bad/build" + std::to_string(index++);
        folder.Write(path + ".template", c.json);
        // These documents are sound enough to load; their errors appear only when a tree is built
        // from them.
        const Template* broken = Resources::Load<Template>(path);
        ASSERT_NE(broken, nullptr) << path;
        // Counted right before the build, so that an object left behind by the failed attempt
        // would raise the number. The log capture also starts after loading, which ties the
        // messages to the build.
        std::size_t roots = RootCount();
        g_Hooks.clear();
        TestSupport::LogCapture log;
        EXPECT_EQ(broken->Instantiate(), nullptr) << c.json;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Template '" + path + "'")) << c.json;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.json;
        EXPECT_EQ(RootCount(), roots) << c.json;
        EXPECT_TRUE(g_Hooks.empty()) << c.json;
    }
}

TEST_F(TemplateTest, BrokenDocumentsDoNotLoad) {
    struct Case {
        const char* path;
        const char* json;
        const char* message;
    };
    // Messages locate a node by its path from "the root". A child with a usable name appears under
    // it, as in "the root/x", and one whose name is not a text under its index, as in "the
    // root/#0". The root's own name is not used, so Tile does not appear.
    const Case cases[] = {
        {"Bad/json", R"({"name": )", "not valid JSON"},
        {"Bad/children", R"({"children": {"name": "x"}})", "\"children\" must be a list"},
        {"Bad/type", R"({"components": [{"value": 1}]})", "needs a \"type\""},
        {"Bad/active", R"({"children": [{"name": "x", "active": "yes"}]})", "the root/x: \"active\""},
        {"Bad/childName", R"({"name": "Tile", "children": [{"name": [], "layer": 8}]})",
         "the root/#0: \"name\" must be a text"},
        {"Bad/grandchild", R"({"children": [{"name": "a", "children": [{"name": 5}]}]})",
         "the root/a/#0: \"name\" must be a text"},
        {"Bad/include", R"({"include": "Prefabs/Nothing"})", "missing included template 'Prefabs/Nothing'"},
        {"Bad/cycleA", R"({"children": [{"include": "Bad/cycleB"}]})", "includes itself"},
    };
    // The second half of the cycle: loading cycleA leads to cycleB, which leads back to cycleA.
    // All files are written before the first load, because an absent cycleB would give a different
    // error.
    folder.Write("Bad/cycleB.template", R"({"include": "Bad/cycleA"})");
    for (const Case& c : cases) {
        folder.Write(std::string(c.path) + ".template", c.json);
    }
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        EXPECT_EQ(Resources::Load<Template>(c.path), nullptr) << c.path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.path;
    }
}

TEST_F(TemplateTest, CopyOfABuiltObjectIsBuiltAgainFromItsNode) {
    SceneObject* window = Instantiate(Resources::Load<Template>("Prefabs/Window"));
    SceneObject* cell = window->FindChild("Body/Cell");
    // The template gives Cell no position, so finding {5, 0, 0} in the copy proves that the
    // current transform is carried over.
    cell->GetTransform()->SetLocalPosition({5, 0, 0});
    SceneObject* copy = Instantiate(cell, window->FindChild("Body"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Cell(Clone)");
    EXPECT_FALSE(copy->GetActiveSelf());
    EXPECT_EQ(copy->GetTransform()->GetLocalPosition(), Vector3(5, 0, 0));
    Marker* marker = copy->GetComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->target.Get(), copy->FindChild("Icon"));    // inside the copy: its own child
    EXPECT_EQ(marker->peer.Get(), MarkerAt(window, "Body/Ok"));  // outside: the original's
    // The copy's parent, Body, is active, so switching on the copy itself is enough to wake its
    // Marker.
    copy->SetActive(true);
    EXPECT_TRUE(marker->HasAwoken());

    // A copy can be copied in turn, and its target must then move on to the newest Icon instead of
    // staying with the one in between.
    SceneObject* again = Instantiate(copy);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetComponent<Marker>()->target.Get(), again->FindChild("Icon"));

    SceneObject* whole = Instantiate(window);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->GetName(), "Window(Clone)(Clone)");
    EXPECT_EQ(MarkerAt(whole, "")->target.Get(), whole->FindChild("Body/Ok/Label"));
}

TEST_F(TemplateTest, CopyOfAHandMadeObjectUsesTheCloners) {
    SceneObject* root = SceneObject::Create("Hand");
    SceneObject* child = SceneObject::Create("A", root);
    root->GetTransform()->SetLocalScale({2, 2, 2});
    root->SetLayer(3);
    Marker* marker = root->AddComponent<Marker>();
    marker->value = 7;
    marker->target = child;
    marker->peer = child->AddComponent<Marker>();
    // Disabled on purpose: the copy must still run Awake but no OnEnable, which is why the list at
    // the end has no "OnEnable Hand(Clone)".
    marker->SetEnabled(false);
    root->AddComponent<Plain>();
    // Components added to active objects have already run their hooks, so the list is emptied to
    // leave only those of the copy.
    g_Hooks.clear();
    TestSupport::LogCapture log;
    SceneObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Hand(Clone)");
    EXPECT_EQ(copy->GetLayer(), 3);
    EXPECT_EQ(copy->GetTransform()->GetLocalScale(), Vector3(2, 2, 2));
    Marker* copied = copy->GetComponent<Marker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 7);
    EXPECT_FALSE(copied->GetEnabled());
    EXPECT_EQ(copied->target.Get(), copy->FindChild("A"));
    EXPECT_EQ(copied->peer.Get(), MarkerAt(copy, "A"));
    EXPECT_EQ(copy->GetComponent<Plain>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Plain"));
    EXPECT_TRUE(copied->HasAwoken());
    EXPECT_EQ(g_Hooks, (std::vector<std::string>{"Awake Hand(Clone)", "Awake A", "OnEnable A"}));
}

}  // namespace
