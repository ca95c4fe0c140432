#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

class SceneObject;

// How animated colours reach an object: each drawing module registers how to read and write the
// colour of its components (a sprite renderer, a UI graphic), and the first that knows the object
// is used. Scene renderers are known from the start.
class ColorBindings {
public:
    using Getter = std::function<std::optional<Color>(SceneObject&)>;
    using Setter = std::function<bool(SceneObject&, Color)>;

    // Adds a way to read and write colours; the setter answers whether it found a target.
    static void Register(Getter getter, Setter setter);
    // The colour of the object, if a binding knows it.
    static std::optional<Color> Get(SceneObject& object);
    // Writes the colour; false when no binding knows the object.
    static bool Set(SceneObject& object, Color color);

private:
    struct Binding {
        Getter getter;
        Setter setter;
    };
    static std::vector<Binding>& Bindings();
};

}  // namespace Engine
