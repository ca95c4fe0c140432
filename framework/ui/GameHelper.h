#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "framework/ui/PopWindowScene.h"

namespace KavoFramWork {

// Small screen-side utilities: the canvas size and its ratios to the 1080 x 1920 design, the
// tablet test, the top offset of notched devices, the popup scene to queue into, and the
// outgoing links, which go through the platform bridge. Main thread only.
class GameHelper {
public:
    // What the platform bridge offers for outgoing links; an empty function opens nothing.
    struct PlatformLinks {
        std::function<void(const std::string& link, const std::string& title)> openWebView;
        std::function<void(const std::string& link)> openUrl;
        std::function<void()> turnToRate;
    };

    // The window manager's active canvas size in canvas units (the manager made on demand).
    static Engine::Vector2 GetCanvasSize();
    // (width / 1080, height / 1920).
    static Engine::Vector2 GetCanvasRatio();
    // (width / 1080) / (height / 1920).
    static float GetCanvasHVRatio();
    // The tablet test: canvas width / height >= 0.65.
    static bool IsPad();
    // 1 on a tablet, else 0.
    static int GetListAdaptType() { return IsPad() ? 1 : 0; }
    // The top offset of notched devices: 88 on one, else 0 (no device here has a notch).
    static float GetIphoneXTopDis_Smart();
    // The first active popup scene in scene order; Menu when none is active.
    static PopWindowScene GetPopWindowScene();

    // Where the links go (the platform bridge sets it).
    static void SetPlatformLinks(PlatformLinks links);
    // The privacy policy and terms of service in the platform's web view; nothing for an empty
    // link (settings "privacy-policy-url" and "terms-of-service-url").
    static void OpenUrl_PrivacyPolicy();
    static void OpenUrl_TermsService();
    // The address in the system browser through the platform bridge; only http and https
    // addresses are opened, others are refused (logged).
    static void OpenUrl(const std::string& link);
    // Whether an address may be opened for the player: http or https with something after it.
    static bool IsWebUrl(const std::string& url);
    // The store's rating page.
    static void GotoComment();
    // The app's store page (setting "store-url"); nothing for an empty link.
    static void GoToStore();
    // No outgoing link or mail is opened at these points.
    static void OpenBannerOutLink(const std::string& link) { (void)link; }
    static void OpenAdAppLink(const std::string& link) { (void)link; }
    static void GoToSubscription() {}
    static void GotoEmail_ContactUs() {}

private:
    static PlatformLinks& Links();
    static std::string Setting(const std::string& name, const std::string& fallback);
};

}  // namespace KavoFramWork
