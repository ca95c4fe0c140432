/*
 * Passes tips and messages to the screens' presenter while it lives, and otherwise writes them to
 * the log, so a notice is not lost without a trace.
 */
#include "services/seams/ServiceTips.h"

#include "engine/log/Log.h"
#include "services/seams/ServiceData.h"

namespace KestinGame {

void ServiceTips::SetPresenter(std::weak_ptr<IServiceTips> presenter) {
    s_Presenter = std::move(presenter);
}

void ServiceTips::ShowTip(const std::string& key, const std::string& detail, float seconds) {
    // Localised before the presenter is looked up, so the log line carries the same text the
    // player would have seen.
    std::string text = ServiceData::GetLocalizationText(key);
    if (auto presenter = s_Presenter.lock()) {
        presenter->ShowTip(text, detail, seconds);
        return;
    }
    Engine::Log::Info("ServiceTips: " + text + (detail.empty() ? "" : " " + detail));
}

void ServiceTips::ShowMessage(const std::string& title, const std::string& text) {
    if (auto presenter = s_Presenter.lock()) {
        presenter->ShowMessage(title, text);
        return;
    }
    Engine::Log::Info("ServiceTips: " + title + " " + text);
}

}  // namespace KestinGame
