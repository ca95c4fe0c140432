#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/events/DataInitFinishArgs.h"
#include "framework/core/kernel/Action.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/devtools/DevOptionInfo.h"
#include "framework/devtools/DevPanelLines.h"
#include "framework/devtools/IDevToolsLinks.h"

namespace KavoFramWork {

class DevOptions;
// A change of an option's shown value: the options and the property's name.
using DevOptionsPropertyChanged = Action<DevOptions*, std::string>;

// The options page of the developer console: three information panels (base, props, time) and
// the actions and numbers that grant props, redraw the user group, change the jigsaw tuning,
// cycle the replay mode and shift the day counters. Main thread only.
class DevOptions {
public:
    static constexpr const char* CATEGORY_BASE = "「基础信息修改」";
    static constexpr const char* CATEGORY_PROP = "「游戏道具修改」";
    static constexpr const char* CATEGORY_DATE = "「时间信息修改」";
    static constexpr const char* kUserGroupKey = "__LocalGroupId";
    static constexpr const char* kFreePicTestKey = "__FreePicTestKey";
    static constexpr const char* kActiveDayKey = "active_day_count";
    static constexpr const char* kDebugPicKey = "_AppConst_DebugPic";
    static constexpr const char* kLanguageTestKey = "_GameTest_GameLanguage";

    // The one instance, made on first use.
    static DevOptions& Current();

    // What the options reach above the framework (null: those options only log).
    void SetLinks(std::shared_ptr<IDevToolsLinks> links) { m_Links = std::move(links); }
    IDevToolsLinks* Links() const { return m_Links.get(); }

    // Listens to the end of the data load, which makes the panels (the text is not used).
    void Init(const std::string& unused = {});
    // The console's panel became visible (or hidden): the panels are refilled from live state.
    void OnPanelVisibilityChanged(bool visible);
    // The options in the order of their sort priority.
    std::vector<DevOptionInfo> GetOptions();

    const std::string& BasePanelInfo() const { return m_BasePanelInfo; }
    const std::string& PropPanelInfo() const { return m_PropPanelInfo; }
    const std::string& TimePanelInfo() const { return m_TimePanelInfo; }
    const std::string& PaintallState() const { return m_PaintallState; }
    void SetPaintallState(const std::string& value);
    const std::string& LogSwitchState() const { return m_LogSwitchState; }
    void SetLogSwitchState(const std::string& value);
    const std::string& UserGroupId() const { return m_UserGroupId; }
    void SetUserGroupId(const std::string& value);
    const std::string& ServerState() const { return m_ServerState; }
    void SetServerState(const std::string& value);
    bool HasPanels() const { return m_Panels.has_value(); }

    // Raised with the property's name when a panel text changes.
    DevOptionsPropertyChanged PropertyChanged;
    // Raises PropertyChanged for the property when it has listeners.
    void OnPropertyChanged(const std::string& propertyName);

    void ChangeLanguage();
    void ChangeTestServer();
    void ShowMediationDebugger();
    void AddHints();
    void RandomUserId();
    void AddVideoToken();
    void SwitchBlockBlink();
    void ChangeReplayMode();
    void AddReplaySpeedInterval();
    void ReduceReplaySpeedInterval();
    void AddOneActiveDay() { AddActiveDays(1); }
    void AddTenActiveDay() { AddActiveDays(10); }
    void AddDay() { ShiftDays(1); }
    // Five days, as its display name says.
    void AddThreeDays() { ShiftDays(5); }
    void ReduceDay() { ShiftDays(-1); }
    float GetTuning(DevTuning which) const;
    // Stores a different value in the jigsaw settings; the same value writes nothing.
    void SetTuning(DevTuning which, float value);

    // The replay mode's label (":关闭回放" for None ...).
    static std::string ReplayModeLabel(int mode);
    // A time in the universal sortable form "yyyy-MM-dd HH:mm:ssZ".
    static std::string SortableTime(std::chrono::system_clock::time_point time);

private:
    struct Panels {
        DevPanelLines base;
        DevPanelLines prop;
        DevPanelLines time;
    };

    DevOptions() = default;
    void OnDataInitFinish(const std::shared_ptr<KestinGame::DataInitFinishArgs>& args);
    void SetPanelText(std::string& field, const char* property, const std::string& text);
    void SetBaseProperty(std::string& field, const char* label, const std::string& value);
    void FillBaseLines();
    void FillTimeLines();
    void RefreshProp(const char* label, const std::string& value);
    void RefreshBlinkLine();
    void AddProp(KestinGame::PropType type, int count, const char* label);
    void AddActiveDays(int days);
    void ShiftDays(int days);
    std::string LanguageName() const;
    std::string ServerLabel() const;

    std::shared_ptr<IDevToolsLinks> m_Links;
    std::optional<Panels> m_Panels;
    std::string m_BasePanelInfo;
    std::string m_PropPanelInfo;
    std::string m_TimePanelInfo;
    std::string m_PaintallState;
    std::string m_LogSwitchState;
    std::string m_UserGroupId;
    std::string m_ServerState;
    std::string m_LanguageName;
    Subscription m_DataInitFinish;
};

}  // namespace KavoFramWork
