/*
 * Registers the loaders and cloners of the material effects, the players and the skin agents.
 * Loaders write JSON values into a component, cloners carry them from one component to another,
 * and where a component offers a setter both use it instead of the field. The skin agents share
 * one list reader, LoadSkins, which checks the common part of an entry and leaves the rest to a
 * small function for the entry type. No component here refers to another node, so the clone
 * contexts go unused.
 */
#include "framework/ui/EffectTemplateTypes.h"

#include <nlohmann/json.hpp>

#include "engine/assets/CloneContext.h"
#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/render/Texture2D.h"
#include "framework/ui/BaseEffect.h"
#include "framework/ui/BaseRewardItem.h"
#include "framework/ui/CSkeletonPlayer.h"
#include "framework/ui/ScaleEffectTool.h"
#include "framework/ui/UICornerRadius_Rectangle.h"
#include "framework/ui/UIGray.h"
#include "framework/ui/UIScanLine.h"
#include "framework/ui/UISkinAgent.h"
#include "framework/ui/UISkinAgent_Active.h"

namespace KavoFramWork {

namespace {

using Json = nlohmann::json;
using Engine::TemplateRegistry;
using Engine::TemplateFields::Enum;
using Engine::TemplateFields::Field;
using PelkoParade::SkinInfo;
using PelkoParade::SkinInfo_Active;
using PelkoParade::UISkinType;

// The mask is optional as a whole and flag by flag. On a component with the default mask,
// {"enable": true, "topLeft": false} leaves the other three corners rounded.
bool LoadCornerMask(UICornerRadius_Rectangle& corners, const Json& s) {
    if (!s.contains("cornerMask")) {
        return true;
    }
    const Json& mask = s["cornerMask"];
    // The object test has to come first, since the flags are looked up by key; another kind of
    // value fails the load.
    return mask.is_object() && Field<bool>(mask, "enable", [&](bool v) { corners.SetCornerPosEnable(v); }) &&
           Field<bool>(mask, "bottomLeft", [&](bool v) { corners.SetCornerPosBottomLeft(v); }) &&
           Field<bool>(mask, "topLeft", [&](bool v) { corners.SetCornerPosTopLeft(v); }) &&
           Field<bool>(mask, "topRight", [&](bool v) { corners.SetCornerPosTopRight(v); }) &&
           Field<bool>(mask, "bottomRight", [&](bool v) { corners.SetCornerPosBottomRight(v); });
}

// Each entry of "skins" read by the reader into the list; false for a malformed entry.
template <class Info, class Read>
bool LoadSkins(const Json& s, std::vector<Info>& list, Read read) {
    // Without the key the list stays as it is.
    if (!s.contains("skins")) {
        return true;
    }
    if (!s["skins"].is_array()) {
        return Engine::TemplateFields::Refuse("skins");
    }
    for (const Json& entry : s["skins"]) {
        Info info;
        // Unlike the other keys, skin is required in each entry, and it must be written as an
        // integer: 2 passes, 2.0 is a floating-point number in JSON terms and is refused.
        if (!entry.is_object() || !entry.contains("skin") || !entry["skin"].is_number_integer()) {
            return Engine::TemplateFields::Refuse("skins");
        }
        int skin = entry["skin"].get<int>();
        // Checked before the cast to UISkinType below, which would accept numbers outside 0 to 5
        // without complaint.
        if (skin < 0 || skin > 5) {
            return Engine::TemplateFields::Refuse("skin");
        }
        if (!read(entry, info)) {
            return false;
        }
        info.skinType = static_cast<UISkinType>(skin);
        // Entries are appended one by one, so if the third of three is refused, the first two are
        // already in the list when false is returned.
        list.push_back(info);
    }
    return true;
}

// The colour is optional: an entry with only a skin keeps the tint a new SkinInfo starts with.
bool ReadColorEntry(const Json& entry, SkinInfo& info) {
    return Field<Engine::Color>(entry, "color", [&](Engine::Color v) { info.tintColor = v; });
}

// As with the colour, an entry without active keeps the value of a new SkinInfo_Active.
bool ReadActiveEntry(const Json& entry, SkinInfo_Active& info) {
    return Field<bool>(entry, "active", [&](bool v) { info.active = v; });
}

// Serves agents whose m_SkinInfoList holds SkinInfo_Active entries. The loader appends to that
// list, while the cloner's assignment replaces the copy's whole list.
template <class T>
void RegisterActiveAgent(const char* name) {
    TemplateRegistry::RegisterComponent<T>(
        name,
        [](T& agent, const Json& s, Engine::TemplateContext&) {
            return LoadSkins(s, agent.m_SkinInfoList, ReadActiveEntry);
        },
        [](const T& source, T& copy, Engine::CloneContext&) { copy.m_SkinInfoList = source.m_SkinInfoList; });
}

}  // namespace

void EffectTemplateTypes::Register() {
    RegisterMaterials();
    RegisterPlayers();
    RegisterSkins();
}

void EffectTemplateTypes::RegisterMaterials() {
    TemplateRegistry::RegisterComponent<UICornerRadius_Rectangle>(
        "UICornerRadius_Rectangle",
        [](UICornerRadius_Rectangle& corners, const Json& s, Engine::TemplateContext&) {
            return Field<float>(s, "cornerRadius", [&](float v) { corners.SetCornerRadius(v); }) &&
                   Field<float>(s, "smooth", [&](float v) { corners.SetSmooth(v); }) &&
                   LoadCornerMask(corners, s);
        },
        [](const UICornerRadius_Rectangle& source, UICornerRadius_Rectangle& copy, Engine::CloneContext&) {
            copy.SetCornerRadius(source.cornerRadius());
            copy.SetSmooth(source.smooth());
            // The component has one setter per flag, so the mask is carried over flag by flag; a
            // flag added to CornerPosInfo needs a line here and in LoadCornerMask.
            const CornerPosInfo& mask = source.cornerPos();
            copy.SetCornerPosEnable(mask.enable);
            copy.SetCornerPosBottomLeft(mask.bottomLeft);
            copy.SetCornerPosTopLeft(mask.topLeft);
            copy.SetCornerPosTopRight(mask.topRight);
            copy.SetCornerPosBottomRight(mask.bottomRight);
            // Has no template key, so a copy can get it only from its source.
            copy.SetTexSampleST(source.GetTexSampleST());
        });
    TemplateRegistry::RegisterComponent<UIGray>(
        "UIGray",
        [](UIGray& gray, const Json& s, Engine::TemplateContext&) {
            return Field<bool>(s, "useGray", [&](bool v) { gray.SetUseGray(v); });
        },
        [](const UIGray& source, UIGray& copy, Engine::CloneContext&) { copy.SetUseGray(source.useGray()); });
    TemplateRegistry::RegisterComponent<UIScanLine>(
        "UIScanLine",
        [](UIScanLine& scan, const Json& s, Engine::TemplateContext& context) {
            // The texture is optional, but once named it has to load: a failure ends the load
            // before the colour or a number is read.
            if (s.contains("lightTexture")) {
                scan.scanlineLightTex = context.LoadAsset<Engine::Texture2D>(s["lightTexture"]);
                if (!scan.scanlineLightTex) {
                    return false;
                }
            }
            return Field<Engine::Color>(s, "color", [&](Engine::Color v) { scan.color = v; }) &&
                   Field<float>(s, "scale", [&](float v) { scan.scale = v; }) &&
                   Field<float>(s, "ratio", [&](float v) { scan.ratio = v; }) &&
                   Field<Engine::Vector2>(s, "dir", [&](Engine::Vector2 v) { scan.dir = v; }) &&
                   Field<float>(s, "startAmount", [&](float v) { scan.startAmount = v; }) &&
                   Field<float>(s, "endAmount", [&](float v) { scan.endAmount = v; });
        },
        [](const UIScanLine& source, UIScanLine& copy, Engine::CloneContext&) {
            copy.scanlineLightTex = source.scanlineLightTex;
            copy.color = source.color;
            copy.scale = source.scale;
            copy.ratio = source.ratio;
            copy.dir = source.dir;
            copy.startAmount = source.startAmount;
            copy.endAmount = source.endAmount;
            // The current amount is not a template setting either; the copy takes it over after
            // the start and end amounts, and so shows the same point of the scan as its source.
            copy.SetAmount(source.Amount());
        });
}

void EffectTemplateTypes::RegisterPlayers() {
    TemplateRegistry::RegisterComponent<BaseEffect>(
        "BaseEffect",
        [](BaseEffect& effect, const Json& s, Engine::TemplateContext&) {
            // The life time goes through SetLifeTimeMax, while the two switches are plain fields.
            return Field<bool>(s, "checkDisable", [&](bool v) { effect.checkDisable = v; }) &&
                   Field<bool>(s, "billboard", [&](bool v) { effect.m_IsBillboard = v; }) &&
                   Field<float>(s, "lifeTime", [&](float v) { effect.SetLifeTimeMax(v); });
        },
        [](const BaseEffect& source, BaseEffect& copy, Engine::CloneContext&) {
            copy.checkDisable = source.checkDisable;
            copy.m_IsBillboard = source.m_IsBillboard;
        });
    // Nothing to read or copy; it is registered so that templates can name it.
    TemplateRegistry::RegisterComponent<ScaleEffectTool>(
        "ScaleEffectTool", [](ScaleEffectTool&, const Json&, Engine::TemplateContext&) { return true; },
        [](const ScaleEffectTool&, ScaleEffectTool&, Engine::CloneContext&) {});
    TemplateRegistry::RegisterComponent<BaseRewardItem>(
        "BaseRewardItem",
        [](BaseRewardItem& item, const Json& s, Engine::TemplateContext&) {
            using Type = KestinGame::RewardItemType;
            // Templates hold these words, not the enumerators, so an enumerator can be renamed
            // freely while a changed word breaks the templates that use it: "gems" gives
            // NormalGems.
            return Enum<Type>(s, "itemType",
                              {{"removeAds", Type::RemvoeAds},
                               {"unlockAllPuzzles", Type::UnlockAllPuzzles},
                               {"gems", Type::NormalGems},
                               {"hints", Type::NormalHints}},
                              [&](Type v) { item.itemType = v; });
        },
        [](const BaseRewardItem& source, BaseRewardItem& copy, Engine::CloneContext&) {
            copy.itemType = source.itemType;
        });
    TemplateRegistry::RegisterComponent<CSkeletonPlayer>(
        "CSkeletonPlayer",
        [](CSkeletonPlayer& player, const Json& s, Engine::TemplateContext&) {
            return Field<bool>(s, "loop", [&](bool v) { player.Loop = v; });
        },
        [](const CSkeletonPlayer& source, CSkeletonPlayer& copy, Engine::CloneContext&) {
            // Only the setting is copied. The names, current animation, listeners and skeleton
            // references belong to the source's own set-up, and the copy has to go through its own
            // InitIfNeed.
            copy.Loop = source.Loop;
        });
}

void EffectTemplateTypes::RegisterSkins() {
    TemplateRegistry::RegisterComponent<PelkoParade::UISkinAgent>(
        "UISkinAgent",
        [](PelkoParade::UISkinAgent& agent, const Json& s, Engine::TemplateContext&) {
            // LoadSkins takes its entry type from the list passed in, so the reader has to match
            // it: SkinInfo with ReadColorEntry here, SkinInfo_Active with ReadActiveEntry for the
            // agents below.
            return LoadSkins(s, agent.m_SkinInfoList, ReadColorEntry);
        },
        [](const PelkoParade::UISkinAgent& source, PelkoParade::UISkinAgent& copy, Engine::CloneContext&) {
            copy.m_SkinInfoList = source.m_SkinInfoList;
        });
    RegisterActiveAgent<PelkoParade::UISkinAgent_Active>("UISkinAgent_Active");
    RegisterActiveAgent<PelkoParade::UISkinAgent_Active_Pro>("UISkinAgent_Active_Pro");
}

}  // namespace KavoFramWork
