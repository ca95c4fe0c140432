#pragma once

namespace KestinGame::Pelko {

// The jigsaw game's registrar: the mask-set loader, the tile shaders, the object and sorting
// layers of the board and the template types of its components (board, touch handler, cameras,
// tile). Registering again replaces them; the game scene calls it before it builds.
void RegisterJigsawModule();

}  // namespace KestinGame::Pelko
