/*
 * Joins the symbol and the shortest decimal text that reads back as the same float.
 */
#include "data/manager/IapMap.h"

#include <charconv>

namespace PelkoParade::QD {

std::string IapMap::GetDefaultPrice() const {
    char text[32];
    std::to_chars_result end = std::to_chars(text, text + sizeof(text), c_usPrice);
    return c_symbol + std::string(text, end.ptr);
}

}  // namespace PelkoParade::QD
