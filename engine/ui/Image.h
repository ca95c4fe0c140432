#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Draws a sprite in its rect: stretched (or fitted, keeping the aspect), nine-sliced by the
// sprite's border, or partly filled along an axis or around the centre. Its preferred size is the
// sprite's size at 100 pixels per unit.
class Image : public Graphic, public ILayoutElement {
public:
    // The pixels per UI unit of a sprite with 100 pixels per world unit.
    static constexpr float kReferencePixelsPerUnit = 100.0f;

    Sprite* GetSprite() const { return m_Sprite.Get(); }
    void SetSprite(Sprite* sprite);
    ImageType GetType() const { return m_Type; }
    void SetType(ImageType type);
    bool GetPreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool value);
    bool GetFillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool value);
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method);
    float GetFillAmount() const { return m_FillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int GetFillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin);
    bool GetFillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool value);
    // Sets the rect's size to the sprite's preferred size.
    void SetNativeSize();

    const Texture* GetMainTexture() const override;
    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vertices) override;

private:
    Rect GetDrawingRect() const;
    void AddSimple(VertexHelper& vertices, Rect r, Rect uv) const;
    void AddSliced(VertexHelper& vertices, Rect r) const;
    void AddFilled(VertexHelper& vertices, Rect r, Rect uv) const;
    void AddRadial(VertexHelper& vertices, Rect r, Rect uv) const;
    Rect GetUV() const;

    Ref<Sprite> m_Sprite;
    ImageType m_Type = ImageType::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
};

}  // namespace Engine
