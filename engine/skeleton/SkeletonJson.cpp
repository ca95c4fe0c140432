/*
 * Turns a parsed JSON document into skeleton data, replacing bone and slot names in slots and
 * animations with indices. The order matters: slots look up bones, and animations look up both, so
 * bones are read first and animations last. Reading appends to the data it is given and throws at
 * the first bad value, leaving what was read before in place, so the caller must discard the data
 * on failure.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <stdexcept>

namespace Engine {

namespace {

// A missing time reads as 0 and a missing axis as the fallback. With names "x" and "y" and
// fallback 1, a key holding time 0.5 and x 2 becomes (0.5, 2, 1). A null y name marks a timeline
// with one value per key and leaves y at 0.
std::vector<SkeletonAnimation::FloatKey> ReadFloatKeys(const nlohmann::ordered_json& keys, const char* x,
                                                       const char* y, float fallback) {
    std::vector<SkeletonAnimation::FloatKey> result;
    for (const nlohmann::ordered_json& key : keys) {
        result.push_back(
            {key.value("time", 0.0f), key.value(x, fallback), y != nullptr ? key.value(y, fallback) : 0.0f});
    }
    return result;
}

}  // namespace

// Each pair of hex digits becomes a channel from 0 to 1, and six digits mean opaque: "ff8000"
// gives 1, about 0.502, 0 and alpha 1. The length check comes first so that every pair read below
// lies inside the text.
Color SkeletonJson::ParseColor(const std::string& text) {
    if (text.size() != 6 && text.size() != 8) {
        throw std::runtime_error("bad colour " + text);
    }
    auto channel = [&text](std::size_t at) {
        return static_cast<float>(std::stoul(text.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    return {channel(0), channel(2), channel(4), text.size() == 8 ? channel(6) : 1.0f};
}

void SkeletonJson::Read(const nlohmann::ordered_json& document, SkeletonData& data) {
    // Bones are the one required section: at() throws when they are missing.
    ReadBones(document.at("bones"), data);
    // The document is const, and its operator[] must not be given a missing key, hence the
    // contains() test before each optional section.
    if (document.contains("slots")) {
        ReadSlots(document["slots"], data);
    }
    if (document.contains("skins")) {
        ReadSkins(document["skins"], data);
    }
    if (document.contains("events")) {
        // Only the event names are kept here; the values keyed with an event are read from each
        // animation.
        for (const auto& [name, value] : document["events"].items()) {
            data.m_EventNames.push_back(name);
        }
    }
    if (document.contains("animations")) {
        for (const auto& [name, value] : document["animations"].items()) {
            data.m_Animations.push_back(ReadAnimation(name, value, data));
        }
    }
}

void SkeletonJson::ReadBones(const nlohmann::ordered_json& bones, SkeletonData& data) {
    for (const nlohmann::ordered_json& json : bones) {
        SkeletonData::BoneData bone;
        bone.name = json.at("name").get<std::string>();
        if (json.contains("parent")) {
            // The search sees only bones already appended, so a parent's index is below its
            // child's, and a bone cannot be its own parent. A bone at index 2 whose parent was
            // read first stores 0; one without a parent keeps -1.
            bone.parent = data.FindBone(json["parent"].get<std::string>());
            if (bone.parent < 0) {
                throw std::runtime_error("bone " + bone.name + " comes before its parent");
            }
        }
        bone.x = json.value("x", 0.0f);
        bone.y = json.value("y", 0.0f);
        bone.rotation = json.value("rotation", 0.0f);
        bone.scaleX = json.value("scaleX", 1.0f);
        bone.scaleY = json.value("scaleY", 1.0f);
        data.m_Bones.push_back(bone);
    }
    // An empty list passes the loop without error, so it is refused here.
    if (data.m_Bones.empty()) {
        throw std::runtime_error("no bones");
    }
}

void SkeletonJson::ReadSlots(const nlohmann::ordered_json& slots, SkeletonData& data) {
    for (const nlohmann::ordered_json& json : slots) {
        SkeletonData::SlotData slot;
        slot.name = json.at("name").get<std::string>();
        slot.bone = data.FindBone(json.at("bone").get<std::string>());
        if (slot.bone < 0) {
            throw std::runtime_error("slot " + slot.name + " has no bone");
        }
        // A null attachment counts like an absent one: the slot starts out showing nothing.
        if (json.contains("attachment") && json["attachment"].is_string()) {
            slot.attachment = json["attachment"].get<std::string>();
        }
        if (json.contains("color")) {
            slot.color = ParseColor(json["color"].get<std::string>());
        }
        data.m_Slots.push_back(slot);
    }
}

void SkeletonJson::ReadSkins(const nlohmann::ordered_json& skins, SkeletonData& data) {
    for (const auto& [name, slots] : skins.items()) {
        SkeletonData::Skin skin;
        skin.name = name;
        for (const auto& [slotName, attachments] : slots.items()) {
            for (const auto& [attachment, sprite] : attachments.items()) {
                // Slot and attachment names stay as text keys, with no lookup among the slots. A
                // slot's inner map is made with its first attachment, so a slot listed with none
                // gets no entry.
                skin.attachments[slotName][attachment] = sprite.get<std::string>();
            }
        }
        data.m_Skins.push_back(std::move(skin));
    }
}

SkeletonAnimation SkeletonJson::ReadAnimation(const std::string& name, const nlohmann::ordered_json& json,
                                              const SkeletonData& data) {
    // Zero stands in until the keys are read; the duration is settled at the end.
    SkeletonAnimation animation(name, 0.0f);
    if (json.contains("bones")) {
        for (const auto& [boneName, timelines] : json["bones"].items()) {
            SkeletonAnimation::BoneTimeline timeline;
            timeline.bone = data.FindBone(boneName);
            if (timeline.bone < 0) {
                throw std::runtime_error("animation " + name + " keys an unknown bone " + boneName);
            }
            // A missing timeline reads as an empty array and so gives no keys. Rotation has one
            // value per key, stored in x.
            timeline.rotate = ReadFloatKeys(timelines.value("rotate", nlohmann::ordered_json::array()),
                                            "angle", nullptr, 0.0f);
            timeline.translate =
                ReadFloatKeys(timelines.value("translate", nlohmann::ordered_json::array()), "x", "y", 0.0f);
            // A missing scale axis falls back to 1, not 0, because scale multiplies the setup
            // pose: 0 would flatten the bone along that axis.
            timeline.scale =
                ReadFloatKeys(timelines.value("scale", nlohmann::ordered_json::array()), "x", "y", 1.0f);
            animation.BoneTimelines().push_back(std::move(timeline));
        }
    }
    if (json.contains("slots")) {
        for (const auto& [slotName, timelines] : json["slots"].items()) {
            SkeletonAnimation::SlotTimeline timeline;
            timeline.slot = data.FindSlot(slotName);
            if (timeline.slot < 0) {
                throw std::runtime_error("animation " + name + " keys an unknown slot " + slotName);
            }
            for (const nlohmann::ordered_json& key :
                 timelines.value("color", nlohmann::ordered_json::array())) {
                timeline.colors.push_back(
                    {key.value("time", 0.0f), ParseColor(key.at("color").get<std::string>())});
            }
            for (const nlohmann::ordered_json& key :
                 timelines.value("attachment", nlohmann::ordered_json::array())) {
                // A key with no name, or a null one, is still stored, since it is what hides the
                // slot from its time on.
                SkeletonAnimation::AttachmentKey attachment{key.value("time", 0.0f), std::nullopt};
                if (key.contains("name") && key["name"].is_string()) {
                    attachment.name = key["name"].get<std::string>();
                }
                timeline.attachments.push_back(attachment);
            }
            animation.SlotTimelines().push_back(std::move(timeline));
        }
    }
    // Events go through AddEvent, which keeps them in time order, so the document may list them in
    // another order.
    for (const nlohmann::ordered_json& key : json.value("events", nlohmann::ordered_json::array())) {
        SkeletonEvent event;
        event.name = key.at("name").get<std::string>();
        event.time = key.value("time", 0.0f);
        event.intValue = key.value("int", 0);
        event.floatValue = key.value("float", 0.0f);
        event.stringValue = key.value("string", std::string());
        animation.AddEvent(std::move(event));
    }
    // This must follow the reading of all timelines and events, because the fallback is the last
    // key time among them: a last bone key at 0.8 and an event at 1.2 give 1.2. A duration in the
    // document wins, even if keys lie beyond it.
    animation.SetDuration(json.contains("duration") ? json["duration"].get<float>()
                                                    : animation.GetLastKeyTime());
    return animation;
}

}  // namespace Engine
