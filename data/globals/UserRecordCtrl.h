#pragma once

#include "framework/core/events/IEventData.h"
#include "framework/core/kernel/Singleton.h"

namespace PelkoParade::QD {

// Counts active days, retention and today's launches at start-up and on every new day of the
// game clock (the bus event RequestRefreshUserRecord). Made after the game clock and before the
// data manager. Main thread only.
class UserRecordCtrl final : public KavoFramWork::Singleton<UserRecordCtrl> {
public:
    ~UserRecordCtrl() override;
    // Recomputes the counters from the game clock's time.
    void ReFreshUserRecord();

protected:
    void OnInit() override;

private:
    void OnRefreshUserRecord(KavoFramWork::IEventData* payload);
};

}  // namespace PelkoParade::QD
