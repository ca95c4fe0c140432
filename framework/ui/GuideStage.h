#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "framework/ui/GuideType.h"

namespace KavoFramWork {

// One step of a tutorial: which element the mask's hole shows (by object name), with which texture
// over the hole, what runs on its successful click and whether that click moves on by itself.
class GuideStage {
public:
    // A step that puts the mask's hole over the named object.
    GuideStage(int index, Engine::Texture* texture, std::string target, GuideType type,
               std::function<void()> action, bool autoNext)
        : needOperateMask(true),
          stageIndex(index),
          targetName(std::move(target)),
          guideType(type),
          maskTexture(texture),
          successAct(std::move(action)),
          autoNextStep(autoNext) {}
    // A step that leaves the mask as it is.
    GuideStage(int index, GuideType type, std::function<void()> action, bool autoNext)
        : needOperateMask(false),
          stageIndex(index),
          guideType(type),
          successAct(std::move(action)),
          autoNextStep(autoNext) {}

    bool needOperateMask;
    int stageIndex;
    std::string targetName;
    GuideType guideType;
    Engine::Ref<Engine::Texture> maskTexture;
    std::function<void()> successAct;
    bool autoNextStep;
};

}  // namespace KavoFramWork
