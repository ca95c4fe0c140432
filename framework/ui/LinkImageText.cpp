/*
 * Draws text with clickable links and inline images, using vertex ranges to tie the markup to the
 * generated glyphs. GetDrawnText rewrites link markup into colour tags and records each link's
 * range; the mesh pass then finds the image places, derives the hit boxes from those ranges and
 * adds the underlines. LateUpdate requests the mesh before it moves the pooled images, because the
 * places come from that pass. Pointer presses are tested against the hit boxes, and the link found
 * at the press is the one reported on release and click.
 */
#include "framework/ui/LinkImageText.h"

#include <algorithm>
#include <charconv>
#include <regex>

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGenerator.h"

namespace KavoFramWork {

namespace {

// Group 1 is the sprite name and group 2 the size. The attributes must stand in exactly this order
// with single spaces, or the tag is not found as an image. The static keeps the pattern from being
// compiled on each call.
const std::regex& QuadPattern() {
    static const std::regex pattern(R"(<quad name=([\s\S]+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)");
    return pattern;
}

// Group 1 is the target, which ends at the first white space or closing bracket. Group 2 is the
// link text; it is matched lazily, so two links in a row stay two matches, and it may span line
// breaks.
const std::regex& LinkPattern() {
    static const std::regex pattern(R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))");
    return pattern;
}

constexpr const char* kDefaultLinkColor = "blue";
// Hit boxes reach this far past their glyphs, in all (each side half of it).
constexpr float kBoxMargin = 10.0f;
// An underline's thickness as a share of the font size.
constexpr float kUnderlineThickness = 0.15f;

// Reads the leading number without regard to the locale, so ".5" gives 0.5. The value stays 0 when
// no number can be read.
float ParseSize(const std::string& text) {
    float value = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The place of the strongest ink on the middle column of a glyph's part of the font atlas (a
// glyph's image spans the font's whole height, so its middle may be empty).
Engine::Vector2 InkOf(const Engine::Texture2D* atlas, Engine::Vector2 uvMin, Engine::Vector2 uvMax) {
    // The middle of the glyph's area is the answer when there is no readable atlas or the scan
    // covers no rows.
    Engine::Vector2 best{(uvMin.x + uvMax.x) * 0.5f, (uvMin.y + uvMax.y) * 0.5f};
    if (atlas == nullptr || atlas->GetWidth() <= 0 || atlas->GetHeight() <= 0) {
        return best;
    }
    auto width = static_cast<float>(atlas->GetWidth());
    auto height = static_cast<float>(atlas->GetHeight());
    int x = static_cast<int>(best.x * width);
    // Starting below any alpha makes the first row a candidate even if it is empty; on equal alpha
    // the lower row index wins.
    int strongest = -1;
    for (int y = static_cast<int>(uvMin.y * height); y < static_cast<int>(uvMax.y * height); ++y) {
        int alpha = atlas->GetPixel(x, y).a;
        if (alpha > strongest) {
            strongest = alpha;
            // Half a texel is added to hit the texel's centre: row 10 of an atlas 256 high gives
            // 10.5 / 256, about 0.041.
            best.y = (static_cast<float>(y) + 0.5f) / height;
        }
    }
    best.x = (static_cast<float>(x) + 0.5f) / width;
    return best;
}

Engine::Rect Grow(const Engine::Rect& box, Engine::Vector3 p) {
    return Engine::Rect::MinMax(std::min(box.XMin(), p.x), std::min(box.YMin(), p.y),
                                std::max(box.XMax(), p.x), std::max(box.YMax(), p.y));
}

}  // namespace

const std::string& LinkImageText::herfColor() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string fallback = kDefaultLinkColor;
    return m_HerfColor.empty() ? fallback : m_HerfColor;
}

// The colour is part of the key that GetDrawnText compares, so a new colour leads to rewritten
// markup.
void LinkImageText::SetHerfColor(std::string color) {
    m_HerfColor = std::move(color);
    Changed();
}

void LinkImageText::SetNormalText(std::string text) {
    isSpecilTxt = false;
    SetText(std::move(text));
    Changed();
}

void LinkImageText::SetSpecilText(std::string text) {
    isSpecilTxt = true;
    SetText(std::move(text));
    Changed();
}

// Underlines exist only in the mesh, so the vertices are rebuilt while the rewritten text stays
// valid. An offset of 0 or less puts the line at the bottom of the hit box.
void LinkImageText::SethasUnderLine(bool on, Engine::Color color, float offsetY) {
    hasUnderLine = on;
    UnderlineColor = color;
    underLineOffsetY = offsetY;
    SetVerticesDirty();
}

