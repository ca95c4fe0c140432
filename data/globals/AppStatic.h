#pragma once

#include <string>
#include <vector>

namespace PelkoParade::QD {

// Run-time switches of the app. Main thread only.
class AppStatic {
public:
    // The debug-picture mode is never on; writes are ignored.
    static bool DebugPic() { return false; }
    static void SetDebugPic(bool) {}
    // Whether the new-player guide's scene is ready; setting it raises the screens' event.
    static bool NewGuideSceneReady() { return m_newGuideSceneReady; }
    static void SetNewGuideSceneReady(bool ready);

    // Pictures whose data files must be downloaded again, listed by the player record's upgrade
    // and taken over by the dirty-picture proxy.
    static inline std::vector<std::string> needReloadPicList_110;

private:
    static inline bool m_newGuideSceneReady = false;
};

}  // namespace PelkoParade::QD
