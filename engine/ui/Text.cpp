/*
 * Holds a label's text and settings and passes both to TextGenerator, for measuring as well as for
 * building the mesh. The setters mark the vertices, and mostly the layout, as dirty; measured
 * sizes are cached until a change or another font drops them. The mesh remembers the atlas
 * generation it was built with, so growth of the font's atlas caused elsewhere shows up as a stale
 * mesh.
 */
#include "engine/ui/Text.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Text::Changed() {
    m_Measures = Measures{};
    SetVerticesDirty();
    SetLayoutDirty();
}

Text::Measures& Text::MeasuresFor(const Font* font) const {
    // Catches a font that became another without SetFont, such as a different default font; sizes
    // measured with the old one would be wrong.
    if (m_Measures.font != font) {
        m_Measures = Measures{};
        m_Measures.font = font;
    }
    return m_Measures;
}

void Text::SetText(std::string text) {
    if (text != m_Text) {
        m_Text = std::move(text);
        Changed();
    }
}

Font* Text::GetFont() const {
    return m_Font ? m_Font.Get() : Font::GetDefault();
}

void Text::SetFont(Font* font) {
    m_Font = font;
    Changed();
}

void Text::SetFontSize(int size) {
    m_Settings.fontSize = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    m_Settings.fontStyle = style;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    // Alignment moves the lines without changing their measured size, so the cached measures stay
    // and no new layout is asked for.
    m_Settings.alignment = alignment;
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    m_Settings.horizontalOverflow = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    m_Settings.verticalOverflow = mode;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    m_Settings.lineSpacing = spacing;
    Changed();
}

void Text::SetSupportRichText(bool value) {
    m_Settings.richText = value;
    Changed();
}

void Text::SetResizeTextForBestFit(bool value) {
    m_Settings.bestFit = value;
    Changed();
}

void Text::SetResizeTextMinSize(int size) {
    m_Settings.minSize = size;
    Changed();
}

void Text::SetResizeTextMaxSize(int size) {
    m_Settings.maxSize = size;
    Changed();
}

TextGenerationSettings Text::GetGenerationSettings() const {
    // Works on a copy, since the font and colour are looked up at each call and not kept in the
    // stored settings.
    TextGenerationSettings settings = m_Settings;
    settings.font = GetFont();
    settings.color = GetColor();
    return settings;
}

TextFit Text::GetFit() const {
    return TextGenerator::Fit(GetDrawnText(), GetGenerationSettings(), GetRectTransform().GetRect());
}

const Texture* Text::GetMainTexture() const {
    Font* font = GetFont();
    return font != nullptr ? font->GetAtlas() : nullptr;
}

float Text::GetPreferredWidth() const {
    TextGenerationSettings settings = GetGenerationSettings();
    Measures& measures = MeasuresFor(settings.font);
    // The optional tells a size not yet measured from a measured 0, which empty text gives.
    if (!measures.width) {
        measures.width = TextGenerator::GetPreferredWidth(GetDrawnText(), settings);
    }
    return *measures.width;
}

float Text::GetPreferredHeight() const {
    TextGenerationSettings settings = GetGenerationSettings();
    // A negative width means no wrapping limit, so an overflowing label breaks at newlines alone.
    float width =
        settings.horizontalOverflow == HorizontalWrapMode::Wrap ? GetRectTransform().GetRect().width : -1.0f;
    Measures& measures = MeasuresFor(settings.font);
    // The wrapped height depends on the rect's width, so a resized rect measures again; without
    // wrapping the key stays -1 and resizing costs nothing.
    if (!measures.height || measures.heightAtWidth != width) {
        measures.height = TextGenerator::GetPreferredHeight(GetDrawnText(), settings, width);
        measures.heightAtWidth = width;
    }
    return *measures.height;
}

bool Text::IsMeshStale() const {
    Font* font = GetFont();
    // Another label sharing the font can grow the atlas, which leaves this mesh with outdated UVs.
    return font != nullptr && font->GetAtlasGeneration() != m_BuiltGeneration;
}

void Text::OnPopulateMesh(VertexHelper& vertices) {
    Font* font = GetFont();
    if (font == nullptr) {
        return;
    }
    TextGenerationSettings settings = GetGenerationSettings();
    Rect rect = GetRectTransform().GetRect();
    // A glyph added to a full atlas grows it and moves the UVs made so far: build once more.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Read before laying out, because Populate itself may add glyphs and raise the generation.
        int generation = font->GetAtlasGeneration();
        // Drops the quads of the previous attempt, which would otherwise be drawn along with the
        // new ones.
        vertices.Clear();
        TextGenerator::Populate(GetDrawnText(), settings, rect, vertices);
        m_BuiltGeneration = generation;
        if (font->GetAtlasGeneration() == generation) {
            break;
        }
        m_BuiltGeneration = font->GetAtlasGeneration();
    }
}

}  // namespace Engine