std::string LinkImageText::GetOutputText(const std::string& text) const {
    // Link records are replaced as a whole, so their hit boxes are empty until the next
    // BuildBoxes. Callers should go through GetDrawnText, which does this only when the text or
    // colour changed.
    m_HrefInfos.clear();
    Engine::TextGenerationSettings settings = GetGenerationSettings();
    std::string output;
    // Holds the text so far without the link markup and the added colour tags; it is used only to
    // count the glyphs before a link.
    std::string counted;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), LinkPattern()), end; it != end; ++it) {
        const std::smatch& match = *it;
        std::string segment(last, match[0].first);
        counted += segment;
        output += segment + "<color=" + herfColor() + ">";
        std::string linkText = match[2].str();
        int before = Engine::TextGenerator::CountQuads(counted, settings);
        int glyphs = Engine::TextGenerator::CountQuads(linkText, settings);
        // The range is inclusive at both ends, with four vertices a glyph. With 3 glyphs before a
        // link of 4, it runs from 12 to 4 * 7 - 1 = 27.
        m_HrefInfos.push_back(HrefInfo{4 * before, 4 * (before + glyphs) - 1, match[1].str(), {}, {}});
        counted += linkText;
        output += linkText + "</color>";
        last = match[0].second;
    }
    // Adds what follows the last link, or the whole text when there is no link.
    output.append(last, text.cend());
    return output;
}

const std::string& LinkImageText::GetDrawnText() const {
    if (!isSpecilTxt) {
        return GetText();
    }
    // The separator keeps pairs apart that would join to the same string, such as text "a" with
    // colour "bc" and text "ab" with colour "c".
    std::string source = GetText() + '\x1f' + herfColor();
    if (source != m_OutputSource) {
        m_OutputSource = std::move(source);
        m_OutputText = GetOutputText(GetText());
    }
    return m_OutputText;
}

const std::vector<HrefInfo>& LinkImageText::GetHrefInfos() const {
    // Called for its side effect: it brings m_HrefInfos up to date with the current text and
    // colour.
    GetDrawnText();
    return m_HrefInfos;
}

// Callers ask for indices in rising order from 0, so a missing index is the next free one and the
// new image lands at that index.
Engine::Image* LinkImageText::PooledImage(std::size_t index) {
    if (index < m_ImagesPool.size()) {
        return m_ImagesPool[index].Get();
    }
    Engine::SceneObject* object =
        Engine::SceneObject::CreateWith<Engine::RectTransform>("quad_image", GetSceneObject());
    object->SetLayer(GetSceneObject()->GetLayer());
    auto& rect = static_cast<Engine::RectTransform&>(*object->GetTransform());
    // Inline images are placed in the label's own space, whose origin is its pivot.
    Engine::Vector2 pivot = GetRectTransform().GetPivot();
    rect.SetAnchors(pivot, pivot);
    rect.SetLocalPosition({0, 0, 0});
    rect.SetLocalScale({1, 1, 1});
    auto* image = object->AddComponent<Engine::Image>();
    // Keeps the image from catching presses meant for the label beneath it.
    image->SetRaycastTarget(false);
    m_ImagesPool.emplace_back(image);
    return image;
}

void LinkImageText::UpdateQuadImage() {
    // Destroyed images go first, because PooledImage hands out entries without checking them for
    // null.
    std::erase_if(m_ImagesPool, [](const Engine::Ref<Engine::Image>& image) { return !image; });
    // An empty pool is first filled with the images found under the label's object, so new ones
    // are created only when those do not suffice.
    if (m_ImagesPool.empty()) {
        for (Engine::Image* image : GetSceneObject()->GetComponentsInChildren<Engine::Image>(true)) {
            m_ImagesPool.emplace_back(image);
        }
    }
    for (std::size_t i = 0; i < m_QuadPlaces.size(); ++i) {
        const QuadPlace& place = m_QuadPlaces[i];
        Engine::Image* image = PooledImage(i);
        // Loading is skipped while the sprite already carries the wanted name, since this runs in
        // every LateUpdate. A loader set in funLoadSprite takes precedence over Resources.
        if (image->GetSprite() == nullptr || image->GetSprite()->GetName() != place.name) {
            image->SetSprite(funLoadSprite ? funLoadSprite(place.name)
                                           : Engine::Resources::Load<Engine::Sprite>(place.name));
        }
        image->GetRectTransform().SetSizeDelta({place.size, place.size});
        image->GetRectTransform().SetAnchoredPosition(place.position);
        image->SetEnabled(true);
    }
    // Images beyond the number of places are switched off but stay in the pool for a later text
    // with more of them.
    for (std::size_t i = m_QuadPlaces.size(); i < m_ImagesPool.size(); ++i) {
        if (Engine::Image* image = m_ImagesPool[i].Get()) {
            image->SetEnabled(false);
        }
    }
}

