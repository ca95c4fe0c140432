/*
 * Gathers the callback lists by which screens and the flow around them announce taps, requests and
 * view changes without knowing who reacts. Each list is an inline static, so every includer shares
 * the same object and no instance is needed. Raising a request only calls the handlers present at
 * that moment; nothing here stores it for a later subscriber.
 */
#pragma once

#include <memory>

#include "framework/core/events/AdVideoUIStatusChangedArgs.h"
#include "framework/core/events/GameLoadingFinishArgs.h"
#include "framework/core/events/GameLoadingStartArgs.h"
#include "framework/core/events/GameLoadingStartProcessArgs.h"
#include "framework/core/events/GameLoadingViewExitArgs.h"
#include "framework/core/events/PictureItemClickArgs.h"
#include "framework/core/events/RecoverPurchaseItemArgs.h"
#include "framework/core/events/RequestOpenRewardWindowArgs.h"
#include "framework/core/events/RequestPurchaseProductArgs.h"
#include "framework/core/events/SelectPicDeleteChangedArgs.h"
#include "framework/core/events/SettingValueChangedArgs.h"
#include "framework/core/events/ShowDailyRedPointStatusChangedArgs.h"
#include "framework/core/events/SpecialJigsawFinishViewExitArgs.h"
#include "framework/core/events/SpecialJigsawGameViewExitArgs.h"
#include "framework/core/events/UISkinChangedArgs.h"
#include "framework/core/kernel/Action.h"

namespace KestinGame {

// The static event hub of events raised by screens and the flow around them. Main thread only.
struct UIBridge {
    // The record starts as shake switched off, so a raiser must set both the setting and its new
    // state.
    static inline KavoFramWork::Action<std::shared_ptr<SettingValueChangedArgs>> onSettingValueChanged;
    // Both pointers in the record start null; customData in particular has to be tested before
    // use.
    static inline KavoFramWork::Action<std::shared_ptr<PictureItemClickArgs>> onPictureItemClick;
    static inline KavoFramWork::Action<std::shared_ptr<SpecialJigsawGameViewExitArgs>>
        onSpecialJigsawGameViewExit;
    // Shares its record type with the after list below, so only the chosen list decides on which
    // side of the exit a handler runs.
    static inline KavoFramWork::Action<std::shared_ptr<SpecialJigsawFinishViewExitArgs>>
        onBeforeSpecialJigsawFinishViewExit;
    static inline KavoFramWork::Action<std::shared_ptr<SpecialJigsawFinishViewExitArgs>>
        onAfterSpecialJigsawFinishViewExit;
    // An empty select_picName means that no picture is offered any more, so a handler must clear
    // its mark then.
    static inline KavoFramWork::Action<std::shared_ptr<SelectPicDeleteChangedArgs>> onSelectPicDeleteChanged;
    // The record's onPaySuccessHandler may be empty, and calling an empty std::function throws, so
    // test it first. An offerIndex of -1 is the unset value and must not be used as an index.
    static inline KavoFramWork::Action<std::shared_ptr<RequestPurchaseProductArgs>> onRequestPurchaseProduct;
    // An unset rit is 0, which matches none of the RewardItemType values.
    static inline KavoFramWork::Action<std::shared_ptr<RecoverPurchaseItemArgs>> onRecoverPurchaseItem;
    static inline KavoFramWork::Action<std::shared_ptr<RequestOpenRewardWindowArgs>>
        onRequestOpenRewardWindow;
    static inline KavoFramWork::Action<std::shared_ptr<ShowDailyRedPointStatusChangedArgs>>
        onShowDailyRedPointStatusChanged;
    static inline KavoFramWork::Action<std::shared_ptr<GameLoadingViewExitArgs>> onGameLoadingViewExit;
    static inline KavoFramWork::Action<std::shared_ptr<GameLoadingStartArgs>> onGameLoadingStart;
    static inline KavoFramWork::Action<std::shared_ptr<GameLoadingStartProcessArgs>>
        onGameLoadingStartProcess;
    static inline KavoFramWork::Action<std::shared_ptr<GameLoadingFinishArgs>> onGameLoadingFinish;
    // The events without a record pass no arguments, so a handler must get any state it needs
    // elsewhere.
    static inline KavoFramWork::Action<> OnGameViewBeforeShow;
    static inline KavoFramWork::Action<> OnGameViewBeforeHide;
    static inline KavoFramWork::Action<> OnGameViewAfterShow;
    static inline KavoFramWork::Action<> OnBgSelectBeforeShow;
    static inline KavoFramWork::Action<> OnBgSelectBeforeHide;
    static inline KavoFramWork::Action<> OnMultiSelectSwitchChanged;
    static inline KavoFramWork::Action<int> OnUserClickChangeBgBtn;
    static inline KavoFramWork::Action<std::shared_ptr<UISkinChangedArgs>> OnUISkinChanged;
    static inline KavoFramWork::Action<std::shared_ptr<AdVideoUIStatusChangedArgs>> OnAdVideoUIStatusChanged;
    static inline KavoFramWork::Action<> PlayAgreePrivacyPolicy;
    static inline KavoFramWork::Action<> NewGuideSceneReady;
    static inline KavoFramWork::Action<> OnRewardNewWindowClose;
    static inline KavoFramWork::Action<> DoEnterAnimationBefore;
    static inline KavoFramWork::Action<> DoEnterAnimation;
};

}  // namespace KestinGame
