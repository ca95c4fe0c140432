#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextGenerator.h"

namespace Engine {

class Font;

// A text label: font (the default font when none is set), size, style, alignment, wrapping,
// overflow, line spacing, best fit and rich-text tags. Its preferred width is the longest line's
// and its preferred height that of the lines wrapped at the rect's width.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    // The font drawn; the default font when none was set.
    Font* GetFont() const;
    void SetFont(Font* font);
    int GetFontSize() const { return m_Settings.fontSize; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return m_Settings.fontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor GetAlignment() const { return m_Settings.alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode GetHorizontalOverflow() const { return m_Settings.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode GetVerticalOverflow() const { return m_Settings.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    float GetLineSpacing() const { return m_Settings.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool GetSupportRichText() const { return m_Settings.richText; }
    void SetSupportRichText(bool value);
    bool GetResizeTextForBestFit() const { return m_Settings.bestFit; }
    void SetResizeTextForBestFit(bool value);
    int GetResizeTextMinSize() const { return m_Settings.minSize; }
    void SetResizeTextMinSize(int size);
    int GetResizeTextMaxSize() const { return m_Settings.maxSize; }
    void SetResizeTextMaxSize(int size);

    // The settings the label lays out with (its font and colour filled in).
    TextGenerationSettings GetGenerationSettings() const;
    // How the drawn text fits the label's rect (local coordinates).
    TextFit GetFit() const;

    const Texture* GetMainTexture() const override;
    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vertices) override;
    bool IsMeshStale() const override;
    // The text laid out and measured: the label's text unless a subclass rewrites it.
    virtual const std::string& GetDrawnText() const { return m_Text; }
    // Drops the measured sizes and rebuilds the mesh (the drawn text or a setting changed).
    void Changed();

private:
    // Measured sizes, kept until the text, a setting or the font changes (layout asks often).
    struct Measures {
        const Font* font = nullptr;
        std::optional<float> width;
        float heightAtWidth = 0;
        std::optional<float> height;
    };

    // The measures of the current font; cleared when the font is another.
    Measures& MeasuresFor(const Font* font) const;

    std::string m_Text;
    Ref<Font> m_Font;
    TextGenerationSettings m_Settings;
    int m_BuiltGeneration = -1;
    mutable Measures m_Measures;
};

}  // namespace Engine
