#pragma once

#include <cstdint>
#include <string>

namespace keld::GameFunction {

/// A price with the fraction `discount` taken off, rounded up. The discount counts as the decimal it was written as.
int64_t GetDiscountPrice(int64_t price, float discount);
/// What `openCount` boxes cost when bought at once; 0 for a box without row or buy rule.
int64_t GetBulkBoxPrice(const std::string& boxID, int openCount);
/// The prop that buys a car; empty for an unknown car.
std::string GetCarUnlockPropID(const std::string& carID);
/// The store's own price text of a product.
std::string GetShopPrice(const std::string& productID);

}  // namespace keld::GameFunction
