#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace ScreenTests {

// The screen widths of the phone and the tablet, each with the name its cases and pictures carry.
inline auto PhoneAndTablet() {
    return ::testing::Values(std::pair{1080, "phone"}, std::pair{1536, "tablet"});
}

// Names a case of PhoneAndTablet after its size.
struct SizeName {
    std::string operator()(const ::testing::TestParamInfo<std::pair<int, const char*>>& info) const {
        return info.param.second;
    }
};

}  // namespace ScreenTests
