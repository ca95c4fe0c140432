/*
 * Inspects the live UI and one rendered frame for layout faults and returns each as a readable
 * sentence. Checker first walks the canvases in draw order and collects every visible graphic and
 * pressable button in screen pixels, then judges them. The order matters, because whether a
 * graphic is covered depends on those drawn after it, and buttons must be known before their
 * graphics are placed. Geometry comes from the UI objects and only the text contrast from the
 * frame's pixels, so both must show the same moment. Small tolerances keep rounding and glyph
 * edges from counting as faults.
 */
#include "tests/support/LayoutCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <tuple>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"

namespace TestSupport {

namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

// Glyph edges and rounding may pass a box by this much (local units) before it counts.
constexpr float kSpillTolerance = 2.0f;
// Screen edges and overlaps count from this many pixels.
constexpr float kPixelTolerance = 1.0f;
// Graphics fainter than this are not seen.
constexpr float kVisibleAlpha = 0.02f;
// A graphic this opaque hides what it covers; one this opaque dims it.
constexpr float kOpaqueAlpha = 0.95f;
constexpr float kDimmingAlpha = 0.3f;
// A nine-sliced sprite's middle squeezed more than this is drawn from a coarser mip level than
// its corners, which blurs it into grey seams.
constexpr float kMaxSqueeze = 1.5f;

// One graphic as the screen shows it, in draw order.
struct Drawn {
    // Not owned: it points into the live UI, so nothing may be destroyed while the checker runs.
    Engine::Graphic* graphic;
    // Kept for the alpha inherited from the parents, which the contrast check needs apart from the
    // graphic's own.
    Engine::CanvasWalkState state;
    const Engine::Camera* camera;
    // Screen pixels per canvas unit, at least 0.01, because messages divide by it.
    float scale;
    // The screen pixels it covers, masks applied.
    Rect seen;
    // The mask's rectangle in screen pixels, or none when nothing masks the graphic.
    std::optional<Rect> clip;
    // The inherited alpha times the graphic's own, compared with the visible, dimming and opaque
    // limits.
    float alpha;
};

// A button that a touch can really reach. The clip is kept beside the visible part because only
// buttons under equal masks are compared for overlap.
struct Reach {
    Engine::SceneObject* object;
    Rect screen;
    std::optional<Rect> clip;
};

// Walks from the object up to the root and puts each name in front, giving for instance
// Canvas/Panel/Close, so a fault can be found in the scene tree.
std::string PathOf(const Engine::SceneObject& object) {
    std::string path = object.GetName();
    for (const Engine::SceneObject* at = object.GetParent(); at != nullptr; at = at->GetParent()) {
        path = at->GetName() + "/" + path;
    }
    return path;
}

// Rounds to whole units for messages, so 12.6 becomes 13.
std::string Units(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

std::string Box(Vector2 size) {
    return Units(size.x) + " x " + Units(size.y);
}

// Keeps the first line only, cut after 40 bytes with dots. Without a line break find returns npos,
// and substr then takes the whole text.
std::string Excerpt(const std::string& text) {
    constexpr std::size_t kLength = 40;
    std::string line = text.substr(0, text.find('\n'));
    return "\"" + (line.size() > kLength ? line.substr(0, kLength) + "..." : line) + "\"";
}

// Needs at least one point, since the first one seeds all four limits. Collect returns early on an
// empty mesh, and the other callers pass fixed corner lists.
Rect BoundsOf(const std::vector<Vector3>& points) {
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Vector3& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// Without a camera, world positions already are screen pixels and pass through unchanged.
Vector3 ToScreen(const Engine::Camera* camera, Vector3 world) {
    return camera != nullptr ? camera->WorldToScreenPoint(world) : world;
}

// A local rectangle of a transform in screen pixels.
Rect ScreenRect(const Engine::Transform& transform, const Rect& local, const Engine::Camera* camera) {
    // All four corners are projected, because under a rotation or a perspective camera any of them
    // can be the outermost.
    std::vector<Vector3> corners;
    for (Vector2 corner : {Vector2{local.XMin(), local.YMin()}, Vector2{local.XMin(), local.YMax()},
                           Vector2{local.XMax(), local.YMax()}, Vector2{local.XMax(), local.YMin()}}) {
        corners.push_back(ToScreen(camera, transform.TransformPoint({corner.x, corner.y, 0})));
    }
    return BoundsOf(corners);
}

std::optional<Rect> ScreenClip(const Engine::CanvasWalkState& state, const Engine::Camera* camera) {
    if (!state.clip) {
        return std::nullopt;
    }
    const Rect& c = *state.clip;
    // BoundsOf sorts the two projected corners, so the result has no negative size even if the
    // projection swaps them.
    return BoundsOf({ToScreen(camera, {c.XMin(), c.YMin(), 0}), ToScreen(camera, {c.XMax(), c.YMax(), 0})});
}

Rect Intersection(const Rect& a, const Rect& b) {
    // Rectangles that do not meet give a size of zero and not a negative one: for x ranges 0..10
    // and 20..30 the left edge is 20, and the right edge is raised from 10 to 20.
    const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    return Rect::MinMax(x0, y0, std::max(x0, std::min(a.XMax(), b.XMax())),
                        std::max(y0, std::min(a.YMax(), b.YMax())));
}

// The inner rectangle may stick out by a pixel on each side and still count as inside.
bool Contains(const Rect& outer, const Rect& inner) {
    return inner.XMin() >= outer.XMin() - kPixelTolerance && inner.XMax() <= outer.XMax() + kPixelTolerance &&
           inner.YMin() >= outer.YMin() - kPixelTolerance && inner.YMax() <= outer.YMax() + kPixelTolerance;
}

// A sliver of one pixel or less in either direction counts as nothing, so edges that merely touch
// are no overlap.
bool Empty(const Rect& rect) {
    return rect.width <= kPixelTolerance || rect.height <= kPixelTolerance;
}

// The edges of the area the rectangle passes, in canvas units, for a message; empty when none.
// A band may pass two opposite edges (it spans the area); a text or button never.
std::string Passes(const Rect& area, const Rect& rect, float scale, bool band) {
    // Each value is how far the rectangle sticks out, negative when it stays inside; y grows
    // upwards. For an area 0..1080 wide and a rectangle from -30 to 1100, left is 30 and right is
    // 20.
    const float left = area.XMin() - rect.XMin(), right = rect.XMax() - area.XMax();
    const float top = rect.YMax() - area.YMax(), bottom = area.YMin() - rect.YMin();
    // A band is excused only when it passes both opposite edges. One that passes a single edge is
    // taken as misplaced and reported.
    const bool across = band && left > kPixelTolerance && right > kPixelTolerance;
    const bool down = band && top > kPixelTolerance && bottom > kPixelTolerance;
    std::string sides;
    auto side = [&](float pixels, bool spans, const char* name) {
        if (pixels > kPixelTolerance && !spans) {
            // Dividing by the scale turns pixels into canvas units: 30 pixels at a scale of 2 read
            // as 15 past the left.
            sides += (sides.empty() ? "" : ", ") + Units(pixels / scale) + " past the " + name;
        }
    };
    side(left, across, "left");
    side(right, across, "right");
    side(top, down, "top");
    side(bottom, down, "bottom");
    return sides;
}

// The lightness contrast of text over a background by the APCA method (0.0.98G): about 15 is the
// point where text vanishes, 30 the method's least for large bold text, 60 and more for body
// text. Negative for light text on a dark background.
float LightnessContrast(const std::array<float, 3>& text, const std::array<float, 3>& background) {
    auto screenY = [](const std::array<float, 3>& c) {
        const float y = 0.2126729f * std::pow(c[0], 2.4f) + 0.7151522f * std::pow(c[1], 2.4f) +
                        0.0721750f * std::pow(c[2], 2.4f);
        // Very dark colours are lifted a little, as a screen shows them less apart than their
        // numbers suggest; pure black becomes about 0.0045.
        return y < 0.022f ? y + std::pow(0.022f - y, 1.414f) : y;
    };
    const float yText = screenY(text), yBack = screenY(background);
    // Nearly equal luminances count as no contrast at all.
    if (std::abs(yBack - yText) < 0.0005f) {
        return 0.0f;
    }
    // Dark text on a light ground. Black on white gives about (1 - 0.046) * 1.14 - 0.027 = 1.06,
    // so 106. Raw values below 0.1 drop to 0, which makes about 7.3 the smallest result other than
    // 0.
    if (yBack > yText) {
        const float sapc = (std::pow(yBack, 0.56f) - std::pow(yText, 0.57f)) * 1.14f;
        return sapc < 0.1f ? 0.0f : (sapc - 0.027f) * 100.0f;
    }
    // Light text on a dark ground uses other exponents and gives a negative result, about -108 for
    // white on black. Callers that want only the strength take the absolute value.
    const float sapc = (std::pow(yBack, 0.65f) - std::pow(yText, 0.62f)) * 1.14f;
    return sapc > -0.1f ? 0.0f : (sapc + 0.027f) * 100.0f;
}

// The median colour of the frame's pixels in a ring around the ink (screen pixels).
std::optional<std::array<float, 3>> Surroundings(const Engine::Texture2D& frame, const Rect& ink,
                                                 float margin) {
    const Rect ring =
        Rect::MinMax(ink.XMin() - margin, ink.YMin() - margin, ink.XMax() + margin, ink.YMax() + margin);
    std::array<std::vector<float>, 3> channels;
    // The ring is cut to the frame, so text close to a screen edge is judged by the pixels that
    // exist.
    const int x0 = std::max(0, static_cast<int>(std::floor(ring.XMin())));
    const int x1 = std::min(frame.GetWidth() - 1, static_cast<int>(std::ceil(ring.XMax())));
    const int y0 = std::max(0, static_cast<int>(std::floor(ring.YMin())));
    const int y1 = std::min(frame.GetHeight() - 1, static_cast<int>(std::ceil(ring.YMax())));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Tests the pixel's centre, hence the half. Pixels inside the ink box are skipped
            // because they mix glyphs and background.
            if (ink.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})) {
                continue;
            }
            const Engine::Color32 pixel = frame.GetPixel(x, y);
            channels[0].push_back(static_cast<float>(pixel.r) / 255.0f);
            channels[1].push_back(static_cast<float>(pixel.g) / 255.0f);
            channels[2].push_back(static_cast<float>(pixel.b) / 255.0f);
        }
    }
    // The ring can lie wholly off the frame, and then there is no background to compare with.
    if (channels[0].empty()) {
        return std::nullopt;
    }
    std::array<float, 3> median{};
    for (std::size_t c = 0; c < 3; ++c) {
        // nth_element orders only as much as the middle needs. Each channel gets its own median,
        // so a few odd pixels, such as a neighbouring icon, barely move the result, though the
        // colour need not occur in the frame.
        auto middle = channels[c].begin() + static_cast<std::ptrdiff_t>(channels[c].size() / 2);
        std::nth_element(channels[c].begin(), middle, channels[c].end());
        median[c] = *middle;
    }
    return median;
}