void LinkImageText::LateUpdate() {
    if (isSpecilTxt) {
        GetMesh();  // finds the places now, so that the images change before the frame is drawn
        UpdateQuadImage();
    }
}

void LinkImageText::OnPopulateMesh(Engine::VertexHelper& vertices) {
    Text::OnPopulateMesh(vertices);
    if (!isSpecilTxt) {
        m_QuadPlaces.clear();
        return;
    }
    // The order matters: PlaceImages collapses the image glyphs before boxes are measured, and
    // AddUnderlines needs the finished boxes. The underline quads are appended last, so the vertex
    // indices recorded for the text stay valid.
    PlaceImages(vertices);
    BuildBoxes(vertices);
    if (hasUnderLine) {
        AddUnderlines(vertices);
    }
}

void LinkImageText::PlaceImages(Engine::VertexHelper& vertices) {
    const std::string& output = GetDrawnText();
    Engine::TextGenerationSettings settings = GetGenerationSettings();
    m_ImagesVertexIndex.clear();
    m_QuadPlaces.clear();
    for (std::sregex_iterator it(output.begin(), output.end(), QuadPattern()), end; it != end; ++it) {
        const std::smatch& match = *it;
        std::string before(output.cbegin(), match[0].first);
        // The glyphs before the tag give the first vertex of its quad: after 5 glyphs the image's
        // vertices are 20 to 23.
        m_ImagesVertexIndex.push_back(4 * Engine::TextGenerator::CountQuads(before, settings));
        m_QuadPlaces.push_back(QuadPlace{match[1].str(), ParseSize(match[2].str()), {}});
    }
    std::vector<Engine::UIVertex>& verts = vertices.GetVertices();
    for (std::size_t i = 0; i < m_ImagesVertexIndex.size(); ++i) {
        auto first = static_cast<std::size_t>(m_ImagesVertexIndex[i]);
        // The mesh can hold fewer vertices than the count from the text suggests, so an incomplete
        // quad is not touched.
        if (first + 3 >= verts.size()) {
            continue;
        }
        Engine::Vector3 p = verts[first].position;  // the place's bottom-left corner
        float half = m_QuadPlaces[i].size / 2;
        // Moves from the corner to the centre of the square: size 20 at corner (100, 40) gives
        // (110, 50), and ImgOffset_Y is then added to the height.
        m_QuadPlaces[i].position = {p.x + half, p.y + half + ImgOffset_Y};
        // Pulling the other three vertices onto the first leaves a quad without area, so nothing
        // is drawn under the image. The vertices are not removed, because later links and images
        // count on their positions in the list.
        for (std::size_t k = 1; k < 4; ++k) {
            verts[first + k].position = p;
        }
    }
    m_ImagesVertexIndex.clear();
}

void LinkImageText::BuildBoxes(const Engine::VertexHelper& vertices) {
    const std::vector<Engine::UIVertex>& verts = vertices.GetVertices();
    auto count = static_cast<int>(verts.size());
    // Stores a finished line's box with 5 units added on each side, so 100 to 160 becomes 95 to
    // 165, together with the number of vertices it covers. The lists boxes and boxCount must stay
    // equally long, as AddUnderlines reads them by one index.
    auto close = [](HrefInfo& info, const Engine::Rect& box, int covered) {
        info.boxes.push_back(Engine::Rect::MinMax(box.XMin() - kBoxMargin / 2, box.YMin() - kBoxMargin / 2,
                                                  box.XMax() + kBoxMargin / 2, box.YMax() + kBoxMargin / 2));
        info.boxCount.push_back(covered);
    };
    for (HrefInfo& info : m_HrefInfos) {
        // A link that begins past the last generated vertex has no position to start a box from.
        if (info.startIndex >= count) {
            continue;
        }
        info.boxes.clear();
        info.boxCount.clear();
        Engine::Vector3 start = verts[static_cast<std::size_t>(info.startIndex)].position;
        Engine::Rect box = Engine::Rect::MinMax(start.x, start.y, start.x, start.y);
        int covered = 1;
        for (int i = info.startIndex + 1; i <= info.endIndex && i < count; ++i) {
            Engine::Vector3 p = verts[static_cast<std::size_t>(i)].position;
            // A vertex left of the current box is taken as the start of a new line. A link with 2
            // glyphs on one line and 3 on the next, starting further left, gives two boxes with
            // counts of 8 and 12.
            if (p.x < box.XMin()) {
                close(info, box, covered);
                box = Engine::Rect::MinMax(p.x, p.y, p.x, p.y);
                covered = 1;
            } else {
                box = Grow(box, p);
                ++covered;
            }
        }
        // The last line has no successor to close it, so it is closed here.
        close(info, box, covered);
    }
}

