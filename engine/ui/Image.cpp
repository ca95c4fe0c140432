/*
 * Turns a sprite and its fill settings into UI vertices and reports the sprite's size as the
 * preferred layout size. Setters store a value and mark the vertices dirty; OnPopulateMesh later
 * picks the drawing rect and hands it to the builder for the image type. The simple, sliced and
 * straight-fill builders emit quads through AddQuad, while the radial fill builds a triangle fan.
 * Without a sprite the image still draws, using the full 0..1 UV range and no texture of its own.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Maps a point in the rect to the matching point in uv. With rect x 10 and width 100, x 35 lies a
// quarter of the way, so a uv starting at 0.5 and 0.2 wide gives 0.55. A rect of no width or
// height maps to the uv's start instead of dividing by zero.
UIVertex At(float x, float y, Color32 color, Rect rect, Rect uv) {
    float u = uv.x + uv.width * (rect.width != 0 ? (x - rect.x) / rect.width : 0);
    float v = uv.y + uv.height * (rect.height != 0 ? (y - rect.y) / rect.height : 0);
    return UIVertex{{x, y, 0}, color, {u, v}, {u, v}};
}

void AddQuad(VertexHelper& vertices, Rect r, Rect uv, Color32 color) {
    // Drops empty pieces, such as the strips AddSliced makes for a border of 0.
    if (r.width <= 0 || r.height <= 0) {
        return;
    }
    // The last pair runs from 0 to 1 across this quad, whichever part of the texture it shows.
    vertices.AddUIVertexQuad({UIVertex{{r.XMin(), r.YMin(), 0}, color, {uv.XMin(), uv.YMin()}, {0, 0}},
                              UIVertex{{r.XMin(), r.YMax(), 0}, color, {uv.XMin(), uv.YMax()}, {0, 1}},
                              UIVertex{{r.XMax(), r.YMax(), 0}, color, {uv.XMax(), uv.YMax()}, {1, 1}},
                              UIVertex{{r.XMax(), r.YMin(), 0}, color, {uv.XMax(), uv.YMin()}, {1, 0}}});
}

}  // namespace

void Image::SetSprite(Sprite* sprite) {
    m_Sprite = sprite;
    SetVerticesDirty();
    // The preferred size comes from the sprite, so layout has to run again as well; the other
    // setters change only the mesh.
    SetLayoutDirty();
}

void Image::SetType(ImageType type) {
    m_Type = type;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    m_PreserveAspect = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    m_FillCenter = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    m_FillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // AddRadial relies on this range: its sweep is then never more than one full turn.
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    // Stored as given. AddRadial clamps it to 0..3, and the straight fills treat every value but 1
    // as the left or bottom edge.
    m_FillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    m_FillClockwise = value;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (m_Sprite) {
        RectTransform& rect = GetRectTransform();
        rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, GetPreferredWidth());
        rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, GetPreferredHeight());
    }
}

const Texture* Image::GetMainTexture() const {
    return m_Sprite ? m_Sprite->GetTexture() : nullptr;
}

float Image::GetPreferredWidth() const {
    // A sprite 64 pixels wide at 50 pixels per unit prefers 64 * 100 / 50 = 128 units.
    return m_Sprite ? m_Sprite->GetRect().width * kReferencePixelsPerUnit / m_Sprite->GetPixelsPerUnit()
                    : 0.0f;
}

float Image::GetPreferredHeight() const {
    return m_Sprite ? m_Sprite->GetRect().height * kReferencePixelsPerUnit / m_Sprite->GetPixelsPerUnit()
                    : 0.0f;
}

Rect Image::GetUV() const {
    return m_Sprite ? m_Sprite->GetUVRect() : Rect{0, 0, 1, 1};
}

Rect Image::GetDrawingRect() const {
    Rect r = GetRectTransform().GetRect();
    // The height checks also keep the two aspect divisions below from dividing by zero.
    if (!m_PreserveAspect || !m_Sprite || m_Sprite->GetRect().height <= 0 || r.height <= 0) {
        return r;
    }
    float spriteAspect = m_Sprite->GetRect().width / m_Sprite->GetRect().height;
    Vector2 pivot = GetRectTransform().GetPivot();
    // A sprite wider in shape than the rect keeps the full width and loses height. A 200x100
    // sprite in a 100x100 rect becomes 100x50, and a pivot of 0.5 leaves 25 below it.
    if (spriteAspect > r.width / r.height) {
        float height = r.width / spriteAspect;
        return Rect{r.x, r.y + (r.height - height) * pivot.y, r.width, height};
    }
    float width = r.height * spriteAspect;
    return Rect{r.x + (r.width - width) * pivot.x, r.y, width, r.height};
}

void Image::OnPopulateMesh(VertexHelper& vertices) {
    Rect r = GetDrawingRect();
    switch (m_Type) {
        case ImageType::Simple:
            AddSimple(vertices, r, GetUV());
            break;
        case ImageType::Sliced:
            AddSliced(vertices, r);
            break;
        case ImageType::Filled:
            AddFilled(vertices, r, GetUV());
            break;
    }
}

void Image::AddSimple(VertexHelper& vertices, Rect r, Rect uv) const {
    AddQuad(vertices, r, uv, GetColor32());
}

void Image::AddSliced(VertexHelper& vertices, Rect r) const {
    if (!m_Sprite || m_Sprite->GetBorder() == Vector4{}) {
        AddSimple(vertices, r, GetUV());
        return;
    }
    Vector4 border = m_Sprite->GetBorder();  // left, bottom, right, top in pixels
    Texture2D* texture = m_Sprite->GetTexture();
    float scale = kReferencePixelsPerUnit / m_Sprite->GetPixelsPerUnit();
    float left = border.x * scale, bottom = border.y * scale, right = border.z * scale,
          top = border.w * scale;
    // Borders wider than the rect shrink in proportion.
    float fitX = left + right > r.width && left + right > 0 ? r.width / (left + right) : 1.0f;
    float fitY = bottom + top > r.height && bottom + top > 0 ? r.height / (bottom + top) : 1.0f;
    // Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each, which leaves the middle
    // column no width.
    left *= fitX, right *= fitX, bottom *= fitY, top *= fitY;
    Rect uv = GetUV();
    float tw = static_cast<float>(texture->GetWidth()), th = static_cast<float>(texture->GetHeight());
    const float xs[4] = {r.XMin(), r.XMin() + left, r.XMax() - right, r.XMax()};
    const float ys[4] = {r.YMin(), r.YMin() + bottom, r.YMax() - top, r.YMax()};
    // UVs use the border in texture pixels, without the scale or the shrinking above, so a narrow
    // rect squeezes the corners rather than cropping them. A border of 16 on a texture 256 wide
    // spans 0.0625.
    const float us[4] = {uv.XMin(), uv.XMin() + border.x / tw, uv.XMax() - border.z / tw, uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + border.y / th, uv.YMax() - border.w / th, uv.YMax()};
    Color32 color = GetColor32();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !m_FillCenter) {
                continue;
            }
            AddQuad(vertices, Rect::MinMax(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                    Rect::MinMax(us[x], vs[y], us[x + 1], vs[y + 1]), color);
        }
    }
}

void Image::AddFilled(VertexHelper& vertices, Rect r, Rect uv) const {
    // Besides drawing nothing, this keeps a sweep of 0 away from AddRadial, which divides by it.
    if (m_FillAmount <= 0.0f) {
        return;
    }
    if (m_FillMethod == FillMethod::Radial360) {
        AddRadial(vertices, r, uv);
        return;
    }
    bool horizontal = m_FillMethod == FillMethod::Horizontal;
    float amount = m_FillAmount;
    Rect shown = r;
    Rect shownUV = uv;
    if (horizontal) {
        // Rect and UV are cut by the same fraction, so the sprite is uncovered, not squashed. At
        // 0.25 a width of 200 shows 50, which origin 1 moves to start 150 from the left.
        shown.width = r.width * amount;
        shownUV.width = uv.width * amount;
        if (m_FillOrigin == 1) {
            shown.x = r.XMax() - shown.width;
            shownUV.x = uv.XMax() - shownUV.width;
        }
    } else {
        shown.height = r.height * amount;
        shownUV.height = uv.height * amount;
        if (m_FillOrigin == 1) {
            shown.y = r.YMax() - shown.height;
            shownUV.y = uv.YMax() - shownUV.height;
        }
    }
    AddQuad(vertices, shown, shownUV, GetColor32());
}

void Image::AddRadial(VertexHelper& vertices, Rect r, Rect uv) const {
    Color32 color = GetColor32();
    Vector2 c = r.Center();
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    if (hw <= 0 || hh <= 0) {
        return;
    }
    // Angles count counter-clockwise from the right; the origin is where the fill starts.
    static constexpr float kOrigins[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};
    float start = kOrigins[std::clamp(m_FillOrigin, 0, 3)];
    float sweep = 2 * kPi * m_FillAmount * (m_FillClockwise ? -1.0f : 1.0f);
    // Follows a ray from the centre to the rect's edge: the nearer of the vertical and horizontal
    // sides stops it. The huge value rules out a side the ray runs almost parallel to.
    auto boundary = [&](float angle) {
        float dx = std::cos(angle), dy = std::sin(angle);
        float sx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f;
        float sy = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f;
        float s = std::min(sx, sy);
        return Vector2{c.x + dx * s, c.y + dy * s};
    };
    std::vector<Vector2> points{c, boundary(start)};
    std::vector<float> corners;
    for (float cornerAngle :
         {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)}) {
        // Every turn of a corner that falls inside the sweep.
        for (int turn = -2; turn <= 2; ++turn) {
            // atan2 stays within half a turn of zero, while a sweep may run past it. A
            // counter-clockwise half fill from origin 3 covers 180 to 360 degrees, so the corner
            // at -135 is found one turn on, at 225, with t 0.25.
            float a = cornerAngle + 2 * kPi * static_cast<float>(turn);
            float t = (a - start) / sweep;
            // The sweep's two ends are added separately, so a corner exactly on one is not added
            // twice.
            if (t > 0 && t < 1) {
                corners.push_back(t);
            }
        }
    }
    // t grows along the sweep in either direction, so sorting by it puts the corners in drawing
    // order.
    std::sort(corners.begin(), corners.end());
    for (float t : corners) {
        points.push_back(boundary(start + sweep * t));
    }
    points.push_back(boundary(start + sweep));
    int base = vertices.GetCurrentVertCount();
    for (Vector2 p : points) {
        vertices.AddVert(At(p.x, p.y, color, r, uv));
    }
    // Fans out from the centre, the first point. A clockwise quarter of a square from the bottom
    // has the centre, bottom middle, bottom-left corner and left middle, giving two triangles.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        vertices.AddTriangle(base, base + i, base + i + 1);
    }
}

}  // namespace Engine
