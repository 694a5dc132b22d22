#pragma once

#include <string>

#include "model/operations/Result.h"

namespace keld::ApiHelper {

/// Puts an owned car on the field.
void OnWarCar(const std::string& carID, const ResultCallback& callBack = {});
/// Clears a car's "new" mark.
void CancleCarNew(const std::string& carID);
/// Buys a car whose chapter has been passed.
void UnlockCar(const std::string& carID, const ResultCallback& callBack = {});
void UpLvCar(const std::string& carID, const ResultCallback& callBack = {});

}  // namespace keld::ApiHelper
