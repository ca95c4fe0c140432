#pragma once

namespace KestinGame::QD {

// The engagement counts: finished pictures, shown pictures, puzzle seconds, app seconds, views.
enum class LiguidityType : int { u_c = 0, u_b = 1, u_pt = 2, u_t = 3, u_ai = 4 };

// The count's name as the milestone texts and the server keys spell it.
const char* LiguidityTypeName(LiguidityType type);

}  // namespace KestinGame::QD
