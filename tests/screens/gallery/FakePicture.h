/*
 * Stands in for a picture in list tests, returning the three values it was built with and fixed
 * answers for the rest, so it needs no content server.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/picture/IPicData.h"

namespace ScreenTests {

// A gallery picture with a chosen id, unlock type and unlock date.
class FakePicture final : public PelkoParade::QD::IPicData {
public:
    FakePicture(std::string id, PelkoParade::QD::PicUnlockType unlock, PelkoParade::QD::DateTime date)
        : m_Id(std::move(id)), m_Unlock(unlock), m_Date(date) {}

    std::string GetPicNameID() const override { return m_Id; }
    bool GetIsLocal() const override { return false; }
    PelkoParade::QD::PicDataType GetPicDataType() const override {
        return PelkoParade::QD::PicDataType::Gallery;
    }
    // Null means that the picture names no classes; code under test that reads the list has to
    // allow for it.
    const std::vector<int>* GetClassIdList() const override { return nullptr; }
    PelkoParade::QD::PicUnlockType GetPicUnlockType() const override { return m_Unlock; }
    PelkoParade::QD::DateTime GetUnlockDate() const override { return m_Date; }

private:
    std::string m_Id;
    PelkoParade::QD::PicUnlockType m_Unlock;
    PelkoParade::QD::DateTime m_Date;
};

}  // namespace ScreenTests
