/*
 * Keeps the login counters in GlobalData up to date from the game clock. A refresh runs once at
 * start-up and again for each RequestRefreshUserRecord event; it either sets up a first-ever
 * launch or compares today with the stored dates.
 */
#include "data/globals/UserRecordCtrl.h"

#include <chrono>

#include "data/globals/GlobalData.h"
#include "data/picture/DateTime.h"
#include "framework/core/events/CEventManager.h"
#include "framework/core/tools/TimeManager.h"

namespace PelkoParade::QD {

using KavoFramWork::CEventManager;
using KavoFramWork::CEventType;
using KavoFramWork::EventHandler;

void UserRecordCtrl::OnInit() {
    ReFreshUserRecord();
    CEventManager::Instance()->RegistEvent(CEventType::RequestRefreshUserRecord,
                                           EventHandler::Bind(this, &UserRecordCtrl::OnRefreshUserRecord));
}

UserRecordCtrl::~UserRecordCtrl() {
    if (CEventManager* bus = CEventManager::InstanceNotAutoCreate()) {
        bus->RemoveEvent(CEventType::RequestRefreshUserRecord,
                         EventHandler::Bind(this, &UserRecordCtrl::OnRefreshUserRecord));
    }
}

void UserRecordCtrl::OnRefreshUserRecord(KavoFramWork::IEventData*) {
    ReFreshUserRecord();
}

void UserRecordCtrl::ReFreshUserRecord() {
    GlobalData::TimePoint now = KavoFramWork::TimeManager::Instance()->GetTime();
    GlobalData::isNewUser = false;
    // No active day yet means a first-ever launch. It stores finished values and returns, so the
    // increment at the end cannot turn the first launch into the second.
    if (GlobalData::ActiveDayCount() == 0) {
        GlobalData::isNewUser = true;
        GlobalData::SetRegisterDateTime(now);
        GlobalData::SetLastLoginDateTime(now);
        GlobalData::SetLastLoginDateTimeCache(now);
        GlobalData::SetRetentionDayCount(1);
        GlobalData::SetActiveDayCount(1);
        GlobalData::SetAppLaunchDailyCount(1);
        return;
    }
    DateTime today = DateTime::FromTimePoint(now).Date();
    GlobalData::TimePoint registerDate;
    if (!GlobalData::TryGetRegisterDateTime(registerDate)) {
        // Without a readable register date, the latest possible one is assumed: with 5 active days
        // it is 1 - 5 = -4, four days ago.
        registerDate = DateTime::FromTimePoint(now).AddDays(1 - GlobalData::ActiveDayCount()).ToTimePoint();
        GlobalData::SetRegisterDateTime(registerDate);
    }
    // The register day itself counts as day 1; a clock set back before it would give 0 or less,
    // hence the lower bound.
    int retention = DateTime::FromTimePoint(registerDate).DaysUntil(today) + 1;
    GlobalData::SetRetentionDayCount(retention < 1 ? 1 : retention);
    DateTime lastLoginDay = DateTime::FromTimePoint(GlobalData::LastLoginDateTime()).Date();
    if (today > lastLoginDay) {
        GlobalData::SetActiveDayCount(GlobalData::ActiveDayCount() + 1);
        // Must come before the next line, which overwrites the previous login.
        GlobalData::SetLastLoginDateTimeCache(GlobalData::LastLoginDateTime());
        GlobalData::SetLastLoginDateTime(now);
        GlobalData::isSerialLogin = lastLoginDay.AddDays(1) == today;
        // Zero here becomes 1 below, the value IsDailyFirstEnter looks for.
        GlobalData::SetAppLaunchDailyCount(0);
    }
    GlobalData::SetAppLaunchDailyCount(GlobalData::AppLaunchDailyCount() + 1);
}

}  // namespace PelkoParade::QD
