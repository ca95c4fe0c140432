#pragma once

#include <string>
#include <vector>

#include "data/picture/DateTime.h"
#include "screens/gallery/GalleryListItemData.h"

namespace PelkoParade::UI {

// One entry of the daily list: the big picture of the newest day, a picture of the grid, or a
// month's header with the month and its picture ids.
class DailyData final : public GalleryListItemData {
public:
    enum class DailyDataType : int { BigPic = 0, DoublePics = 1, Month = 2 };

    DailyData(DailyDataType type, QD::DateTime month, Engine::Vector2 size, std::vector<std::string> picList)
        : GalleryListItemData(nullptr, size, nullptr),
          m_currentType(type),
          m_dt(month),
          m_picList(std::move(picList)) {}
    DailyData(DailyDataType type, PicPtr picture, std::shared_ptr<ForShowEventData> forShow,
              Engine::Vector2 size, ClickHandle handler)
        : GalleryListItemData(std::move(picture), size, std::move(forShow), GalleryMixinType::normalPic,
                              std::move(handler)),
          m_currentType(type) {}

    DailyDataType m_currentType;
    QD::DateTime m_dt;
    std::vector<std::string> m_picList;
};

}  // namespace PelkoParade::UI
