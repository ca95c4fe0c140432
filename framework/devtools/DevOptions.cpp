/*
 * Backs the options page of the developer console: it turns game state into three panel texts and
 * runs actions that change that state through the links, GamePrefs and TimeManager. The panels do
 * not exist until the data load ends, so Init has to subscribe before that event is raised; until
 * then the setters only keep their values. When the page becomes visible, live state is read
 * again, the lines are refilled and the texts are published. An action that shows a result changes
 * the state first, then sets its own line and hands the whole panel text to SetPanelText.
 */
#include "framework/devtools/DevOptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/tools/TimeManager.h"
#include "framework/devtools/DevConsoleManager.h"
#include "framework/devtools/Panel_LanguageTest.h"
#include "framework/ui/UIManager.h"

namespace KavoFramWork {

namespace {

// The labels are also the keys of the panel lines: DevPanelLines finds a line by its exact label.
// Filling and refreshing must use the same constant, or a second line appears instead of an
// update.
constexpr const char* kPaintAllLabel = "当前PaintAll状态: ";
constexpr const char* kLanguageLabel = "当前系统语言: ";
constexpr const char* kLogSwitchLabel = "当前日志开关状态: ";
constexpr const char* kUserGroupLabel = "当前用户分组Id:";
constexpr const char* kServerLabel = "当前测试服务器: ";
constexpr const char* kBlinkLabel = "图块闪光功能";
constexpr const char* kReplayModeLabel = "回放模式";
constexpr const char* kReplaySpeedLabel = "回放模式间隔";
constexpr const char* kHintLabel = "当前提示道具数量: ";
constexpr const char* kGemLabel = "当前视频券数量: ";
constexpr const char* kActiveDayLabel = "当前玩家活跃天数: ";
constexpr const char* kSystemTimeLabel = "当前系统时间: ";
constexpr const char* kGameDateLabel = "当前游戏日期: ";
constexpr const char* kPreRelease = "预发布服";
constexpr const char* kNormalTest = "普通测试服";
constexpr int kReplayCycle = 5;  // None .. DiyReplay; LevelEditor is never reached
constexpr float kReplayStep = 0.1f;

std::string Number(float value) {
    return fmt::format("{}", value);
}

}  // namespace

DevOptions& DevOptions::Current() {
    static DevOptions options;
    return options;
}

void DevOptions::Init(const std::string&) {
    // The handler captures this, which stays valid because the only instance is a static that
    // lives until the program exits.
    m_DataInitFinish = KestinGame::GameResponse::Common::onDataInitFinish.Subscribe(
        [this](const std::shared_ptr<KestinGame::DataInitFinishArgs>& args) { OnDataInitFinish(args); });
}

std::string DevOptions::SortableTime(std::chrono::system_clock::time_point time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    // The UTC conversion is what makes the literal Z in the format true; local time here would
    // mislabel the result.
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%SZ", &parts);
    return text;
}

std::string DevOptions::ReplayModeLabel(int mode) {
    static const char* const kLabels[] = {":关闭回放",           ":中心收集",           ":对角收集",
                                          ":自定义【记录模式】", ":自定义【回放模式】", ":关卡编辑"};
    // A mode outside 0 to 5 is shown as its bare number, so 7 gives "7" and the table is not read
    // past its end.
    return mode >= 0 && mode < 6 ? kLabels[mode] : std::to_string(mode);
}

std::string DevOptions::LanguageName() const {
    return m_Links ? m_Links->GetCurrentLanguageName() : "English";
}

std::string DevOptions::ServerLabel() const {
    return GamePrefs::GetInt(kDebugPicKey, 0) == 1 ? kPreRelease : kNormalTest;
}

void DevOptions::SetPanelText(std::string& field, const char* property, const std::string& text) {
    // An unchanged text raises nothing, so refilling a panel with the same values causes no redraw
    // request.
    if (field == text) {
        return;
    }
    // The field is stored before the event is raised, so a listener that reads the getter already
    // sees the new text.
    field = text;
    OnPropertyChanged(property);
}

void DevOptions::OnPropertyChanged(const std::string& propertyName) {
    if (PropertyChanged.HasSubscribers()) {
        PropertyChanged.Invoke(this, propertyName);
    }
}

void DevOptions::SetBaseProperty(std::string& field, const char* label, const std::string& value) {
    if (field == value) {
        return;
    }
    // The value is kept even without panels; FillBaseLines puts it into its line once they exist.
    field = value;
    if (m_Panels) {
        m_Panels->base.Set(label, value);
        SetPanelText(m_BasePanelInfo, "BasePanelInfo", m_Panels->base.Text());
    }
}

void DevOptions::SetPaintallState(const std::string& value) {
    SetBaseProperty(m_PaintallState, kPaintAllLabel, value);
}
void DevOptions::SetLogSwitchState(const std::string& value) {
    SetBaseProperty(m_LogSwitchState, kLogSwitchLabel, value);
}
void DevOptions::SetUserGroupId(const std::string& value) {
    SetBaseProperty(m_UserGroupId, kUserGroupLabel, value);
}
void DevOptions::SetServerState(const std::string& value) {
    SetBaseProperty(m_ServerState, kServerLabel, value);
}

// Needs m_Panels to hold a value, as both callers ensure. On a new panel, the order of these calls
// becomes the order of the lines on screen.
void DevOptions::FillBaseLines() {
    m_Panels->base.Set(kPaintAllLabel, m_PaintallState);
    m_Panels->base.Set(kLanguageLabel, m_LanguageName);
    m_Panels->base.Set(kLogSwitchLabel, m_LogSwitchState);
    m_Panels->base.Set(kUserGroupLabel, m_UserGroupId);
    m_Panels->base.Set(kServerLabel, m_ServerState);
}

void DevOptions::FillTimeLines() {
    TimeManager* clock = TimeManager::Instance();
    // Without a time manager both time lines are set to an empty value, so their labels still
    // appear.
    std::string now = clock != nullptr ? SortableTime(clock->GetTime()) : std::string();
    m_Panels->time.Set(kActiveDayLabel, std::to_string(GamePrefs::GetInt(kActiveDayKey, 0)));
    m_Panels->time.Set(kSystemTimeLabel, now);
    m_Panels->time.Set(kGameDateLabel, now);
}

void DevOptions::OnDataInitFinish(const std::shared_ptr<KestinGame::DataInitFinishArgs>&) {
    // A repeated data load replaces the panels with empty ones, which drops the prop lines. The
    // base and time lines are filled at once, but their texts are published later, for example
    // when the page becomes visible.
    m_Panels.emplace();
    FillBaseLines();
    FillTimeLines();
}

void DevOptions::OnPanelVisibilityChanged(bool visible) {
    if (!visible) {
        return;
    }
    // These fields are assigned directly and not through their setters, because the whole base
    // text is rebuilt and published once below. A user group that was never stored shows as -1.
    m_UserGroupId = std::to_string(GamePrefs::GetInt(kUserGroupKey, -1));
    m_ServerState = (m_Links && m_Links->GetDebugPic()) ? kPreRelease : kNormalTest;
    m_LanguageName = LanguageName();
    if (!m_Panels) {
        return;
    }
    FillBaseLines();
    SetPanelText(m_BasePanelInfo, "BasePanelInfo", m_Panels->base.Text());
    // The prop lines come from the links alone, so without links the prop text stays as it was,
    // while the base and time panels are still refreshed.
    if (m_Links) {
        m_Panels->prop.Set(kBlinkLabel, m_Links->GetBlinkEffect() ? ":开启" : ":关闭");
        m_Panels->prop.Set(kReplayModeLabel, ReplayModeLabel(m_Links->GetReplayMode()));
        m_Panels->prop.Set(kReplaySpeedLabel, Number(m_Links->GetTuning(DevTuning::ReplaySpeed)));
        SetPanelText(m_PropPanelInfo, "PropPanelInfo", m_Panels->prop.Text());
    }
    FillTimeLines();
    SetPanelText(m_TimePanelInfo, "TimePanelInfo", m_Panels->time.Text());
}

// Sets one prop line and publishes the panel's text. A label not seen before is appended, so the
// hint and gem lines appear only after their first grant.
void DevOptions::RefreshProp(const char* label, const std::string& value) {
    if (m_Panels) {
        m_Panels->prop.Set(label, value);
        SetPanelText(m_PropPanelInfo, "PropPanelInfo", m_Panels->prop.Text());
    }
}

void DevOptions::ChangeLanguage() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->ShowWindow<Panel_LanguageTest>();
    }
    if (DevConsoleManager* console = DevConsoleManager::InstanceNotAutoCreate()) {
        console->HideConsole();
    }
}

