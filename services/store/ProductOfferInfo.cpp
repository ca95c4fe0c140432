/*
 * Builds an offer's display prices: the symbol "$" with 4.5 gives "$4.50", with no space in
 * between.
 */
#include "services/store/ProductOfferInfo.h"

#include <fmt/format.h>

namespace KestinGame::QD {

std::string ProductOfferInfo::GetOrginalShowPrice() const {
    return fmt::format("{}{:.2f}", priceSymbol, orginal_price);
}

std::string ProductOfferInfo::GetOfferShowPrice() const {
    return fmt::format("{}{:.2f}", priceSymbol, offer_price);
}

}  // namespace KestinGame::QD
