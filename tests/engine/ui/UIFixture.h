/*
 * Builds the scene that UI tests run against: canvases, anchored rects, plain images and solid
 * textures, plus one-finger touches and a screen capture. A test usually makes a canvas first,
 * then hangs rects or images under its scene object, and runs frames before it reads layout or
 * pixels. The builders put their objects on the UI layer. The touch helpers post an event and then
 * run a frame, so a gesture is a sequence of calls.
 */
#pragma once

#include <ostream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
// GoogleTest finds these printers by argument lookup, so they have to stay in the namespace of the
// types they print. The int casts make the channels print as numbers; a byte-wide channel would
// stream as a character.
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace Engine

namespace UITestSupport {

constexpr Engine::Color32 kRed{255, 0, 0, 255};
constexpr Engine::Color32 kGreen{0, 255, 0, 255};
constexpr Engine::Color32 kBlue{0, 0, 255, 255};
constexpr Engine::Color32 kBlack{0, 0, 0, 255};

// A headless run with an overlay canvas scaled against the 1080 x 1920 reference.
class UIFixture : public TestSupport::EngineFixture {
protected:
    // Only hands the size to UISystem; no frame is run and Prepare is not called here.
    void SetScreen(int width, int height) { Engine::UISystem::Get().SetScreenSize({width, height}); }

    Engine::Canvas* MakeCanvas(const std::string& name = "Canvas", float match = 0.0f,
                               Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::CreateWith<Engine::RectTransform>(name, parent);
        object->SetLayer(Engine::UISystem::kUILayer);
        auto* canvas = object->AddComponent<Engine::Canvas>();
        // Only a root canvas gets a scaler, so match has no effect when a parent is passed.
        if (parent == nullptr) {
            auto* scaler = object->AddComponent<Engine::CanvasScaler>();
            scaler->SetMatchWidthOrHeight(match);
        }
        // Runs last, once the layer, the canvas and the scaler's match are in place.
        Engine::UISystem::Get().Prepare();
        return canvas;
    }

    // The size is a size delta, added to the span between the anchors. With equal anchors it is
    // the rect's size; with anchors 0 to 1 in a 1080 wide parent, a width of -100 gives 980.
    static Engine::RectTransform* MakeRect(const std::string& name, Engine::SceneObject* parent,
                                           Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                           Engine::Vector2 pivot, Engine::Vector2 position,
                                           Engine::Vector2 size) {
        Engine::SceneObject* object = Engine::SceneObject::CreateWith<Engine::RectTransform>(name, parent);
        object->SetLayer(Engine::UISystem::kUILayer);
        // The cast holds because CreateWith made the object with a RectTransform as its transform.
        auto* rect = static_cast<Engine::RectTransform*>(object->GetTransform());
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    // A centred rect of the size with a plain image of the colour.
    static Engine::Image* MakeImage(const std::string& name, Engine::SceneObject* parent,
                                    Engine::Vector2 position, Engine::Vector2 size, Engine::Color color) {
        Engine::RectTransform* rect =
            MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        auto* image = rect->GetSceneObject()->AddComponent<Engine::Image>();
        image->SetColor(color);
        return image;
    }

    static Engine::Texture2D* Solid(int width, int height, Engine::Color32 color) {
        Engine::Texture2D* texture = Engine::Texture2D::Create(width, height);
        for (Engine::Color32& pixel : texture->GetRawPixels()) {
            pixel = color;
        }
        // Apply comes after the loop, so that it takes the filled pixels.
        texture->Apply();
        return texture;
    }

    // Touch helpers: one finger at screen pixels, one frame per call.
    void Press(Engine::Vector2 at) {
        // The event goes in before Step, so the frame that follows can already react to it.
        Engine::Input::System().OnTouch(0, Engine::TouchEventKind::Down, at);
        Step();
    }
    void MoveTo(Engine::Vector2 at) {
        Engine::Input::System().OnTouch(0, Engine::TouchEventKind::Move, at);
        Step();
    }
    void Release(Engine::Vector2 at) {
        Engine::Input::System().OnTouch(0, Engine::TouchEventKind::Up, at);
        Step();
    }

    Engine::Texture2D* Capture() { return Engine::ScreenCapture::CaptureScreenshotAsTexture(); }
};

}  // namespace UITestSupport