void DevOptions::ChangeTestServer() {
    if (m_Links) {
        m_Links->SetDebugPic(!m_Links->GetDebugPic());
    }
    SetServerState(ServerLabel());
}

void DevOptions::ShowMediationDebugger() {
    if (m_Links) {
        m_Links->TriggerDebugMsg("MediationDebugger");
    }
}

void DevOptions::AddProp(KestinGame::PropType type, int count, const char* label) {
    if (!m_Links) {
        Engine::Log::Warning("DevOptions: no player data to add props to");
        return;
    }
    m_Links->AddPropCount(type, count);
    // The count is read back from the links after the grant, so the line shows what is really held
    // and not the amount added.
    RefreshProp(label, std::to_string(m_Links->GetPropCount(type)));
}

void DevOptions::AddHints() {
    AddProp(KestinGame::PropType::Hint, 100, kHintLabel);
}

void DevOptions::AddVideoToken() {
    AddProp(KestinGame::PropType::Gem, 10, kGemLabel);
}

void DevOptions::RandomUserId() {
    int group = Engine::Random::Range(0, 100);
    GamePrefs::SetInt(kUserGroupKey, group);
    GamePrefs::Save();
    SetUserGroupId(std::to_string(group));
    GamePrefs::SetBool(kFreePicTestKey, true);
}

