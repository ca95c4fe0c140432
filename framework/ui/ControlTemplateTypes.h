#pragma once

namespace KavoFramWork {

// The UI framework's controls, texts and effects that templates can hold, with their settings
// (every key optional; node references by path):
//   ScaleButton, AudioScaleButton, ScaleAudioButton, LongPressScaleButton: the Button settings,
//     clickTweenDownTime, clickTweenUpTime, clickScale, scaleTarget, soundName, delayDoAction,
//     followList [paths]; LongPressScaleButton also enableLongPress, interval;
//   SoundButton: the Button settings, soundName, delayDoAction; ClickSoundExtra: soundName;
//   SliceSlider: the Slider settings, minSliderValue;
//   MyText: the Text settings; MyUnderLine: text; TextWidthCtrl: maxWidth, minWidth,
//     useRectWidthAsMax; Text_AutoMiddle, BaseButtonItem, ScrollRectListener: none;
//   UIFullSizeWithAnchor: sizeBase, resizeBase ("vertical", "horizontal"); AutoAdjust: type
//     ("none", "horizontalLayoutGroupSpace"), horizontalLayout;
//   LocalizationAgent: textKey, useTextContentForKey, doOnAwake, textStyle ("none", "b", "i",
//     "u", "s", "sub", "sup"), prefix, suffix, param [texts], replaceSpace;
//   LinkImageText: the Text settings, special, linkColor, underline, underlineColor,
//     underlineOffsetY, imageOffsetY.
class ControlTemplateTypes {
public:
    static void Register();

private:
    static void RegisterButtons();
    static void RegisterTexts();
    static void RegisterLayout();
};

}  // namespace KavoFramWork
