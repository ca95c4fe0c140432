#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/IPlatform.h"

namespace Engine {

// No window: a surface of a set size, and events that tests inject.
class HeadlessPlatform final : public IPlatform {
public:
    static constexpr Vector2Int kDefaultScreen{1080, 1920};

    bool IsHeadless() const override { return true; }
    void PumpEvents(Runtime& runtime) override;
    Vector2Int GetSurfaceSize() const override { return m_Surface; }
    void SetWindowSize(int width, int height) override { m_Surface = {width, height}; }
    // Keeps the address instead of opening a browser, and answers as set (opened by default).
    bool OpenURL(const std::string& url) override {
        m_OpenedUrls.push_back(url);
        return m_OpenUrlSucceeds;
    }
    const std::vector<std::string>& GetOpenedUrls() const { return m_OpenedUrls; }
    // Whether OpenURL answers that the address opened.
    void SetOpenUrlSucceeds(bool succeeds) { m_OpenUrlSucceeds = succeeds; }

    // The next frame delivers a pause (true) or resume (false) of the application.
    void InjectPause(bool paused) { m_PendingPause = paused; }
    void InjectQuit() { m_PendingQuit = true; }

private:
    Vector2Int m_Surface = kDefaultScreen;
    std::optional<bool> m_PendingPause;
    bool m_PendingQuit = false;
    std::vector<std::string> m_OpenedUrls;
    bool m_OpenUrlSucceeds = true;
};

}  // namespace Engine