// Uses m_Links without a check, so callers must test it first, as both do.
void DevOptions::RefreshBlinkLine() {
    RefreshProp(kBlinkLabel, m_Links->GetBlinkEffect() ? ":开启" : ":关闭");
}

void DevOptions::SwitchBlockBlink() {
    if (!m_Links) {
        return;
    }
    m_Links->SetBlinkEffect(!m_Links->GetBlinkEffect());
    RefreshBlinkLine();
}

void DevOptions::ChangeReplayMode() {
    if (!m_Links) {
        return;
    }
    // Steps through modes 0 to 4 and wraps: 4 becomes (4 + 1) % 5 = 0. If the mode is 5 on entry,
    // the result is 6 % 5 = 1.
    int mode = (m_Links->GetReplayMode() + 1) % kReplayCycle;
    m_Links->SetReplayMode(mode);
    // The other modes leave the flash as it was. Where it is changed here, its own line has to be
    // refreshed too.
    if (mode == 1 || mode == 2) {  // CircleReplay switches the flash off, EdgeReplay on
        m_Links->SetBlinkEffect(mode == 2);
        RefreshBlinkLine();
    }
    RefreshProp(kReplayModeLabel, ReplayModeLabel(mode));
}

void DevOptions::AddReplaySpeedInterval() {
    SetTuning(DevTuning::ReplaySpeed, GetTuning(DevTuning::ReplaySpeed) + kReplayStep);
    // Reads the value again, so the line shows what is stored and not the requested sum.
    RefreshProp(kReplaySpeedLabel, Number(GetTuning(DevTuning::ReplaySpeed)));
}

void DevOptions::ReduceReplaySpeedInterval() {
    // The lower bound keeps the interval above zero: 0.05 - 0.1 gives -0.05, which is stored as
    // 0.01.
    SetTuning(DevTuning::ReplaySpeed,
              std::clamp(GetTuning(DevTuning::ReplaySpeed) - kReplayStep, 0.01f, 100.0f));
    RefreshProp(kReplaySpeedLabel, Number(GetTuning(DevTuning::ReplaySpeed)));
}

float DevOptions::GetTuning(DevTuning which) const {
    return m_Links ? m_Links->GetTuning(which) : 0.0f;
}

void DevOptions::SetTuning(DevTuning which, float value) {
    if (m_Links && m_Links->GetTuning(which) != value) {
        m_Links->SetTuning(which, value);
    }
}

void DevOptions::AddActiveDays(int days) {
    // A missing count reads as 0, so adding 10 days on a new profile stores 10.
    int count = GamePrefs::GetInt(kActiveDayKey, 0) + days;
    GamePrefs::SetInt(kActiveDayKey, count);
    if (m_Panels) {
        m_Panels->time.Set(kActiveDayLabel, std::to_string(count));
        SetPanelText(m_TimePanelInfo, "TimePanelInfo", m_Panels->time.Text());
    }
}

void DevOptions::ShiftDays(int days) {
    TimeManager* clock = TimeManager::Instance();
    if (clock == nullptr) {
        return;
    }
    // The shown date is the time returned by the shift itself. Only the game date line is set
    // here; the system time line keeps its text until FillTimeLines runs.
    std::string date = SortableTime(clock->AddDateCount(days));
    if (m_Panels) {
        m_Panels->time.Set(kGameDateLabel, date);
        SetPanelText(m_TimePanelInfo, "TimePanelInfo", m_Panels->time.Text());
    }
}

}  // namespace KavoFramWork
