#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/HrefInfo.h"

namespace KavoFramWork {

// A text label that, in special mode, understands two tags: hyperlinks <a href=TARGET>text</a>,
// drawn in the link colour with an optional underline and reported when tapped, and inline
// images <quad name=SPRITE size=S width=W />, shown as child images where the tag's place lands.
// In normal mode it is a plain label.
class LinkImageText final : public Engine::Text,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler,
                            public Engine::IPointerClickHandler {
public:
    using PointHandler = std::function<void(const std::optional<std::string>& target)>;
    using SpriteLoader = std::function<Engine::Sprite*(const std::string& name)>;

    // Finds the sprites of quad tags (unset: the built-in resources by name).
    static inline SpriteLoader funLoadSprite;

    PointHandler onPointDown;
    PointHandler onPointUp;
    // Added to the height of every inline image.
    float ImgOffset_Y = 0.0f;

    HrefClickEvent& onHrefClick() { return m_OnHrefClick; }
    // The link colour of the colour tags; "blue" while empty.
    const std::string& herfColor() const;
    void SetHerfColor(std::string color);
    void SetNormalText(std::string text);
    void SetSpecilText(std::string text);
    bool IsSpecialText() const { return isSpecilTxt; }
    void SethasUnderLine(bool on, Engine::Color color, float offsetY);

    // The text without link tags, each link's text inside a colour tag; fills the links.
    std::string GetOutputText(const std::string& text) const;
    const std::vector<HrefInfo>& GetHrefInfos() const;
    const std::vector<Engine::Ref<Engine::Image>>& GetImagesPool() const { return m_ImagesPool; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    const std::string& GetDrawnText() const override;
    // Builds the glyphs and finds where the inline images go, without touching the scene.
    void OnPopulateMesh(Engine::VertexHelper& vertices) override;
    // Puts the inline images in their places before the frame is drawn.
    void LateUpdate() override;

private:
    // Where the mesh puts one quad tag's image, in the label's space, and its sprite and size.
    struct QuadPlace {
        std::string name;
        float size = 0.0f;
        Engine::Vector2 position;
    };

    void UpdateQuadImage();
    Engine::Image* PooledImage(std::size_t index);
    void PlaceImages(Engine::VertexHelper& vertices);
    void BuildBoxes(const Engine::VertexHelper& vertices);
    void AddUnderlines(Engine::VertexHelper& vertices);
    std::optional<std::string> PressedTarget() const;

    mutable std::string m_OutputText;
    mutable std::string m_OutputSource;
    mutable std::vector<HrefInfo> m_HrefInfos;
    std::vector<Engine::Ref<Engine::Image>> m_ImagesPool;
    std::vector<int> m_ImagesVertexIndex;
    std::vector<QuadPlace> m_QuadPlaces;
    HrefClickEvent m_OnHrefClick;
    std::string m_HerfColor = "blue";
    bool isSpecilTxt = false;
    std::optional<std::size_t> thePointDownHerfInfo;
    bool hasUnderLine = false;
    Engine::Color UnderlineColor{0.2235f, 0.4078f, 1.0f, 1.0f};
    float underLineOffsetY = -1.0f;
};

}  // namespace KavoFramWork
