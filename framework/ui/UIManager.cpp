/*
 * Builds the window manager's scene side and forwards the public window calls to the class-based
 * registry in its base. OnInit finds or loads the UI root, picks its canvas and camera, fills the
 * layer table and then takes in windows that already exist. Layer roots are not built at that
 * point: GetTargetWindowRoot makes each one on its first request and keeps it in the table. Calls
 * that take a window pointer use it only to learn the window's class.
 */
#include "framework/ui/UIManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/FindObjects.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/tools/CanvasMetrics.h"
#include "framework/core/tools/StaticTool.h"
#include "framework/ui/StaticToolRenderOrder.h"
#include "framework/ui/UIFrameworkModule.h"
#include "framework/ui/UIResourceDefine.h"

namespace KavoFramWork {

namespace {

constexpr const char* kUIRootName = "UI Root";
constexpr const char* kUICameraName = "UICamera";

// A value without a listed name falls back to its number, so the layer's root still gets a
// distinct name.
std::string LayerName(UIWindowType layer) {
    for (const auto& [value, name] : EnumTraits<UIWindowType>::Values()) {
        if (value == layer) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<int>(layer));
}

}  // namespace

BaseWindow* UIManager::ShowWindow(const WindowClass* windowClass, UIWindowContextPtr showData) {
    if (windowClass == nullptr) {
        return nullptr;
    }
    return Base_ShowWindow(*windowClass, true, nullptr, std::move(showData));
}

void UIManager::HideWindow(const WindowClass* windowClass) {
    if (windowClass != nullptr) {
        Base_HideWindow(windowClass->GetType(), true, nullptr, nullptr);
    }
}

void UIManager::HideWindowOf(BaseWindow* window, bool animate, std::function<void()> onComplete,
                             UIWindowContextPtr hideData) {
    if (window != nullptr) {
        // Since typeid on the dereferenced pointer gives the window's concrete class, a BaseWindow
        // pointer still reaches the right registry entry.
        Base_HideWindow(typeid(*window), animate, std::move(onComplete), std::move(hideData));
    }
}

void UIManager::HideAllWindow(bool includeFixed) {
    Base_HideAllWindow(includeFixed);
}

bool UIManager::IsWindowShown(const WindowClass* windowClass) const {
    return windowClass != nullptr && _IsWindowShown(windowClass->GetId());
}

BaseWindow* UIManager::GetWindow(const WindowClass* windowClass) const {
    return windowClass != nullptr ? Base_GetWindow(windowClass->GetType()) : nullptr;
}

void UIManager::DestroyWindow(BaseWindow* window) {
    if (window != nullptr) {
        Base_DestroyWindow(typeid(*window));
    }
}

Engine::Vector2 UIManager::GetCanvasActiveSize() const {
    return CanvasMetrics::GetCanvasActiveSize();
}

Engine::Vector2 UIManager::GetCanvasDesignResolution() const {
    return CanvasMetrics::GetCanvasDesignResolution();
}

void UIManager::UICameraShark(IEventData* data) {
    (void)data;
    // Shakes along y only; the bomb variant moves all three axes and lasts more than twice as
    // long.
    ShakeNormalRoot({0.0f, 20.0f, 0.0f}, 0.35f);
}

void UIManager::UICameraShark_Bomb(IEventData* data) {
    (void)data;
    ShakeNormalRoot({10.0f, 10.0f, 10.0f}, 0.8f);
}

// Moves the layer's root instead of the camera, so the roots of the other layers stay still.
// Without a root canvas there is no root, and nothing happens.
void UIManager::ShakeNormalRoot(Engine::Vector3 strength, float duration) {
    Engine::ShakeOptions options;
    options.strength = strength;
    options.vibrato = 10;
    options.randomness = 90.0f;
    options.snapping = false;
    options.fadeOut = true;
    if (Engine::Transform* root = GetTargetWindowRoot(UIWindowType::Normal)) {
        Engine::Tweens::ShakePosition(root, duration, options);
    }
}

void UIManager::SetRootShowStateExceptWindow(UIWindowType layer, bool show) {
    for (const auto& [each, info] : m_WindowRootDic) {
        if (each == layer) {
            continue;
        }
        // This may create the root and store it in the entry being visited; no key is added or
        // removed, so the loop over the map stays valid.
        if (Engine::Transform* root = GetTargetWindowRoot(each)) {
            root->GetSceneObject()->SetActive(show);
        }
    }
}

// Null when the layer is not in the table, as before InitWindowRoot, or when there is no root
// canvas. The entry is taken by reference so that a new root is kept for later calls.
Engine::Transform* UIManager::GetTargetWindowRoot(UIWindowType layer) {
    auto found = m_WindowRootDic.find(layer);
    Engine::Canvas* canvas = m_uiRootCanvas.Get();
    if (found == m_WindowRootDic.end() || canvas == nullptr) {
        return nullptr;
    }
    WindowRootInfo& info = found->second;
    if (!info.root) {
        Engine::SceneObject* root =
            Engine::SceneObject::CreateWith<Engine::RectTransform>(LayerName(layer) + "Root");
        StaticToolRenderOrder::AddChildToTarget(canvas->GetTransform(), root->GetTransform(), true, true);
        // The cast holds because the object was created with a RectTransform.
        StaticToolRenderOrder::FillInCanvas(static_cast<Engine::RectTransform*>(root->GetTransform()));
        info.root = root;
    }
    return info.root->GetTransform();
}

// The depth is the layer's enum value, so renumbering UIWindowType changes the stacking bases. An
// unknown layer gets 1.
int UIManager::GetTargetWindowBaseDepth(UIWindowType layer) {
    auto found = m_WindowRootDic.find(layer);
    return found != m_WindowRootDic.end() ? found->second.startDepth : 1;
}

// The order matters. Component types are registered before the root template that may hold them is
// loaded, and the layer table is filled before existing windows are taken in, since layer lookups
// fail on an empty table. An exception from InitUIRoot skips all later steps.
void UIManager::OnInit() {
    RegisterUIFrameworkModule();
    InitUIRoot();
    InitUICamera();
    InitWindowRoot();
    InitExistWindows();
    if (Engine::SceneObject* root = m_uiRootTrans.Get()) {
        Engine::Runtime::Current().GetSceneManager().KeepAcrossScenes(root);
    }
    UICamera* camera = m_uiCamera.Get();
    CanvasMetrics::Register(m_uiRootCanvas.Get(), camera != nullptr ? camera->currentCamera() : nullptr);
}

void UIManager::OnDestroy() {
    BaseUIManager<UIManager>::OnDestroy();
    // Cleared after the base has finished, so layer lookups made during its teardown still find
    // their entries.
    m_WindowRootDic.clear();
}

// Tries three sources in turn: an object with the root's name, the parent of a root canvas when
// that parent has the name, and at last the template. A failed load is logged first and then ends
// in the exception below.
void UIManager::InitUIRoot() {
    if (!m_uiRootTrans) {
        Engine::SceneObject* root = Engine::SceneObject::Find(kUIRootName);
        if (root == nullptr) {
            for (Engine::Canvas* canvas : Engine::FindObjectsOfType<Engine::Canvas>(true)) {
                Engine::SceneObject* parent = canvas->GetSceneObject()->GetParent();
                if (canvas->IsRootCanvas() && parent != nullptr && parent->GetName() == kUIRootName) {
                    root = parent;
                    break;
                }
            }
        }
        if (root == nullptr) {
            if (const Engine::Template* document = LoadTemplate(UIResourceDefine::uiRootTemplatePath)) {
                root = document->Instantiate();
            } else {
                Engine::Log::Error(fmt::format("UIManager : can not load the UI root template {0}",
                                               UIResourceDefine::uiRootTemplatePath));
            }
            if (root != nullptr) {
                // Gives the instance the name that both searches above look for, so a later lookup
                // can find it.
                root->SetName(kUIRootName);
            }
        }
        m_uiRootTrans = root;
    }
    Engine::SceneObject* root = m_uiRootTrans.Get();
    if (root == nullptr) {
        throw std::runtime_error("UIManager : Can not find UIRoot!");
    }
    // Only direct children are examined, and the first one with a canvas wins; a canvas nested
    // deeper is not found.
    for (std::size_t i = 0; i < root->GetChildCount() && !m_uiRootCanvas; ++i) {
        m_uiRootCanvas = root->GetChild(i)->GetComponent<Engine::Canvas>();
    }
    if (!m_uiRootCanvas) {
        throw std::runtime_error("UIManager : Can not find Canvas Root!");
    }
    m_uiRootCanvasScaler = m_uiRootCanvas->GetComponent<Engine::CanvasScaler>();
}

void UIManager::InitUICamera() {
    Engine::SceneObject* root = m_uiRootTrans.Get();
    if (root == nullptr) {
        return;
    }
    // The child with the expected name is preferred; otherwise the first direct child that has a
    // UICamera is taken. Finding none is no error: the reference stays empty and OnInit registers
    // a null camera.
    if (Engine::SceneObject* named = root->FindChild(kUICameraName)) {
        m_uiCamera = named->GetComponent<UICamera>();
    }
    for (std::size_t i = 0; i < root->GetChildCount() && !m_uiCamera; ++i) {
        m_uiCamera = root->GetChild(i)->GetComponent<UICamera>();
    }
}

void UIManager::InitWindowRoot() {
    StaticTool::ForeachEnum<UIWindowType>([this](UIWindowType layer) {
        // The root starts out null and is made on first request; only the base depth is fixed
        // here.
        m_WindowRootDic[layer] = WindowRootInfo{nullptr, static_cast<int>(layer)};
    });
}

void UIManager::InitExistWindows() {
    if (!m_uiRootCanvas) {
        return;
    }
    for (BaseWindow* window : m_uiRootTrans->GetComponentsInChildren<BaseWindow>(true)) {
        // Initialising a window may destroy it, so the reference is checked before the window is
        // touched again. A window whose object is inactive is initialised but does not get its
        // show properties.
        Engine::Ref<BaseWindow> ref(window);
        BeginInitWindow(window);
        EndInitWindow(window, true);
        if (ref && window->GetSceneObject()->GetActiveSelf()) {
            ApplyWindowShowProperty(window);
        }
    }
}

// Both arguments must outlast the wait: the manager is held as a Ref and tested afterwards,
// because it may be gone by then, and a type_info lives until the program ends.
Engine::Routine UIManager::DestroyNextFrame(Engine::Ref<UIManager> manager, const std::type_info* type) {
    co_await Engine::NextFrame{};
    if (manager) {
        manager->Base_DestroyWindow(*type);
    }
}

}  // namespace KavoFramWork
