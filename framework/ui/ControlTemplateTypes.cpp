/*
 * Tells the template registry how to load and clone the UI framework's components: each
 * registration pairs a name with a loader that reads JSON settings and a cloner that copies
 * fields. Loaders chain their reads with &&, so the first one that fails ends the chain and leaves
 * the earlier fields set. Components built on an engine class hand the shared part to that class's
 * registered type, which is looked up when the loader or cloner runs, so it must be registered by
 * then. References to other nodes are not read as values: loaders ask the template context to
 * resolve a path, and cloners pass the source's pointer through the clone context.
 */
#include "framework/ui/ControlTemplateTypes.h"

#include <nlohmann/json.hpp>

#include "engine/assets/CloneContext.h"
#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateRegistry.h"
#include "framework/ui/AudioScaleButton.h"
#include "framework/ui/AutoAdjust.h"
#include "framework/ui/BaseButtonItem.h"
#include "framework/ui/ClickSoundExtra.h"
#include "framework/ui/LinkImageText.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/LongPressScaleButton.h"
#include "framework/ui/MyText.h"
#include "framework/ui/MyUnderLine.h"
#include "framework/ui/ScaleAudioButton.h"
#include "framework/ui/ScrollRectListener.h"
#include "framework/ui/SliceSlider.h"
#include "framework/ui/SoundButton.h"
#include "framework/ui/TextWidthCtrl.h"
#include "framework/ui/Text_AutoMiddle.h"
#include "framework/ui/UIFullSizeWithAnchor.h"

