#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/operations/Result.h"
#include "model/record/EquipInfo.h"

// The grants of the GM tools. They are kept and answered as every other operation's grant is, so that what a tool
// grants is on disk before any screen shows it, and a restart finds it.

namespace keld::ApiHelper {

/// Grants `count` of a prop; answers with what was received once it is on disk.
void GmGrantProps(const std::string& propID, int64_t count, const GoodsCallback& callBack = {});
/// Adds a piece of equipment at `quality` and answers as `GetEquip` does, once what it added is on disk.
void GmGrantEquip(const std::string& equipID, const std::string& quality,
                  const std::function<void(int code, EquipRef piece)>& callBack = {});
/// Sets the amount held of a prop, unreported; answers once it is on disk.
void GmSetProps(const std::string& propID, int64_t count, const ResultCallback& callBack = {});

}  // namespace keld::ApiHelper
