/*
 * Common base of picture records: it stores the name, data type, unlock date and class ids,
 * answers the IPicData getters and converts the stored fields to and from JSON. The constructor is
 * protected, so a derived class chooses the initial data type. Derived classes can override the
 * fixed answers, as BuiltinPicture does for GetIsLocal, or reuse the JSON functions through a cast
 * to this base, as DailyPicture does.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/picture/IPicData.h"
#include "framework/core/persistence/JsonRecordField.h"

namespace PelkoParade::QD {

// A picture record of a content list. Stored as JSON under "picName", "picDataType" (a number),
// "unlockDate" (the invariant date text) and "classIdList" (an array, or null).
class BasePicture : public IPicData {
public:
    std::string GetPicNameID() const override { return m_picName; }
    bool GetIsLocal() const override { return false; }
    PicDataType GetPicDataType() const override { return m_picDataType; }
    const std::vector<int>* GetClassIdList() const override {
        // Points into this record, so the result must not be kept after the record is gone or its
        // list is replaced. An empty list still gives a non-null pointer.
        return m_classIdList ? &*m_classIdList : nullptr;
    }
    // The base keeps no unlock type and writes none to JSON, so a derived class that has one must
    // override this and store it itself.
    PicUnlockType GetPicUnlockType() const override { return PicUnlockType::None; }
    DateTime GetUnlockDate() const override { return m_unlockDate; }

    void SetPicName(std::string name) { m_picName = std::move(name); }
    void SetPicDataType(PicDataType type) { m_picDataType = type; }
    void SetUnlockDate(DateTime date) { m_unlockDate = date; }
    void SetClassIdList(std::optional<std::vector<int>> list) { m_classIdList = std::move(list); }

    // Video for exactly "1", None for anything else.
    static PicUnlockType ParseStringToUnlockType(const std::string& text) {
        return text == "1" ? PicUnlockType::Video : PicUnlockType::None;
    }

    template <class Json>
    friend void to_json(Json& json, const BasePicture& picture) {
        json = Json::object();
        json["picName"] = picture.m_picName;
        json["picDataType"] = static_cast<int>(picture.m_picDataType);
        // DateTime supplies its conversions for nlohmann::json and nlohmann::ordered_json, so
        // these templates work with those two types.
        json["unlockDate"] = picture.m_unlockDate;
        json["classIdList"] = picture.m_classIdList;
    }
    template <class Json>
    friend void from_json(const Json& json, BasePicture& picture) {
        // Checked before a field is touched, so the record is unchanged when this throws on an
        // array, a text or null.
        if (!json.is_object()) {
            throw std::invalid_argument("a picture must be a JSON object");
        }
        KavoFramWork::JsonRecordField::Read(json, "picName", picture.m_picName);
        KavoFramWork::JsonRecordField::Read(json, "picDataType", picture.m_picDataType);
        KavoFramWork::JsonRecordField::Read(json, "unlockDate", picture.m_unlockDate);
        KavoFramWork::JsonRecordField::Read(json, "classIdList", picture.m_classIdList);
    }

protected:
    explicit BasePicture(PicDataType type) : m_picDataType(type) {}

    std::string m_picName;
    PicDataType m_picDataType = PicDataType::Gallery;
    DateTime m_unlockDate;
    std::optional<std::vector<int>> m_classIdList;
};

}  // namespace PelkoParade::QD