void LinkImageText::AddUnderlines(Engine::VertexHelper& vertices) {
    Engine::TextGenerationSettings settings = GetGenerationSettings();
    // A scratch mesh of one underscore, generated with the label's settings, serves only to find
    // where that glyph lies in the font atlas.
    Engine::VertexHelper underscore;
    Engine::TextGenerator::Populate("_", settings, GetRectTransform().GetRect(), underscore);
    if (underscore.GetCurrentVertCount() < 4) {
        return;
    }
    // The cast gives null when the main texture is not a Texture2D, and InkOf then falls back to
    // the middle of the glyph.
    const auto* atlas = dynamic_cast<const Engine::Texture2D*>(GetMainTexture());
    Engine::Vector2 uv = InkOf(atlas, underscore.GetVertex(0).uv0, underscore.GetVertex(2).uv0);
    Engine::Color32 color = Engine::Color32::FromColor(UnderlineColor);
    float thickness = kUnderlineThickness * static_cast<float>(settings.fontSize);
    // Taken before any underline is added, so the check below compares with the text's own
    // vertices.
    auto vertexCount = static_cast<int>(vertices.GetVertices().size());
    for (const HrefInfo& info : m_HrefInfos) {
        if (info.startIndex >= vertexCount) {
            continue;
        }
        for (std::size_t b = 0; b < info.boxes.size(); ++b) {
            const Engine::Rect& r = info.boxes[b];
            int cells = info.boxCount[b] / 4;
            // Fewer than four vertices make no whole glyph, as with an empty link, and the
            // division below needs at least one cell.
            if (cells < 1) {
                continue;
            }
            float w = r.width / static_cast<float>(cells);
            // A positive offset counts down from the middle of the box: with y 0, height 30 and
            // offset 12 the line sits at 3.
            float y = underLineOffsetY > 0.0f ? r.y + r.height / 2 - underLineOffsetY : r.y;
            for (int i = 0; i < cells; ++i) {
                // Each cell reaches a fifth of its width into the next so that no gaps show, and
                // the last of several ends exactly at the box's edge. Width 100 with 4 cells gives
                // 0 to 30, 25 to 55, 50 to 80 and 75 to 100.
                bool lastOfMany = cells > 1 && i == cells - 1;
                float x0 = lastOfMany ? r.XMax() - w : r.x + static_cast<float>(i) * w;
                float x1 = lastOfMany ? r.XMax() : r.x + (static_cast<float>(i) + 1.2f) * w;
                // All four corners share one atlas point, so the quad is filled evenly with the
                // ink found there.
                vertices.AddUIVertexQuad({Engine::UIVertex{{x0, y, 0}, color, uv, {0, 0}},
                                          Engine::UIVertex{{x0, y + thickness, 0}, color, uv, {0, 1}},
                                          Engine::UIVertex{{x1, y + thickness, 0}, color, uv, {1, 1}},
                                          Engine::UIVertex{{x1, y, 0}, color, uv, {1, 0}}});
            }
        }
    }
}

std::optional<std::string> LinkImageText::PressedTarget() const {
    // The index is checked again because a new text may have replaced the links since the press.
    if (thePointDownHerfInfo && *thePointDownHerfInfo < m_HrefInfos.size()) {
        return m_HrefInfos[*thePointDownHerfInfo].name;
    }
    return std::nullopt;
}

void LinkImageText::OnPointerDown(Engine::PointerEventData& eventData) {
    // Reset first, so that a press beside all links reports no target instead of the previous one.
    thePointDownHerfInfo.reset();
    Engine::Vector2 local;
    if (Engine::RectTransform::ScreenPointToLocalPointInRectangle(GetRectTransform(), eventData.position,
                                                                  eventData.pressEventCamera.Get(), local)) {
        // The search stops at the first link with a box around the point, so where the widened
        // boxes of two links overlap, the earlier link wins.
        for (std::size_t i = 0; i < m_HrefInfos.size() && !thePointDownHerfInfo; ++i) {
            const std::vector<Engine::Rect>& boxes = m_HrefInfos[i].boxes;
            if (std::any_of(boxes.begin(), boxes.end(),
                            [local](const Engine::Rect& box) { return box.Contains(local); })) {
                thePointDownHerfInfo = i;
            }
        }
    }
    if (onPointDown) {
        onPointDown(PressedTarget());
    }
}

void LinkImageText::OnPointerUp(Engine::PointerEventData& eventData) {
    (void)eventData;
    if (onPointUp) {
        onPointUp(PressedTarget());
    }
}

void LinkImageText::OnPointerClick(Engine::PointerEventData& eventData) {
    (void)eventData;
    // Reports the link under the press, wherever the pointer was released, and none when the press
    // missed.
    m_OnHrefClick.Invoke(PressedTarget());
}

}  // namespace KavoFramWork
