#pragma once

namespace KestinGame::Pelko {

// The template types of the board's components.
class JigsawTemplateTypes {
public:
    static void Register();
};

}  // namespace KestinGame::Pelko
