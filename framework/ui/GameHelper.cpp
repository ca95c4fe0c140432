/*
 * Answers questions about the canvas, device and popup scene, and hands outgoing links to the
 * platform. The canvas ratios all derive from GetCanvasSize. The link methods share one set of
 * platform functions, which SetPlatformLinks must fill first; until then they open nothing. Page
 * addresses come from the settings where a runtime exists, otherwise from the given fallback.
 */
#include "framework/ui/GameHelper.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/core/tools/Debuger.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/ui/PopManager.h"
#include "framework/ui/UIManager.h"

namespace KavoFramWork {

namespace {

constexpr Engine::Vector2 kDesignSize{1080.0f, 1920.0f};
constexpr float kNotchTopOffset = 88.0f;
// Placeholders under a reserved name; deployments give the maker's pages as settings.
constexpr const char* kPrivacyPolicyUrl = "https://pelko-parade.example/privacy-policy";
constexpr const char* kTermsOfServiceUrl = "https://pelko-parade.example/terms-of-service";

}  // namespace

Engine::Vector2 GameHelper::GetCanvasSize() {
    UIManager* manager = UIManager::Instance();
    return manager != nullptr ? manager->GetCanvasActiveSize() : Engine::Vector2{};
}

Engine::Vector2 GameHelper::GetCanvasRatio() {
    Engine::Vector2 size = GetCanvasSize();
    return {size.x / kDesignSize.x, size.y / kDesignSize.y};
}

// 1 means the design's shape and more means wider: a 1620 x 2160 canvas gives 1.5 / 1.125, about
// 1.33. Without a window manager the size is zero, and the test avoids dividing by it.
float GameHelper::GetCanvasHVRatio() {
    Engine::Vector2 ratio = GetCanvasRatio();
    return ratio.y != 0.0f ? ratio.x / ratio.y : 0.0f;
}

bool GameHelper::IsPad() {
    GetCanvasSize();  // the test reads the window manager's canvas
    return GameUtil::IsIPad();
}

float GameHelper::GetIphoneXTopDis_Smart() {
    return GameUtil::IsIPhoneX() ? kNotchTopOffset : 0.0f;
}

PopWindowScene GameHelper::GetPopWindowScene() {
    PopManager* popups = PopManager::Instance();
    std::optional<std::vector<PopWindowScene>> active =
        popups != nullptr ? popups->GetAllActivePopWindowSceneArray() : std::nullopt;
    // The list can be absent or empty, so both are tested before front() is read.
    return active && !active->empty() ? active->front() : PopWindowScene::Menu;
}

GameHelper::PlatformLinks& GameHelper::Links() {
    // Built on first use, so it is ready however early a caller asks.
    static PlatformLinks links;
    return links;
}

void GameHelper::SetPlatformLinks(PlatformLinks links) {
    // Replaces the whole set: a function left empty in the new one is no longer available, even if
    // it was set before.
    Links() = std::move(links);
}

std::string GameHelper::Setting(const std::string& name, const std::string& fallback) {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    return runtime != nullptr ? runtime->GetSettings().GetString(name, fallback) : fallback;
}

void GameHelper::OpenUrl_PrivacyPolicy() {
    std::string link = Setting("privacy-policy-url", kPrivacyPolicyUrl);
    if (!link.empty() && Links().openWebView) {
        Links().openWebView(link, "Privacy Policy");
    }
}

bool GameHelper::IsWebUrl(const std::string& url) {
    for (const std::string prefix : {"http://", "https://"}) {
        if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0) {
            return true;
        }
    }
    Engine::Log::Warning("only http and https addresses are opened, refused: " + url);
    return false;
}

void GameHelper::OpenUrl(const std::string& link) {
    // The address is tested first, so a refusal is logged even when no platform function is set.
    if (IsWebUrl(link) && Links().openUrl) {
        Links().openUrl(link);
    }
}

void GameHelper::OpenUrl_TermsService() {
    std::string link = Setting("terms-of-service-url", kTermsOfServiceUrl);
    if (!link.empty() && Links().openWebView) {
        Links().openWebView(link, "Terms of Service");
    }
}

void GameHelper::GotoComment() {
    if (Links().turnToRate) {
        Links().turnToRate();
    }
    Debuger::Log("go to comment!");
}

void GameHelper::GoToStore() {
    std::string link = Setting("store-url", "");
    if (!link.empty() && Links().openUrl) {
        Links().openUrl(link);
    }
}

}  // namespace KavoFramWork
