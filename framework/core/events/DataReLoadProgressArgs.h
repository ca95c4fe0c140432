#pragma once

namespace KestinGame {

// Progress of a data reload (a value record).
struct DataReLoadProgressArgs {
    float progress = 0.0f;
};

}  // namespace KestinGame
