#pragma once

namespace KestinGame::Pelko {

// Declared here for the event records; the class is defined with the code that owns it.
class IPelkoRuntimeData;

}  // namespace KestinGame::Pelko