namespace KavoFramWork {

namespace {

using Json = nlohmann::json;
using Engine::TemplateRegistry;
using Engine::TemplateFields::Enum;
using Engine::TemplateFields::Field;

// The settings and copy of the engine class a component derives from.
bool LoadAs(const char* engineType, Engine::Component& component, const Json& settings,
            Engine::TemplateContext& context) {
    // An engine type that is not registered fails the load, while one registered without a loader
    // counts as loaded.
    const TemplateRegistry::ComponentType* type = TemplateRegistry::FindComponent(engineType);
    return type != nullptr && (!type->load || type->load(component, settings, context));
}

void CloneAs(const char* engineType, const Engine::Component& source, Engine::Component& copy,
             Engine::CloneContext& context) {
    // There is no result to report here: with an unknown type or one without a clone function
    // nothing is copied, and the caller goes on with its own fields.
    const TemplateRegistry::ComponentType* type = TemplateRegistry::FindComponent(engineType);
    if (type != nullptr && type->clone) {
        type->clone(source, copy, context);
    }
}

// For components without settings: the loader accepts whatever JSON it gets and the cloner copies
// nothing, so a copy keeps the state it was created with.
template <class T>
void RegisterPlain(const char* name) {
    TemplateRegistry::RegisterComponent<T>(
        name, [](T&, const Json&, Engine::TemplateContext&) { return true; },
        [](const T&, T&, Engine::CloneContext&) {});
}

// Reads the part that all scale buttons share. The references are requested before the fields are
// read, so those requests have been made even when a field fails the load afterwards.
bool LoadScaleButton(ScaleButton& button, const Json& s, Engine::TemplateContext& context) {
    // The resolve callbacks capture this reference and test it, so that one which runs after the
    // button is gone does nothing.
    Engine::Ref<ScaleButton> ref(&button);
    // A missing key gives a null Json, so the request is made either way. The settings must be a
    // JSON object, as value() works on no other kind.
    context.ResolveComponent<Engine::Transform>(s.value("scaleTarget", Json()), [ref](Engine::Transform* t) {
        if (ref) {
            ref->tran_scale = t;
        }
    });
    if (s.contains("followList")) {
        if (!s["followList"].is_array()) {
            return false;
        }
        // Followers are added by their own callbacks, so their order in the list is the order in
        // which the paths are resolved.
        for (const Json& path : s["followList"]) {
            context.ResolveComponent<ScaleButton>(path, [ref](ScaleButton* follower) {
                if (ref) {
                    ref->FollowList().emplace_back(follower);
                }
            });
        }
    }
    // These setters capture the button by plain reference, unlike the callbacks above, so they
    // rely on being called before this function returns.
    return LoadAs("Button", button, s, context) &&
           Field<float>(s, "clickTweenDownTime", [&](float v) { button.m_clickTweenDownTime = v; }) &&
           Field<float>(s, "clickTweenUpTime", [&](float v) { button.m_clickTweenUpTime = v; }) &&
           Field<float>(s, "clickScale", [&](float v) { button.m_clickScale = v; }) &&
           Field<std::string>(s, "soundName", [&](std::string v) { button.m_soundName = std::move(v); }) &&
           Field<float>(s, "delayDoAction", [&](float v) { button.m_delayDoAction = v; });
}

// Copies what LoadScaleButton reads, the engine's Button part first. The scale target and the
// followers go through context.Map, because a plain assignment would leave the copy scaling the
// source's own target and driving the source's followers.
void CloneScaleButton(const ScaleButton& source, ScaleButton& copy, Engine::CloneContext& context) {
    CloneAs("Button", source, copy, context);
    copy.m_clickTweenDownTime = source.m_clickTweenDownTime;
    copy.m_clickTweenUpTime = source.m_clickTweenUpTime;
    copy.m_clickScale = source.m_clickScale;
    copy.tran_scale = context.Map(source.tran_scale.Get());
    copy.m_soundName = source.m_soundName;
    copy.m_delayDoAction = source.m_delayDoAction;
    // Appends in the source's order without clearing first, so the copy is expected to start with
    // an empty list.
    for (const Engine::Ref<ScaleButton>& follower : source.FollowList()) {
        copy.FollowList().emplace_back(context.Map(follower.Get()));
    }
}

// T has to derive from ScaleButton, since both lambdas pass it on as one. A field that T adds
// would be neither read nor cloned here, which is why LongPressScaleButton has a registration of
// its own.
template <class T>
void RegisterScaleButton(const char* name) {
    TemplateRegistry::RegisterComponent<T>(
        name,
        [](T& button, const Json& s, Engine::TemplateContext& context) {
            return LoadScaleButton(button, s, context);
        },
        [](const T& source, T& copy, Engine::CloneContext& context) {
            CloneScaleButton(source, copy, context);
        });
}

// The words accepted for textStyle. The list's backing array lives as long as the list itself, so
// loaders that run long after start-up can still read it.
const std::initializer_list<std::pair<const char*, UITextTools::TextStyle>> kStyles{
    {"none", UITextTools::TextStyle::None}, {"b", UITextTools::TextStyle::b},
    {"i", UITextTools::TextStyle::i},       {"u", UITextTools::TextStyle::u},
    {"s", UITextTools::TextStyle::s},       {"sub", UITextTools::TextStyle::sub},
    {"sup", UITextTools::TextStyle::sup}};

// Keeps "no list" apart from "an empty list": without the key out stays as it is, while [] sets it
// to an empty vector.
bool LoadStrings(const Json& s, const char* key, std::optional<std::vector<std::string>>& out) {
    if (!s.contains(key)) {
        return true;
    }
    if (!s[key].is_array()) {
        return Engine::TemplateFields::Refuse(key);
    }
    // Collected in a local first, so that a refused list leaves out untouched: ["a", 3] fails at
    // the 3 and the "a" is dropped with it.
    std::vector<std::string> values;
    for (const Json& value : s[key]) {
        if (!value.is_string()) {
            return Engine::TemplateFields::Refuse(key);
        }
        values.push_back(value.get<std::string>());
    }
    out = std::move(values);
    return true;
}

}  // namespace

// The groups only add entries and look none up, so none of them relies on another having run.
void ControlTemplateTypes::Register() {
    RegisterButtons();
    RegisterTexts();
    RegisterLayout();
}

void ControlTemplateTypes::RegisterButtons() {
    RegisterScaleButton<ScaleButton>("ScaleButton");
    RegisterScaleButton<AudioScaleButton>("AudioScaleButton");
    RegisterScaleButton<ScaleAudioButton>("ScaleAudioButton");
    TemplateRegistry::RegisterComponent<LongPressScaleButton>(
        "LongPressScaleButton",
        [](LongPressScaleButton& button, const Json& s, Engine::TemplateContext& context) {
            // The shared part comes first; if it fails, enableLongPress and interval are not read
            // and keep their values.
            return LoadScaleButton(button, s, context) &&
                   Field<bool>(s, "enableLongPress", [&](bool v) { button.enable_longPress = v; }) &&
                   Field<float>(s, "interval", [&](float v) { button.interval = v; });
        },
        [](const LongPressScaleButton& source, LongPressScaleButton& copy, Engine::CloneContext& context) {
            CloneScaleButton(source, copy, context);
            copy.enable_longPress = source.enable_longPress;
            copy.interval = source.interval;
        });
    TemplateRegistry::RegisterComponent<SoundButton>(
        "SoundButton",
        [](SoundButton& button, const Json& s, Engine::TemplateContext& context) {
            // Only the Button part is shared here. The sound name and delay are SoundButton's own
            // fields, apart from the m_soundName and m_delayDoAction that LoadScaleButton fills.
            return LoadAs("Button", button, s, context) &&
                   Field<std::string>(s, "soundName",
                                      [&](std::string v) { button.soundName = std::move(v); }) &&
                   Field<float>(s, "delayDoAction", [&](float v) { button.delayDoAction = v; });
        },
        [](const SoundButton& source, SoundButton& copy, Engine::CloneContext& context) {
            CloneAs("Button", source, copy, context);
            copy.soundName = source.soundName;
            copy.delayDoAction = source.delayDoAction;
        });
    TemplateRegistry::RegisterComponent<ClickSoundExtra>(
        "ClickSoundExtra",
        [](ClickSoundExtra& extra, const Json& s, Engine::TemplateContext&) {
            // Without the key the component keeps its built-in name, UI_Click_Button.
            return Field<std::string>(s, "soundName",
                                      [&](std::string v) { extra.SetSoundName(std::move(v)); });
        },
        [](const ClickSoundExtra& source, ClickSoundExtra& copy, Engine::CloneContext&) {
            copy.SetSoundName(source.GetSoundName());
        });
    TemplateRegistry::RegisterComponent<SliceSlider>(
        "SliceSlider",
        [](SliceSlider& slider, const Json& s, Engine::TemplateContext& context) {
            // The minimum goes in before the Slider settings, the reverse of the order used for
            // the buttons, so it is already in place while the engine part is loaded. The cloner
            // keeps the same order.
            return Field<float>(s, "minSliderValue", [&](float v) { slider.m_minSliderValue = v; }) &&
                   LoadAs("Slider", slider, s, context);
        },
        [](const SliceSlider& source, SliceSlider& copy, Engine::CloneContext& context) {
            copy.m_minSliderValue = source.m_minSliderValue;
            CloneAs("Slider", source, copy, context);
        });
    RegisterPlain<BaseButtonItem>("BaseButtonItem");
    RegisterPlain<ScrollRectListener>("ScrollRectListener");
}

void ControlTemplateTypes::RegisterTexts() {
    TemplateRegistry::RegisterComponent<MyText>(
        "MyText",
        [](MyText& text, const Json& s, Engine::TemplateContext& context) {
            return LoadAs("Text", text, s, context);
        },
        [](const MyText& source, MyText& copy, Engine::CloneContext& context) {
            CloneAs("Text", source, copy, context);
        });
    TemplateRegistry::RegisterComponent<MyUnderLine>(
        "MyUnderLine",
        [](MyUnderLine& line, const Json& s, Engine::TemplateContext& context) {
            // The result is true whatever becomes of the path: the text arrives through the
            // callback, so this loader cannot report a reference that was not found.
            Engine::Ref<MyUnderLine> ref(&line);
            context.ResolveComponent<MyText>(s.value("text", Json()), [ref](MyText* text) {
                if (ref) {
                    ref->SetMyText(text);
                }
            });
            return true;
        },
        [](const MyUnderLine& source, MyUnderLine& copy, Engine::CloneContext& context) {
            // Mapped rather than copied, or the new line would belong to the source's text.
            copy.SetMyText(context.Map(source.GetMyText()));
        });
    TemplateRegistry::RegisterComponent<TextWidthCtrl>(
        "TextWidthCtrl",
        [](TextWidthCtrl& ctrl, const Json& s, Engine::TemplateContext&) {
            // The keys and the fields are spelled differently: maxWidth fills maxWidht, and
            // useRectWidthAsMax fills UseRectWidhtAsMax. Templates depend on the key spelling, the
            // cloner on the field spelling.
            return Field<float>(s, "maxWidth", [&](float v) { ctrl.maxWidht = v; }) &&
                   Field<float>(s, "minWidth", [&](float v) { ctrl.minWidht = v; }) &&
                   Field<bool>(s, "useRectWidthAsMax", [&](bool v) { ctrl.UseRectWidhtAsMax = v; });
        },
        [](const TextWidthCtrl& source, TextWidthCtrl& copy, Engine::CloneContext&) {
            copy.maxWidht = source.maxWidht;
            copy.minWidht = source.minWidht;
            copy.UseRectWidhtAsMax = source.UseRectWidhtAsMax;
        });
    RegisterPlain<Text_AutoMiddle>("Text_AutoMiddle");
    TemplateRegistry::RegisterComponent<LocalizationAgent>(
        "LocalizationAgent",
        [](LocalizationAgent& agent, const Json& s, Engine::TemplateContext&) {
            // Read in this order, so a refused textStyle stops the load before prefix, suffix,
            // param and replaceSpace are looked at.
            return Field<std::string>(s, "textKey", [&](std::string v) { agent.textKey = std::move(v); }) &&
                   Field<bool>(s, "useTextContentForKey", [&](bool v) { agent.useTextContentForKey = v; }) &&
                   Field<bool>(s, "doOnAwake", [&](bool v) { agent.doOnAwake = v; }) &&
                   Enum<UITextTools::TextStyle>(s, "textStyle", kStyles,
                                                [&](UITextTools::TextStyle v) { agent.textStyle = v; }) &&
                   Field<std::string>(s, "prefix", [&](std::string v) { agent.prefix = std::move(v); }) &&
                   Field<std::string>(s, "suffix", [&](std::string v) { agent.suffix = std::move(v); }) &&
                   LoadStrings(s, "param", agent.param) &&
                   Field<bool>(s, "replaceSpace", [&](bool v) { agent.m_replaceSpace = v; });
        },
        [](const LocalizationAgent& source, LocalizationAgent& copy, Engine::CloneContext&) {
            copy.textKey = source.textKey;
            copy.useTextContentForKey = source.useTextContentForKey;
            copy.doOnAwake = source.doOnAwake;
            copy.textStyle = source.textStyle;
            copy.prefix = source.prefix;
            copy.suffix = source.suffix;
            // Copying the optional also carries over its unset state, so an agent without
            // parameters does not gain an empty list.
            copy.param = source.param;
            copy.m_replaceSpace = source.m_replaceSpace;
        });
    TemplateRegistry::RegisterComponent<LinkImageText>(
        "LinkImageText",
        [](LinkImageText& text, const Json& s, Engine::TemplateContext& context) {
            // SethasUnderLine takes the switch, colour and offset together, so the three keys are
            // gathered in locals that start with the defaults. With underline true and
            // underlineOffsetY -3, the call below gets true, the default blue and -3.
            bool underline = false;
            Engine::Color color{0.2235f, 0.4078f, 1.0f, 1.0f};
            float offset = -1.0f;
            bool ok =
                LoadAs("Text", text, s, context) &&
                Field<std::string>(s, "linkColor", [&](std::string v) { text.SetHerfColor(std::move(v)); }) &&
                Field<bool>(s, "underline", [&](bool v) { underline = v; }) &&
                Field<Engine::Color>(s, "underlineColor", [&](Engine::Color v) { color = v; }) &&
                Field<float>(s, "underlineOffsetY", [&](float v) { offset = v; }) &&
                Field<float>(s, "imageOffsetY", [&](float v) { text.ImgOffset_Y = v; }) &&
                Field<bool>(s, "special", [&](bool v) {
                    v ? text.SetSpecilText(text.GetText()) : text.SetNormalText(text.GetText());
                });
            // Runs whatever the result is, so a template without underline keys still sets the
            // underline explicitly: off, with the default colour and an offset of -1.
            text.SethasUnderLine(underline, color, offset);
            return ok;
        },
        [](const LinkImageText& source, LinkImageText& copy, Engine::CloneContext& context) {
            CloneAs("Text", source, copy, context);
            copy.SetHerfColor(source.herfColor());
            copy.ImgOffset_Y = source.ImgOffset_Y;
            // CloneAs works on the Text part only, so the text is set once more through the setter
            // for the source's mode, which makes the copy special or normal like the source.
            source.IsSpecialText() ? copy.SetSpecilText(source.GetText())
                                   : copy.SetNormalText(source.GetText());
        });
}

void ControlTemplateTypes::RegisterLayout() {
    TemplateRegistry::RegisterComponent<UIFullSizeWithAnchor>(
        "UIFullSizeWithAnchor",
        [](UIFullSizeWithAnchor& resizer, const Json& s, Engine::TemplateContext&) {
            using Base = UIFullSizeWithAnchor::ResizeBase;
            // The size and the direction are independent keys: with only "resizeBase":
            // "horizontal", sizeBase keeps the component's own default and resizeBase becomes
            // Base::Horizontal.
            return Field<Engine::Vector2>(s, "sizeBase", [&](Engine::Vector2 v) { resizer.sizeBase = v; }) &&
                   Enum<Base>(s, "resizeBase",
                              {{"vertical", Base::Vertical}, {"horizontal", Base::Horizontal}},
                              [&](Base v) { resizer.resizeBase = v; });
        },
        [](const UIFullSizeWithAnchor& source, UIFullSizeWithAnchor& copy, Engine::CloneContext&) {
            copy.sizeBase = source.sizeBase;
            copy.resizeBase = source.resizeBase;
        });
    TemplateRegistry::RegisterComponent<AutoAdjust>(
        "AutoAdjust",
        [](AutoAdjust& adjust, const Json& s, Engine::TemplateContext& context) {
            using Type = AutoAdjust::AutoAdjustType;
            // The layout group is requested before type is read, and its callback tests the
            // reference just as the scale buttons' callbacks do. The result covers type alone.
            Engine::Ref<AutoAdjust> ref(&adjust);
            context.ResolveComponent<Engine::HorizontalLayoutGroup>(
                s.value("horizontalLayout", Json()), [ref](Engine::HorizontalLayoutGroup* group) {
                    if (ref) {
                        ref->horizontalLayout = group;
                    }
                });
            return Enum<Type>(
                s, "type",
                {{"none", Type::none}, {"horizontalLayoutGroupSpace", Type::HorizontalLayoutGroup_Space}},
                [&](Type v) { adjust.curType = v; });
        },
        [](const AutoAdjust& source, AutoAdjust& copy, Engine::CloneContext& context) {
            copy.curType = source.curType;
            // Through the context as well, so that the copy does not go on adjusting the source's
            // layout group.
            copy.horizontalLayout = context.Map(source.horizontalLayout.Get());
        });
}

}  // namespace KavoFramWork
