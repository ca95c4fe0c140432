/*
 * Turns touches and wheel turns into pointer events on scene objects. Process runs each frame
 * before update: it handles the wheel first, then each touch, which is raycast against the
 * canvases and taken through press, hover, drag and release. What is known of a pointer lives in
 * m_Pointers from its first touch to its release, and Send delivers only while that entry is
 * current. Handlers may destroy objects or switch the system off midway, so objects are held as
 * Ref handles and looked at again after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <limits>

#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

constexpr float kDoubleClickTime = 0.3f;

// Keeps the camera depth beside the result, for sorting only.
struct Hit {
    RaycastResult result;
    float cameraDepth;
};

// Finds the nearest object that is on both parent chains, where an object counts as its own
// ancestor. Gives null when either is null or they share no ancestor.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x != nullptr; x = x->GetParent()) {
        for (SceneObject* y = b; y != nullptr; y = y->GetParent()) {
            if (x == y) {
                return x;
            }
        }
    }
    return nullptr;
}

// Lists the object's handlers that would take a wheel turn now, leaving out disabled behaviours.
// The wheel claim and the delivery both rest on this test, so they agree on who takes the wheel.
std::vector<IScrollHandler*> ScrollTakers(const SceneObject& object) {
    std::vector<IScrollHandler*> handlers;
    object.GetComponents(handlers);
    std::erase_if(handlers, [](IScrollHandler* handler) {
        auto* behaviour = dynamic_cast<Behaviour*>(handler);
        return (behaviour != nullptr && !behaviour->IsActiveAndEnabled()) || !handler->TakesScroll();
    });
    return handlers;
}

// The object and its ancestors below the root, as handles taken before any handler runs.
std::vector<Ref<SceneObject>> ChainBelow(SceneObject* from, const SceneObject* root) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* at = from; at != nullptr && at != root; at = at->GetParent()) {
        chain.emplace_back(at);
    }
    return chain;
}

}  // namespace

EventSystem::EventSystem() {
    m_Hook = Runtime::Current().AddFrameHook(
        FramePhase::BeforeUpdate, [this] { Process(); }, kHookOrder);
    // Lets the input system ask whether the UI would take a wheel turn at a position. The callback
    // captures this, so the destructor has to remove it.
    Input::System().SetWheelClaim(
        [this](Vector2 position) { return m_Enabled && FindScrollTaker(position) != nullptr; });
}

EventSystem::~EventSystem() {
    // The runtime or the input service may already be gone at this point, so both are looked up
    // without assuming they exist.
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        runtime->RemoveFrameHook(m_Hook);
        if (InputSystem* input = runtime->FindService<InputSystem>()) {
            input->SetWheelClaim(nullptr);
        }
    }
}

EventSystem& EventSystem::Get() {
    return Runtime::Current().GetService<EventSystem>();
}

void EventSystem::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    if (!enabled) {
        // Forgets the pointers without sending up, exit or end-drag events. A touch still held is
        // then ignored until it begins anew.
        m_Pointers.clear();
    }
}

// Collects the graphics under a screen point, front to back, so the first result is the one on
// top. Each drawing canvas is walked once, and a graphic must pass its own raycast, the groups'
// blocking flag and the clip of the masks above it.
void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
    results.clear();
    UISystem& ui = UISystem::Get();
    ui.Prepare();
    std::vector<Hit> hits;
    for (Canvas* canvas : ui.GetCanvases()) {
        // Canvases that do not draw alone are reached through the walk of the canvas that draws
        // them; walking them here too would give double hits.
        if (!canvas->IsActiveAndEnabled() || !canvas->DrawsAlone()) {
            continue;
        }
        Camera* camera = canvas->GetEventCamera();
        if (canvas->GetRootCanvas()->GetRenderMode() != RenderMode::ScreenSpaceOverlay && camera == nullptr) {
            continue;
        }
        // With no camera the canvas is an overlay, and infinity sorts it in front of every camera.
        float cameraDepth = camera != nullptr ? camera->GetDepth() : std::numeric_limits<float>::infinity();
        int depth = 0;
        CanvasWalker::Walk(*canvas, [&](Graphic& graphic, const CanvasWalkState& state) {
            // Counted before the tests, so depth is the graphic's place in draw order whether or
            // not its neighbours take hits.
            ++depth;
            if (!graphic.GetRaycastTarget() || !state.blocksRaycasts ||
                !graphic.Raycast(screenPosition, camera)) {
                return;
            }
            Vector3 world;
            if (!RectTransform::ScreenPointToWorldPointInRectangle(graphic.GetRectTransform(), screenPosition,
                                                                   camera, world)) {
                return;
            }
            // The clip is in world x and y, hence the test on the world point; points on the edge
            // count as inside.
            if (state.clip && !(world.x >= state.clip->XMin() && world.x <= state.clip->XMax() &&
                                world.y >= state.clip->YMin() && world.y <= state.clip->YMax())) {
                return;
            }
            RaycastResult result;
            result.gameObject = graphic.GetSceneObject();
            result.graphic = &graphic;
            result.camera = camera;
            result.screenPosition = screenPosition;
            result.worldPosition = world;
            result.sortingLayer = canvas->GetSortingLayerValue();
            result.sortingOrder = canvas->GetSortingOrder();
            result.depth = depth;
            hits.push_back(Hit{result, cameraDepth});
        });
    }
    // The operands are swapped to sort in descending order: camera depth first, then sorting
    // layer, order and draw depth. Within one canvas, a graphic at depth 7 comes before one at
    // depth 3. Full ties keep the order in which they were found.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::tie(b.cameraDepth, b.result.sortingLayer, b.result.sortingOrder, b.result.depth) <
               std::tie(a.cameraDepth, a.result.sortingLayer, a.result.sortingOrder, a.result.depth);
    });
    for (Hit& hit : hits) {
        results.push_back(std::move(hit.result));
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, data] : m_Pointers) {
        // A negative id asks about all tracked pointers at once.
        if ((pointerId < 0 || id == pointerId) && data->pointerEnter) {
            return true;
        }
    }
    // The mouse hovering with no button down counts as pointer 0.
    if (pointerId <= 0 && !m_Pointers.contains(0)) {
        std::vector<RaycastResult> results;
        RaycastAll(Input::GetMousePosition(), results);
        return !results.empty();
    }
    return false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto found = m_Pointers.find(pointerId);
    return found != m_Pointers.end() ? found->second.get() : nullptr;
}

// Compares the address as well as the id, because the id may by now belong to a newer entry. After
// SetEnabled(false) this is false, even if a handler switches the system on again.
bool EventSystem::IsTracked(const PointerEventData& data) const {
    auto found = m_Pointers.find(data.pointerId);
    return m_Enabled && found != m_Pointers.end() && found->second.get() == &data;
}

// Delivers one event unless an earlier handler has ended this pointer, so a sequence of sends
// falls silent once the system is switched off.
template <class T>
void EventSystem::Send(Ref<SceneObject> object, PointerEventData& data,
                       void (T::*function)(PointerEventData&)) {
    if (IsTracked(data)) {
        ExecuteEvents::Execute<T>(object.Get(), data, function);
    }
}

// Only the topmost hit and its ancestors are asked; a scroll handler on something beneath it gets
// no turn.
SceneObject* EventSystem::FindScrollTaker(Vector2 screenPosition) const {
    std::vector<RaycastResult> results;
    RaycastAll(screenPosition, results);
    SceneObject* hit = results.empty() ? nullptr : results.front().gameObject.Get();
    for (SceneObject* at = hit; at != nullptr; at = at->GetParent()) {
        if (!ScrollTakers(*at).empty()) {
            return at;
        }
    }
    return nullptr;
}

void EventSystem::ProcessWheel() {
    const float notches = Input::GetMouseScrollDelta();
    if (notches == 0.0f) {
        return;
    }
    // This data is local and not in m_Pointers, so Send would drop it; the handlers are called
    // directly instead.
    PointerEventData data;
    data.position = Input::GetMousePosition();
    data.scrollDelta = {0.0f, notches};
    Ref<SceneObject> taker = FindScrollTaker(data.position);
    if (!taker) {
        return;
    }
    std::vector<IScrollHandler*> handlers = ScrollTakers(*taker);
    // The handlers are raw pointers, and one may destroy another. Each gets a component handle
    // before the first call, which is checked before its own turn.
    std::vector<Ref<Component>> alive;
    for (IScrollHandler* handler : handlers) {
        alive.emplace_back(dynamic_cast<Component*>(handler));
    }
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        if (alive[i]) {
            Guard("EventSystem: a scroll handler", [&] { handlers[i]->OnScroll(data); });
        }
    }
}

void EventSystem::Process() {
    if (m_Enabled) {
        ProcessWheel();
    }
    // Works on a local list, which handlers cannot change while it is being gone through.
    std::vector<Touch> touches = Input::GetTouches();
    for (const Touch& touch : touches) {
        if (!m_Enabled) {
            return;  // a handler may switch the system off
        }
        ProcessTouch(touch);
    }
}

// Takes one touch through a frame: update the data, raycast, press if it began, then either hover
// and drag, or drag and release.
void EventSystem::ProcessTouch(const Touch& touch) {
    bool began = touch.phase == TouchPhase::Began;
    auto found = m_Pointers.find(touch.fingerId);
    if (!began && found == m_Pointers.end()) {
        return;  // a touch that began before the system was running
    }
    // The shared pointer keeps the data alive through this call even if a handler clears
    // m_Pointers.
    std::shared_ptr<PointerEventData> held =
        found != m_Pointers.end() ? found->second : std::make_shared<PointerEventData>();
    m_Pointers[touch.fingerId] = held;
    PointerEventData& data = *held;
    data.pointerId = touch.fingerId;
    // Must be worked out before position is overwritten. A touch that just began has no earlier
    // position to measure from.
    data.delta = began ? Vector2{} : touch.position - data.position;
    data.position = touch.position;
    std::vector<RaycastResult> results;
    RaycastAll(touch.position, results);
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
    if (began) {
        ProcessPress(data);
    }
    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (!released) {
        HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject);
        ProcessDrag(data);
        return;
    }
    // The last movement is still delivered as a drag before the up and end-drag events.
    ProcessDrag(data);
    ProcessRelease(data);
    // If a handler has cleared the map, there is no entry of ours left to erase.
    if (IsTracked(data)) {
        m_Pointers.erase(touch.fingerId);
    }
}

// Records where the press landed, moves the hover there, then finds who takes the press and who
// would take a drag. Both are searched up the tree from the hit object, so they may be different
// objects.
void EventSystem::ProcessPress(PointerEventData& data) {
    // Handles are taken before the handlers run: any of them may destroy what the next one gets.
    Ref<SceneObject> current = data.pointerCurrentRaycast.gameObject;
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = data.pointerCurrentRaycast.camera;
    HandlePointerExitAndEnter(data, current);
    Ref<SceneObject> pressed = ExecuteEvents::GetEventHandler<IPointerDownHandler>(current);
    if (pressed != nullptr) {
        Send<IPointerDownHandler>(pressed, data, &IPointerDownHandler::OnPointerDown);
    } else {
        // With no taker for the down event, the nearest click handler counts as pressed, so that a
        // release over it can still click.
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    }
    float now = Time::UnscaledTime();
    if (pressed != nullptr && pressed == data.pointerPress && now - data.clickTime < kDoubleClickTime) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = current;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    Send<IInitializePotentialDragHandler>(data.pointerDrag, data,
                                          &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Ends the press in a fixed order: up, click, end of drag, then exit from everything hovered. The
// press and drag targets are cleared only after their events, since the sends read them.
void EventSystem::ProcessRelease(PointerEventData& data) {
    Ref<SceneObject> current = data.pointerCurrentRaycast.gameObject;
    Send<IPointerUpHandler>(data.pointerPress, data, &IPointerUpHandler::OnPointerUp);
    Ref<SceneObject> clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // A click needs the release to lead to the object that was pressed. If a child took the down
    // event but the nearest click handler is its parent, the two differ and no click is sent.
    if (data.pointerPress && data.pointerPress == clickHandler && data.eligibleForClick) {
        Send<IPointerClickHandler>(clickHandler, data, &IPointerClickHandler::OnPointerClick);
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.pointerDrag && data.dragging) {
        Send<IEndDragHandler>(data.pointerDrag, data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.pointerDrag) {
        return;
    }
    if (!data.dragging) {
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100 and starts the drag.
        float distance = (data.pressPosition - data.position).SqrMagnitude();
        if (!data.useDragThreshold || distance >= m_DragThreshold * m_DragThreshold) {
            // The handler runs before the flag is set, so it still sees dragging as false.
            Send<IBeginDragHandler>(data.pointerDrag, data, &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
        }
    }
    if (data.dragging && data.IsPointerMoving()) {
        // A drag taken by another object, such as a parent of the pressed one, ends the press: it
        // gets its up event now and can no longer click.
        if (data.pointerPress && data.pointerPress != data.pointerDrag) {
            Send<IPointerUpHandler>(data.pointerPress, data, &IPointerUpHandler::OnPointerUp);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        Send<IDragHandler>(data.pointerDrag, data, &IDragHandler::OnDrag);
    }
}

// Moves the hover from the old object to the new one, sending exits and enters only below their
// common ancestor. Going between two children of one panel exits the first and enters the second,
// while the panel hears nothing.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, Ref<SceneObject> newEnter) {
    if (newEnter == nullptr || data.pointerEnter == nullptr) {
        // Moved out first, so the loop runs over a list that handlers cannot reach through the
        // data. This branch also covers an old target that was destroyed: the other hovered
        // objects still get their exit.
        std::vector<Ref<SceneObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<SceneObject>& object : hovered) {
            Send<IPointerExitHandler>(object, data, &IPointerExitHandler::OnPointerExit);
        }
        data.pointerEnter = nullptr;
        if (newEnter == nullptr) {
            return;  // also when an exit handler destroyed it
        }
    }
    if (data.pointerEnter == newEnter) {
        return;
    }
    // Both walks are taken before any handler runs; the handlers may change the tree.
    SceneObject* root = CommonRoot(data.pointerEnter.Get(), newEnter.Get());
    std::vector<Ref<SceneObject>> exits = ChainBelow(data.pointerEnter.Get(), root);
    std::vector<Ref<SceneObject>> enters = ChainBelow(newEnter.Get(), root);
    for (const Ref<SceneObject>& at : exits) {
        Send<IPointerExitHandler>(at, data, &IPointerExitHandler::OnPointerExit);
        // Taken off as it is told, so that a later full exit does not tell it twice.
        std::erase_if(data.hovered, [&at](const Ref<SceneObject>& h) { return h == at; });
    }
    data.pointerEnter = newEnter;
    data.enterEventCamera = data.pointerCurrentRaycast.camera;
    for (const Ref<SceneObject>& at : enters) {
        Send<IPointerEnterHandler>(at, data, &IPointerEnterHandler::OnPointerEnter);
        // An object destroyed by its own enter handler is not kept as hovered.
        if (at) {
            data.hovered.push_back(at);
        }
    }
}

}  // namespace Engine
