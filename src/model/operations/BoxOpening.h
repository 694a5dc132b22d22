#pragma once

#include "config/ConfigEnums.h"
#include "model/record/GoodsInfo.h"
#include "model/record/RecordTypes.h"

namespace keld {
struct Static_ShopBox_t;
}

namespace keld::ApiHelper {

/// The contents of one or several shop boxes that are opened together. Paying for them is the box operations' part.
class BoxOpening {
public:
    /// A silver equipment box gives one of its lines, but all of them when bought in bulk.
    enum class Lines { DrawOne, All };

    BoxOpening(const Static_ShopBox_t& box, int count, Lines lines);

    /// Whether the tables hold everything that this opening may have to grant.
    bool IsPossible() const;
    /// The place under which payment and contents are reported.
    PropPosType Position() const;
    /// Grants the contents and returns them merged.
    GoodsList Open();
    /// Settles the guarantee counters, counts the task and tells the shop. `contents` is what Open returned.
    void Finish(const GoodsList& contents) const;

private:
    bool HoldsSkills() const;
    /// All skill boxes are one pass with multiplied counts; every other box is a pass of its own.
    int Passes() const { return HoldsSkills() ? 1 : mCount; }
    GoodsList OpenPass();
    GoodsList OpenGoldEquipBox();

    const Static_ShopBox_t& mBox;
    ShopBoxKindType mKind;
    int mCount;
    Lines mLines;
    bool mGaveSuitPiece = false;
};

/// Grants a piece at S quality. The entry returned, if any, is a display copy without a uid.
GoodsList GrantSPiece(const std::string& equipID);

}  // namespace keld::ApiHelper
