// The console's table of the developer options: names, display names, categories, sort
// priorities and number ranges.
#include <algorithm>

#include "framework/devtools/DevOptions.h"

namespace KavoFramWork {

namespace {

// Fills the fields that every kind of option shares. The callbacks, range and step stay at their
// defaults, and the helpers in GetOptions add those that belong to the kind.
DevOptionInfo Make(const char* name, const char* display, const char* category, int sort,
                   DevOptionInfo::Kind kind) {
    DevOptionInfo info;
    info.name = name;
    info.displayName = {display};
    info.category = category;
    info.sort = {sort};
    info.kind = kind;
    return info;
}

}  // namespace

// Builds a fresh list on each call. The entries hold callbacks into this object and not values, so
// a text or number is read when the console asks for it. Three local helpers cover the three
// kinds: text with a getter, action with a method to run, and number with a range, a step and a
// getter and setter pair.
std::vector<DevOptionInfo> DevOptions::GetOptions() {
    using Kind = DevOptionInfo::Kind;
    std::vector<DevOptionInfo> options;
    auto text = [&](const char* name, const char* display, const char* category, int sort,
                    const std::string& (DevOptions::*read)() const) {
        DevOptionInfo info = Make(name, display, category, sort, Kind::Text);
        // The member pointer is captured by value, because the helper's parameters are gone by the
        // time the console calls this.
        info.readText = [this, read] { return (this->*read)(); };
        options.push_back(std::move(info));
    };
    auto action = [&](const char* name, const char* display, const char* category, int sort,
                      void (DevOptions::*act)()) {
        DevOptionInfo info = Make(name, display, category, sort, Kind::Action);
        info.invoke = [this, act] { (this->*act)(); };
        options.push_back(std::move(info));
    };
    // Takes no category: every number option is placed under the props.
    auto number = [&](const char* name, const char* display, int sort, double min, double max, double step,
                      DevTuning which) {
        DevOptionInfo info = Make(name, display, CATEGORY_PROP, sort, Kind::Number);
        // The range and step are only data for the console. SetTuning does not apply them, so a
        // value passed straight to the setter is stored as given.
        info.range = {min, max};
        info.increment = {step};
        info.getNumber = [this, which] { return GetTuning(which); };
        info.setNumber = [this, which](float value) { SetTuning(which, value); };
        options.push_back(std::move(info));
    };
    // The name equals the property name that SetPanelText raises, which lets a listener match a
    // change to its entry. Renaming one means renaming the other; the same holds for PropPanelInfo
    // and TimePanelInfo.
    text("BasePanelInfo", "<--------------基础信息面板-------------->", CATEGORY_BASE, 10,
         &DevOptions::BasePanelInfo);
    action("ChangeLanguage", "修改系统语言", CATEGORY_BASE, 12, &DevOptions::ChangeLanguage);
    action("ChangeTestServer", "切换服务器渠道", CATEGORY_BASE, 16, &DevOptions::ChangeTestServer);
    action("ShowMediationDebugger", "Mediation Debugger", CATEGORY_BASE, 19,
           &DevOptions::ShowMediationDebugger);
    text("PropPanelInfo", "<--------------道具信息面板-------------->", CATEGORY_PROP, 20,
         &DevOptions::PropPanelInfo);
    action("AddHints", "增加100个提示道具", CATEGORY_PROP, 23, &DevOptions::AddHints);
    // Listed among the props, but its result shows in the user group line of the base panel.
    action("RandomUserId", "重新生成分组Id", CATEGORY_PROP, 26, &DevOptions::RandomUserId);
    action("AddVideoToken", "增加10个宝石", CATEGORY_PROP, 27, &DevOptions::AddVideoToken);
    action("SwitchBlockBlink", "开启/关闭\"图块闪光\"", CATEGORY_PROP, 29, &DevOptions::SwitchBlockBlink);
    action("ChangeReplayMode", "切换回放模式", CATEGORY_PROP, 30, &DevOptions::ChangeReplayMode);
    action("AddReplaySpeedInterval", "+回放间隔", CATEGORY_PROP, 31, &DevOptions::AddReplaySpeedInterval);
    action("ReduceReplaySpeedInterval", "-回放间隔", CATEGORY_PROP, 32,
           &DevOptions::ReduceReplaySpeedInterval);
    // One entry for each board size, each bound to its own tuning value. From 0.1 to 5.0 in steps
    // of 0.05 there are 98 steps.
    number("AdsorptRatio_6x6", "吸附范围 6x6", 33, 0.1, 5.0, 0.05, DevTuning::AdsorptRatio_6x6);
    number("AdsorptRatio_8x8", "吸附范围 8x8", 34, 0.1, 5.0, 0.05, DevTuning::AdsorptRatio_8x8);
    number("AdsorptRatio_10x10", "吸附范围 10x10", 35, 0.1, 5.0, 0.05, DevTuning::AdsorptRatio_10x10);
    number("AdsorptRatio_12x12", "吸附范围 12x12", 36, 0.1, 5.0, 0.05, DevTuning::AdsorptRatio_12x12);
    number("AdsorptRatio_15x15", "吸附范围 15x15", 37, 0.1, 5.0, 0.05, DevTuning::AdsorptRatio_15x15);
    number("AdsorptRatio_20x20", "吸附范围 20x20", 38, 0.1, 5.0, 0.05, DevTuning::AdsorptRatio_20x20);
    number("CameraSpeedOperate", "镜头缩放速度", 39, 0.1, 10.0, 0.1, DevTuning::CameraScaleSpeed);
    // Shares priority 40 with the time panel's text below, so the order of these two calls decides
    // which comes first.
    number("JigsawBlingRatio", "拼图闪光叠加系数", 40, 0.1, 1.0, 0.05, DevTuning::JigsawBlingRatio);
    text("TimePanelInfo", "<-------------时间信息面板-------------->", CATEGORY_DATE, 40,
         &DevOptions::TimePanelInfo);
    action("AddOneActiveDay", "活跃天数加1天", CATEGORY_DATE, 41, &DevOptions::AddOneActiveDay);
    action("AddTenActiveDay", "活跃天数加10天", CATEGORY_DATE, 42, &DevOptions::AddTenActiveDay);
    action("AddDay", "增加一天", CATEGORY_DATE, 43, &DevOptions::AddDay);
    action("AddThreeDays", "增加五天", CATEGORY_DATE, 44, &DevOptions::AddThreeDays);
    action("ReduceDay", "减少一天", CATEGORY_DATE, 45, &DevOptions::ReduceDay);
    // The sort must be stable: entries of equal priority keep the order in which they were added,
    // so JigsawBlingRatio stays ahead of TimePanelInfo. New entries can be added anywhere above,
    // since the priority decides their place.
    std::stable_sort(options.begin(), options.end(), [](const DevOptionInfo& a, const DevOptionInfo& b) {
        return a.sort.SortPriority < b.sort.SortPriority;
    });
    return options;
}

}  // namespace KavoFramWork
