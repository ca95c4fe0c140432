#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/WindowListener.h"

namespace PelkoParade::UI {

// One star of the rating popup: its own image and button; a tap hands the star to its handler.
class StarItem final : public KavoFramWork::WindowListener {
public:
    Engine::Image* StarImage() const { return _image.Get(); }
    Engine::Button* Btn() const { return _btn.Get(); }
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    int Suffix() const { return _suffix; }
    void SetSuffix(int suffix) { _suffix = suffix; }
    std::function<void(StarItem*)> BtnHandler;

    // Takes its image and button and wires the tap (once).
    void Bind();
    void OnWindowInit() override { Bind(); }

private:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Button> _btn;
    int _id = 0;
    int _suffix = 0;
    bool m_bound = false;
};

}  // namespace PelkoParade::UI
