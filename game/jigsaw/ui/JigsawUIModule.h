#pragma once

namespace KestinGame::Pelko::UI {

// Registers the in-game screens' template components (the tray, its icons, the preview, the edge
// button, the background controller and selector, the multi-select cells, the size shadow).
void RegisterJigsawUIModule();

}  // namespace KestinGame::Pelko::UI
