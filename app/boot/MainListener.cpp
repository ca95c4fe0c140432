/*
 * Subscribes to two app-wide events when initialised and keeps both subscriptions in members,
 * since the handlers capture this object. The sound handler shares its work with start-up through
 * a static method.
 */
#include "app/boot/MainListener.h"

#include "data/globals/GlobalData.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "framework/ui/SoundManager.h"
#include "screens/flow/UIConfigHelper.h"

namespace KavoFramWork {

void MainListener::OnInit() {
    m_DataInitFinish = KestinGame::GameResponse::Common::onDataInitFinish.Subscribe(
        [this](const std::shared_ptr<KestinGame::DataInitFinishArgs>& args) { OnDataInitFinish(args); });
    m_SettingValueChanged = KestinGame::UIBridge::onSettingValueChanged.Subscribe(
        [this](const std::shared_ptr<KestinGame::SettingValueChangedArgs>& args) {
            OnSettingValueChanged(args);
        });
}

void MainListener::OnDataInitFinish(const std::shared_ptr<KestinGame::DataInitFinishArgs>&) {
    PelkoParade::QD::GlobalData::dataInitFinished = true;
}

void MainListener::OnSettingValueChanged(const std::shared_ptr<KestinGame::SettingValueChangedArgs>& args) {
    // Null arguments and changes of other settings are ignored.
    if (args && args->settingType == KestinGame::SettingValueChangedArgs::SettingType::sound) {
        ApplyStoredSoundSwitch();
    }
}

// Being static, it needs no MainListener, so GameManager can call it before the listener's own
// step. It reads the stored switch afresh each time; the event's arguments do not carry the value
// here.
void MainListener::ApplyStoredSoundSwitch() {
    SoundManager* sounds = SoundManager::Instance();
    if (sounds == nullptr) {
        return;
    }
    if (PelkoParade::UI::UIConfigHelper::GetSoundSwitch()) {
        sounds->EnableSound();
    } else {
        sounds->DisableSound();
    }
}

}  // namespace KavoFramWork
