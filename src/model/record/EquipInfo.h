#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace keld {

class Fields;

/// Marks an empty slot, or a piece that is only shown. Real ids are negative too: never test with `< 0`.
inline constexpr int64_t kNoEquipUid = -1;

/// The quality step of S pieces, of stacked materials and of pieces whose stage was reset.
inline constexpr const char* kSEquipQuality = "4";

/// One piece of equipment, or one stack of an equipment material.
struct EquipInfo {
    int64_t equipUid = 0;
    std::string equipID;
    /// A step of the quality ladder (`EquipQualityID`).
    std::string quality;
    std::vector<EquipInfo> forgingCosumeEquipInfoList;
    bool isLock = false;
    bool isNew = false;
    int count = 1;

    void Describe(Fields& fields);
};

/// Pieces are shared: a reward entry or a dialog may still show one that a merge has taken out of the record.
using EquipRef = std::shared_ptr<EquipInfo>;

}  // namespace keld
