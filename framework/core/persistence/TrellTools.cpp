#include "framework/core/persistence/TrellTools.h"

#include <atomic>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "framework/core/crypto/MD5Helper.h"

namespace KavoFramWork {

namespace {

std::atomic<std::thread::id> gMainThread{};

std::optional<std::uint64_t> ParseDigits(const std::string& text) {
    if (text.empty() || text.size() > 19) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

std::string WithoutTrailingZeros(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.3f", value);
    std::string text = buffer;
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

}  // namespace

void TrellTools::Init() {
    gMainThread = std::this_thread::get_id();
}

bool TrellTools::IsMainThread() {
    std::thread::id main = gMainThread.load();
    return main != std::thread::id() && main == std::this_thread::get_id();
}

std::string TrellTools::GetBytesReadable(std::int64_t size) {
    std::uint64_t magnitude =
        size < 0 ? 0 - static_cast<std::uint64_t>(size) : static_cast<std::uint64_t>(size);
    std::string sign = size < 0 ? "-" : "";
    if (magnitude < 1024) {
        return sign + std::to_string(magnitude) + " B";
    }
    struct Unit {
        int power;
        const char* name;
    };
    for (const Unit& unit :
         {Unit{60, "EB"}, Unit{50, "PB"}, Unit{40, "TB"}, Unit{30, "GB"}, Unit{20, "MB"}, Unit{10, "KB"}}) {
        if (magnitude >= (std::uint64_t{1} << unit.power)) {
            double value = static_cast<double>(magnitude >> (unit.power - 10)) / 1024.0;
            return sign + WithoutTrailingZeros(value) + " " + unit.name;
        }
    }
    return sign + std::to_string(magnitude) + " B";
}

std::optional<TrellTools::TimePoint> TrellTools::GetUTCDate(const std::string& seconds) {
    std::optional<std::uint64_t> value = ParseDigits(seconds);
    if (!value) {
        return std::nullopt;
    }
    return TimePoint(std::chrono::seconds(static_cast<std::int64_t>(*value)));
}

std::optional<TrellTools::TimePoint> TrellTools::TransformTimestampToDate(const std::string& milliseconds) {
    std::optional<std::uint64_t> value = ParseDigits(milliseconds);
    if (!value) {
        return std::nullopt;
    }
    return TimePoint(std::chrono::milliseconds(static_cast<std::int64_t>(*value)));
}

void TrellTools::parseStorePrice(const std::string& text, std::string& value, std::string& symbol) {
    static const std::regex kPattern("([^0-9]*)([0-9].*)");
    std::smatch match;
    if (std::regex_match(text, match, kPattern)) {
        symbol = match[1].str();
        value = match[2].str();
    }
}

bool TrellTools::IsValidJsonString(const std::string& text) {
    std::string trimmed = Trimmed(text);
    if (trimmed.size() < 2) {
        return false;
    }
    bool object = trimmed.front() == '{' && trimmed.back() == '}';
    bool array = trimmed.front() == '[' && trimmed.back() == ']';
    return (object || array) && nlohmann::json::accept(trimmed);
}

std::optional<std::string> TrellTools::MD5Counter(const Bytes& bytes) {
    return MD5Helper::ComputeMD5FromBytes(bytes);
}

}  // namespace KavoFramWork
