#pragma once

#include <memory>

#include "framework/core/events/DataInitFinishArgs.h"
#include "framework/core/events/SettingValueChangedArgs.h"
#include "framework/core/kernel/Singleton.h"
#include "framework/core/kernel/Subscription.h"

namespace KavoFramWork {

// Two app-wide reactions: the data-ready flag once the data has loaded, and the stored sound
// switch applied to the sound manager when the sound setting changes.
class MainListener final : public Singleton<MainListener> {
public:
    // The stored sound switch, on or off, applied to the sound manager.
    static void ApplyStoredSoundSwitch();

protected:
    void OnInit() override;

private:
    friend class Singleton<MainListener>;
    MainListener() = default;

    void OnDataInitFinish(const std::shared_ptr<KestinGame::DataInitFinishArgs>& args);
    void OnSettingValueChanged(const std::shared_ptr<KestinGame::SettingValueChangedArgs>& args);

    Subscription m_DataInitFinish;
    Subscription m_SettingValueChanged;
};

}  // namespace KavoFramWork
