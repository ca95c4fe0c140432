#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/globals/PicClassImage.h"
#include "data/globals/PictureClass.h"
#include "data/manager/ContentRecords.h"
#include "data/picture/IPicData.h"

namespace PelkoParade::QD {

// What the data facade asks of the gallery proxy. Main thread only.
class INetPictureDataProxy {
public:
    virtual ~INetPictureDataProxy() = default;
    // The gallery picture of the name; null for an empty or unknown name.
    virtual std::shared_ptr<const IPicData> GetNetPictureData(const std::string& picName) const = 0;
    // The class's entries; empty when there are none.
    virtual std::vector<std::shared_ptr<const GalleryItemData>> GetNetPictureList(int classId) const = 0;
    virtual std::vector<PictureClass> GetAllPicClass() const = 0;
    // A category by id or by exact name, its image; none when unknown.
    virtual std::optional<PictureClass> GetPicClassById(int classId) const = 0;
    virtual std::optional<PictureClass> GetPicClassByName(const std::string& name) const = 0;
    virtual std::optional<PicClassImage> GetPicClassImageById(int classId) const = 0;
    virtual bool IsClassDataEnd(int classId) const = 0;
    virtual bool IsClassDataLoading(int classId) const = 0;
    virtual bool IsNeedRequestData(int classId) const = 0;
};

}  // namespace PelkoParade::QD
