#pragma once

#include <string>
#include <vector>

#include "data/picture/DateTime.h"
#include "data/picture/PicDataType.h"
#include "data/picture/PicUnlockType.h"
#include "framework/core/events/IPicData.h"

namespace PelkoParade::QD {

// What the screens see of a picture record.
class IPicData {
public:
    virtual ~IPicData() = default;
    // The picture name, the key of the picture everywhere.
    virtual std::string GetPicNameID() const = 0;
    // Whether the picture's data is built into the app.
    virtual bool GetIsLocal() const = 0;
    virtual PicDataType GetPicDataType() const = 0;
    // The class ids the picture belongs to; null when its reply had none.
    virtual const std::vector<int>* GetClassIdList() const = 0;
    virtual PicUnlockType GetPicUnlockType() const = 0;
    // The date from which the picture is offered.
    virtual DateTime GetUnlockDate() const = 0;
};

}  // namespace PelkoParade::QD