// An object counts as within itself, so a touch on the button's own graphic is accepted like one
// on its label.
bool Within(const Engine::SceneObject& object, const Engine::SceneObject& ancestor) {
    for (const Engine::SceneObject* at = &object; at != nullptr; at = at->GetParent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

// True when a touch at one of five points of the rectangle lands on the object or inside it.
bool Reachable(const Engine::SceneObject& object, const Rect& seen) {
    std::vector<Engine::RaycastResult> hits;
    // The centre and four inner points are tried, so a button partly under something else still
    // counts as reachable if one of them is free.
    for (Vector2 at : {Vector2{0.5f, 0.5f}, Vector2{0.25f, 0.25f}, Vector2{0.25f, 0.75f},
                       Vector2{0.75f, 0.25f}, Vector2{0.75f, 0.75f}}) {
        Engine::EventSystem::Get().RaycastAll(
            {seen.XMin() + seen.width * at.x, seen.YMin() + seen.height * at.y}, hits);
        // Only the first hit matters, since that is the one the touch goes to; anything in front
        // that is not part of the object blocks that point.
        if (!hits.empty() && hits.front().gameObject && Within(*hits.front().gameObject, object)) {
            return true;
        }
    }
    return false;
}

// How many times a sliced image squeezes the middle of its sprite along its tighter axis (1 when
// it does not).
float Squeeze(const Engine::Image& image) {
    const Engine::Sprite* sprite = image.GetSprite();
    if (sprite == nullptr || image.GetType() != Engine::ImageType::Sliced ||
        sprite->GetBorder() == Engine::Vector4{}) {
        return 1.0f;
    }
    const Engine::Vector4 border = sprite->GetBorder();
    // Converts the sprite's pixels to the local units of the image's rectangle, so both sizes can
    // be compared.
    const float scale = Engine::Image::kReferencePixelsPerUnit / sprite->GetPixelsPerUnit();
    const Rect r = image.GetRectTransform().GetRect();
    auto along = [scale](float spriteSize, float low, float high, float drawn) {
        const float middle = (spriteSize - low - high) * scale;
        const float room = drawn - (low + high) * scale;
        // With a 100 wide sprite, borders of 30 and 30, a scale of 1 and 80 drawn, the middle of
        // 40 has 20 left: squeezed 2 times. Without a middle or without room for one the answer is
        // 1, which also avoids dividing by zero.
        return middle > 0.0f && room > 0.0f ? middle / room : 1.0f;
    };
    // The border's x and z belong to the width, y and w to the height.
    return std::max(along(sprite->GetRect().width, border.x, border.z, r.width),
                    along(sprite->GetRect().height, border.y, border.w, r.height));
}

// Works for one run: the constructor readies the UI and reads the screen, and Run fills the lists,
// judges them and hands the faults out. The frame is held by reference and must outlive it.
class Checker {
public:
    explicit Checker(const Engine::Texture2D& frame) : m_Frame(frame) {
        Engine::UISystem& ui = Engine::UISystem::Get();
        // Comes before any size or mesh is read, so that what is measured is the prepared layout.
        ui.Prepare();
        const Engine::Vector2Int size = ui.GetScreenSize();
        m_Screen = Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
        // Cut to the screen, so a safe area reported larger than the screen cannot widen the
        // limits.
        m_Safe = Intersection(m_Screen, ui.GetSafeArea());
    }

    std::vector<std::string> Run() {
        for (Engine::Canvas* canvas : CanvasesInDrawOrder()) {
            const Engine::Camera* camera = canvas->GetEventCamera();
            const float scale = std::max(0.01f, canvas->GetRootCanvas()->GetScaleFactor());
            Engine::CanvasWalker::Walk(*canvas,
                                       [&](Engine::Graphic& graphic, const Engine::CanvasWalkState& state) {
                                           Collect(graphic, state, camera, scale);
                                       });
        }
        // Starts only after all canvases are collected, because a graphic may be covered by one
        // from a later canvas.
        for (std::size_t i = 0; i < m_Drawn.size(); ++i) {
            Check(i);
        }
        CheckOverlaps();
        // Moving empties the member, so a second call would not return these faults again.
        return std::move(m_Faults);
    }

private:
    static std::vector<Engine::Canvas*> CanvasesInDrawOrder() {
        std::vector<Engine::Canvas*> canvases;
        for (Engine::Canvas* canvas : Engine::UISystem::Get().GetCanvases()) {
            // Canvases that are switched off or do not draw alone are left out of the list.
            if (canvas->IsActiveAndEnabled() && canvas->DrawsAlone()) {
                canvases.push_back(canvas);
            }
        }
        auto key = [](const Engine::Canvas* canvas) {
            const Engine::Camera* camera = canvas->GetEventCamera();
            // A canvas without a camera gets an infinite depth and so sorts after those with one,
            // on top of them. Sorting layer and order decide between equal depths.
            return std::tuple(camera != nullptr ? camera->GetDepth() : std::numeric_limits<float>::infinity(),
                              canvas->GetSortingLayerValue(), canvas->GetSortingOrder());
        };
        // Being stable, the sort leaves canvases with equal keys in the order the UI system lists
        // them.
        std::stable_sort(canvases.begin(), canvases.end(),
                         [&](const Engine::Canvas* a, const Engine::Canvas* b) { return key(a) < key(b); });
        return canvases;
    }

    void Collect(Engine::Graphic& graphic, const Engine::CanvasWalkState& state, const Engine::Camera* camera,
                 float scale) {
        const std::optional<Rect> clip = ScreenClip(state, camera);
        // Done before the visibility test below, because a fully transparent graphic can still
        // take touches for a button.
        NoteButton(graphic, state, camera, clip);
        const float alpha = state.alpha * graphic.GetAlpha();
        const Engine::VertexHelper& mesh = graphic.GetMesh();
        // The vertex count is tested here also because BoundsOf cannot take an empty list.
        if (state.hidden || alpha < kVisibleAlpha || mesh.GetCurrentVertCount() == 0) {
            return;
        }
        std::vector<Vector3> points;
        for (const Engine::UIVertex& vertex : mesh.GetVertices()) {
            points.push_back(ToScreen(camera, graphic.GetTransform()->TransformPoint(vertex.position)));
        }
        const Rect drawn = BoundsOf(points);
        // What a mask cuts away is neither placed nor compared, so list rows scrolled out of view
        // drop out here.
        const Rect seen = clip ? Intersection(drawn, *clip) : drawn;
        if (!Empty(seen)) {
            m_Drawn.push_back({&graphic, state, camera, scale, seen, clip, alpha});
        }
    }

    // Whether a graphic drawn later covers the rectangle at least this opaquely (texts cover nothing).
    bool Covered(std::size_t index, const Rect& rect, float opacity) const {
        // The list is in draw order, so only entries after this one can lie on top. One graphic
        // has to cover the whole rectangle; several that do so together are not added up.
        for (std::size_t k = index + 1; k < m_Drawn.size(); ++k) {
            const Drawn& over = m_Drawn[k];
            if (over.alpha >= opacity && dynamic_cast<Engine::Text*>(over.graphic) == nullptr &&
                Contains(over.seen, rect)) {
                return true;
            }
        }
        return false;
    }

    void Check(std::size_t index) {
        const Drawn& drawn = m_Drawn[index];
        // A graphic fully behind something opaque cannot be seen, so none of its faults matter.
        if (Covered(index, drawn.seen, kOpaqueAlpha)) {
            return;
        }
        Engine::Graphic& graphic = *drawn.graphic;
        auto* text = dynamic_cast<Engine::Text*>(&graphic);
        // NoteButton has already placed button objects by their touch rectangle; placing them
        // again would report the same fault twice.
        if (!m_ButtonObjects.contains(graphic.GetSceneObject())) {
            Place(*graphic.GetSceneObject(), text != nullptr ? "text " + Excerpt(text->GetText()) : "element",
                  drawn.seen, drawn.scale, text == nullptr);
        }
        if (text != nullptr) {
            CheckText(*text, drawn, index);
        } else {
            CheckImage(graphic);
        }
    }

    void Place(const Engine::SceneObject& object, const std::string& what, const Rect& seen, float scale,
               bool band) {
        // The screen edge is tried first and the safe area only if that passes, so one
        // misplacement gives one message. Bands, meaning graphics other than text, may run into
        // the margins around the safe area.
        if (const std::string off = Passes(m_Screen, seen, scale, band); !off.empty()) {
            m_Faults.push_back(PathOf(object) + ": " + what + " reaches " + off + " edge of the screen");
        } else if (const std::string unsafe = Passes(m_Safe, seen, scale, band); !band && !unsafe.empty()) {
            m_Faults.push_back(PathOf(object) + ": " + what + " reaches " + unsafe +
                               " edge of the safe area");
        }
    }

    void CheckText(Engine::Text& text, const Drawn& drawn, std::size_t index) {
        const Engine::TextFit fit = text.GetFit();
        const Rect box = text.GetRectTransform().GetRect();
        const std::string name = PathOf(*text.GetSceneObject()) + ": text " + Excerpt(text.GetText());
        // Fewer glyphs drawn than the text has means some were dropped for lack of room.
        if (fit.drawn < fit.glyphs) {
            m_Faults.push_back(name + " shows " + std::to_string(fit.drawn) + " of its " +
                               std::to_string(fit.glyphs) + " glyphs in its " + Box(box.Size()) + " box");
        }
        // With no glyph drawn there are no bounds to measure and no ink to compare.
        if (fit.drawn == 0) {
            return;
        }
        std::string spills;
        auto spill = [&](float by, const char* side) {
            if (by > kSpillTolerance) {
                spills += (spills.empty() ? "" : ", ") + Units(by) + " on the " + side;
            }
        };
        // Both boxes are in the text's local units. For a box of -50..50 and glyphs from -51 to
        // 55, the left passes by 1, within the tolerance, while the right is reported as 5.
        spill(box.XMin() - fit.bounds.XMin(), "left");
        spill(fit.bounds.XMax() - box.XMax(), "right");
        spill(fit.bounds.YMax() - box.YMax(), "top");
        spill(box.YMin() - fit.bounds.YMin(), "bottom");
        if (!spills.empty()) {
            m_Faults.push_back(name + " spills out of its " + Box(box.Size()) + " box by " + spills);
        }
        CheckContrast(text, fit, drawn, index, name);
    }

    // Measured on the frame: the text's colour over the median colour around its ink. Left out: texts
    // with a mesh effect (an outline or a shadow gives their contrast), texts cut by a mask and texts
    // under something drawn over them (a dimming backdrop).
    void CheckContrast(Engine::Text& text, const Engine::TextFit& fit, const Drawn& drawn, std::size_t index,
                       const std::string& name) {
        const Engine::VertexHelper& mesh = text.GetMesh();
        // Plain text has four vertices per glyph, 40 for 10 glyphs. Another count means that an
        // effect added or changed geometry.
        if (mesh.GetCurrentVertCount() != fit.drawn * 4) {
            return;
        }
        const Rect ink = ScreenRect(*text.GetTransform(), fit.bounds, drawn.camera);
        if ((drawn.clip && !Contains(*drawn.clip, ink)) || !Contains(m_Screen, ink) ||
            Covered(index, ink, kDimmingAlpha)) {
            return;
        }
        // The ring is a quarter of the ink's height wide, 10 pixels for 40, and never under 3, so
        // small text still gets enough samples.
        const std::optional<std::array<float, 3>> around =
            Surroundings(m_Frame, ink, std::max(3.0f, ink.height * 0.25f));
        if (!around) {
            return;
        }
        // Starts just above the strongest contrast possible, so the first measured vertex replaces
        // it. If all vertices are transparent it stays there and no fault is raised.
        float worst = 108.0f;
        for (const Engine::UIVertex& vertex : mesh.GetVertices()) {
            // Only the inherited alpha is multiplied in, because the vertex colour brings its own.
            const float alpha = static_cast<float>(vertex.color.a) / 255.0f * drawn.state.alpha;
            if (alpha < kVisibleAlpha) {
                continue;
            }
            const std::array<std::uint8_t, 3> own{vertex.color.r, vertex.color.g, vertex.color.b};
            std::array<float, 3> seen{};
            for (std::size_t c = 0; c < 3; ++c) {
                // Blends the text over its background as the screen does: white at alpha 0.5 over
                // black is seen as 0.5.
                seen[c] = alpha * static_cast<float>(own[c]) / 255.0f + (1.0f - alpha) * (*around)[c];
            }
            // The weakest vertex decides, so text with several colours or a gradient is judged by
            // its least legible part.
            worst = std::min(worst, std::abs(LightnessContrast(seen, *around)));
        }
        if (worst < LayoutCheck::kMinContrast) {
            m_Faults.push_back(name + " stands out by a lightness contrast of " + Units(worst) +
                               " from its surroundings (legible from " + Units(LayoutCheck::kMinContrast) +
                               ")");
        }
    }

    // An image without its picture draws a bare box: a sliced or filled one without a sprite, or an
    // untinted one (an intended colour fill carries its colour). A sliced one must not squeeze its
    // sprite's middle.
    void CheckImage(Engine::Graphic& graphic) {
        const Engine::Color color = graphic.GetColor();
        const bool untinted = color.r > 0.99f && color.g > 0.99f && color.b > 0.99f;
        const std::string name = PathOf(*graphic.GetSceneObject()) + ": image";
        const std::string box = Box(graphic.GetRectTransform().GetRect().Size());
        // Compares the exact type, so classes derived from Image, which may draw something else,
        // are not judged by these rules.
        if (typeid(graphic) == typeid(Engine::Image)) {
            const auto& image = static_cast<const Engine::Image&>(graphic);
            // A simple image with a colour and no sprite passes as an intended fill. A sliced or
            // filled one needs a sprite whatever its colour.
            if (image.GetSprite() == nullptr && (untinted || image.GetType() != Engine::ImageType::Simple)) {
                m_Faults.push_back(name + " draws a bare " + box + " box: it has no sprite");
            }
            if (const float squeeze = Squeeze(image); squeeze > kMaxSqueeze) {
                char times[16];
                std::snprintf(times, sizeof times, "%.1f", squeeze);
                m_Faults.push_back(name + " squeezes the middle of its sprite " +
                                   image.GetSprite()->GetName() + " " + times + " times into its " + box +
                                   " box (its edges blur into grey seams)");
            }
        } else if (typeid(graphic) == typeid(Engine::RawImage)) {
            if (static_cast<const Engine::RawImage&>(graphic).GetTexture() == nullptr && untinted) {
                m_Faults.push_back(name + " draws a bare " + box + " box: it has no texture");
            }
        }
    }

    // A button a finger can press: enabled and interactable under a graphic that takes touches.
    void NoteButton(Engine::Graphic& graphic, const Engine::CanvasWalkState& state,
                    const Engine::Camera* camera, const std::optional<Rect>& clip) {
        Engine::SceneObject* object = graphic.GetSceneObject();
        // Button and Toggle are both handled as a Selectable; a Toggle is looked for only if there
        // is no Button.
        Engine::Selectable* button = object->GetComponent<Engine::Button>();
        if (button == nullptr) {
            button = object->GetComponent<Engine::Toggle>();
        }
        if (button == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable() ||
            !graphic.GetRaycastTarget() || !state.blocksRaycasts || !state.interactable) {
            return;
        }
        // Uses the layout rectangle and not the mesh, as the button's graphic may draw less than
        // its box or nothing.
        const Rect box = ScreenRect(*object->GetTransform(), graphic.GetRectTransform().GetRect(), camera);
        const Rect seen = clip ? Intersection(box, *clip) : box;
        // A button over the whole screen is a backdrop that closes what it is behind.
        if (Empty(seen) || Contains(seen, m_Screen)) {
            return;
        }
        const float scale = std::max(0.01f, graphic.GetCanvas()->GetRootCanvas()->GetScaleFactor());
        // Recorded even if the button turns out to be unreachable, since its place is reported
        // here in any case.
        m_ButtonObjects.insert(object);
        Place(*object, "button", seen, scale, false);
        // Buttons under an open dialog cannot be touched, so they are kept out of the overlap
        // check and do not clash with the dialog's own.
        if (Reachable(*object, seen)) {
            m_Buttons.push_back({object, seen, clip});
        }
    }

    // Buttons under the same masks (or none) must not overlap; a list's buttons pass under the
    // fixed bars around the list.
    void CheckOverlaps() {
        for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
            // Starting at i + 1 compares each pair once and never a button with itself.
            for (std::size_t k = i + 1; k < m_Buttons.size(); ++k) {
                const Reach& a = m_Buttons[i];
                const Reach& b = m_Buttons[k];
                // The masks must be equal, or both absent. A button nested in another is also
                // passed over, because there the overlap is intended.
                if (a.clip != b.clip || Within(*a.object, *b.object) || Within(*b.object, *a.object)) {
                    continue;
                }
                const Rect both = Intersection(a.screen, b.screen);
                if (!Empty(both)) {
                    m_Faults.push_back("buttons " + PathOf(*a.object) + " and " + PathOf(*b.object) +
                                       " overlap by " + Box(both.Size()) + " pixels");
                }
            }
        }
    }

    const Engine::Texture2D& m_Frame;
    Rect m_Screen;
    Rect m_Safe;
    // Kept in draw order; Covered relies on it.
    std::vector<Drawn> m_Drawn;
    std::vector<Reach> m_Buttons;
    // Filled during collection and read in Check, which is why collecting has to be finished
    // first.
    std::set<const Engine::SceneObject*> m_ButtonObjects;
    std::vector<std::string> m_Faults;
};

}  // namespace

std::vector<std::string> LayoutCheck::Run() {
    Engine::Texture2D* frame = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    if (frame == nullptr) {
        // Reported as a fault, so that a caller expecting an empty list does not pass without
        // anything having been checked.
        return {"no frame could be drawn for the layout check"};
    }
    std::vector<std::string> faults = Run(*frame);
    // The captured texture belongs to this function. The faults are plain strings and stay valid
    // after it is gone.
    Engine::Object::DestroyImmediate(frame);
    return faults;
}

// For a caller that already has a frame and keeps it. It should show the UI as it stands now,
// since positions are read live.
std::vector<std::string> LayoutCheck::Run(const Engine::Texture2D& frame) {
    return Checker(frame).Run();
}

// Puts each fault on its own indented line for a test message; no faults give an empty text.
std::string LayoutCheck::Describe(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) {
        text += "  " + fault + "\n";
    }
    return text;
}

}  // namespace TestSupport
