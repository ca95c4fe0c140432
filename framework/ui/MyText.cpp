/*
 * Rebuilds the label's mesh, then measures its unwrapped width for subscribers, skipping that
 * measurement when nobody listens.
 */
#include "framework/ui/MyText.h"

#include "engine/ui/TextGenerator.h"

namespace KavoFramWork {

void MyText::OnPopulateMesh(Engine::VertexHelper& vertices) {
    Text::OnPopulateMesh(vertices);
    if (onWidthChange.HasSubscribers()) {
        onWidthChange.Invoke(Engine::TextGenerator::GetPreferredWidth(GetText(), GetGenerationSettings()));
    }
}

}  // namespace KavoFramWork
