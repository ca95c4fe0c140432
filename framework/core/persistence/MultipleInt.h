#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace KavoFramWork {

// A set of the integers 0..63 kept as a 64-bit mask and as the member list in adding order.
// In JSON it is the field "MultipleIntValue" holding the mask.
class MultipleInt {
public:
    static constexpr int kMinValue = 0;
    static constexpr int kMaxValue = 63;
    static constexpr std::uint64_t kMaxSrcValue = ~std::uint64_t{0};

    // The empty default value: no mask and no list.
    MultipleInt() = default;
    // The members of the mask's set bits, ascending.
    MultipleInt(std::uint64_t mask);  // NOLINT: converts like the number it holds
    // The list as members; an invalid list (out of range or repeated) logs and gives an empty set.
    MultipleInt(std::vector<int> members);  // NOLINT

    // The mask.
    std::uint64_t GetMultipleIntValue() const { return m_SrcData; }
    // Sets the mask only on a default value (as a JSON reader makes it); ignored otherwise.
    void SetMultipleIntValue(std::uint64_t mask);
    // Adds i; false when bit i mod 64 is already set.
    bool AddTarget(int i);
    // Removes i; false when it cannot be or was not in the list.
    bool RemoveTarget(int i);
    // Whether bit i mod 64 is set.
    bool Contains(int i) const;
    // A copy of the members in adding order.
    std::vector<int> GetMultipleArray() const;
    // The members joined by ",", in list order.
    std::string ToString() const;
    // Equal masks (the lists are not compared).
    bool operator==(const MultipleInt& other) const { return m_SrcData == other.m_SrcData; }

private:
    static std::uint64_t Bit(int i) { return std::uint64_t{1} << (static_cast<unsigned>(i) % 64u); }

    std::uint64_t m_SrcData = 0;
    std::optional<std::vector<int>> m_SrcList;  // none on a default value
};

// JSON form: {"MultipleIntValue": mask}.
template <class Json>
void to_json(Json& json, const MultipleInt& value) {
    json = Json::object();
    json["MultipleIntValue"] = value.GetMultipleIntValue();
}

template <class Json>
void from_json(const Json& json, MultipleInt& value) {
    value = MultipleInt();
    if (json.is_object() && json.contains("MultipleIntValue") &&
        json["MultipleIntValue"].is_number_unsigned()) {
        value.SetMultipleIntValue(json["MultipleIntValue"].template get<std::uint64_t>());
    }
}

}  // namespace KavoFramWork
