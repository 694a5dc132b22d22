/*
 * Grants the contents of shop boxes and keeps the guarantee counters of the gold equipment box.
 * The caller asks IsPossible before taking payment, calls Open once, and passes its result to
 * Finish. Open runs one or more passes; a gold pass updates the counters and may replace the
 * ordinary draw by a guaranteed S piece. mGaveSuitPiece carries that fact from Open to Finish and
 * is never reset, so an object serves a single opening.
 */
#include "model/operations/BoxOpening.h"

#include <algorithm>

#include "app/core/ConstantRoutes.h"
#include "app/util/RandomHelper.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"
#include "model/rules/equip/EquipLookups.h"
#include "model/rules/progress/TaskEvents.h"
#include "model/rules/rewards/Draws.h"
#include "model/runtime/RunningManager.h"

namespace keld::ApiHelper {

namespace {

/// Tells the draws, for as long as it lives, which box they are drawing for.
class BoxInHand {
public:
    BoxInHand(ShopBoxKindType kind, int count) { Set(kind, count); }
    // Resets to None and 0 instead of restoring earlier values, so two of these must not be
    // nested.
    ~BoxInHand() { Set(ShopBoxKindType::None, 0); }
    // A copy's destructor would reset the shared values while the original is still in use.
    BoxInHand(const BoxInHand&) = delete;
    BoxInHand& operator=(const BoxInHand&) = delete;

private:
    static void Set(ShopBoxKindType kind, int count) {
        RunningManager::Instance()->mOpenBoxKindType = kind;
        RunningManager::Instance()->mOpenBoxCount = count;
    }
};

RewardColumns LinesOf(const Static_ShopBox_t& box) { return {box.RewardTypes, box.RewardIDs, box.RewardCounts}; }

int BoxesPerSuitPiece() { return StaticDataInterface::Configs().GetIntDataById("SEquipMinAppearCount"); }

bool IsSPiece(const GoodsInfo& goods) {
    // Goods that are not equipment have no piece, and a quality may have no rank; both count as
    // not S.
    const EquipRef& piece = goods.parameters.equipInfo;
    const auto rank = piece ? GameFunction::GetEquipRank(piece->quality) : std::nullopt;
    return rank && rank->tier >= GameFunction::kSEquipTier;
}

}  // namespace

GoodsList GrantSPiece(const std::string& equipID) {
    GoodsList granted;
    // The callback fills a local by reference, so this relies on GetEquip answering before it
    // returns. A failed grant leaves the list empty, which callers take as "nothing given".
    GetEquip(equipID, kSEquipQuality, [&](int code, const EquipRef&) {
        if (code == ResultCode::kDone) granted.push_back(GoodsInfo::OfShownEquip(equipID, kSEquipQuality));
    });
    return granted;
}

// Only a reference to the row is kept, so the row must outlive the opening.
BoxOpening::BoxOpening(const Static_ShopBox_t& box, int count, Lines lines)
    : mBox(box), mKind(static_cast<ShopBoxKindType>(box.BoxKind)), mCount(count), mLines(lines) {}

bool BoxOpening::IsPossible() const {
    if (!LinesOf(mBox).IsWorthPayingFor()) return false;
    if (mKind == ShopBoxKindType::Box3) {
        const int counted = StaticDataInterface::Configs().GetIntDataById("SEquipPoolOpen") == 1 ? mCount : 0;
        // Asks whether the suit guarantee could fall due within this opening. With a limit of 50
        // and a counter of 45, ten boxes reach 55 and need a suit on offer, while four reach 49
        // and do not. With the pool closed, the new boxes add nothing.
        return GameFunction::IsSuitOnOffer() ||
               UserModel::Instance().mSEquipOpenBoxTimes + counted < BoxesPerSuitPiece();
    }
    // Weights matter only where one line is drawn, and then each line needs its own.
    return HoldsSkills() || mLines == Lines::All || mBox.RewardTypeWeights.size() == mBox.RewardTypes.size();
}

PropPosType BoxOpening::Position() const {
    switch (mKind) {
        case ShopBoxKindType::Box1: return PropPosType::chest_brick_gold;
        case ShopBoxKindType::Box2: return PropPosType::chest_brick_sliver;
        case ShopBoxKindType::Box3: return PropPosType::chest_equip_gold;
        case ShopBoxKindType::Box4: return PropPosType::chest_equip_sliver;
        default: return PropPosType::none;
    }
}

GoodsList BoxOpening::Open() {
    const BoxInHand inHand(mKind, mCount);
    GoodsList contents;
    for (int pass = 0; pass < Passes(); ++pass) Append(contents, OpenPass());
    return GetCaluteGoodInfos(contents);
}

void BoxOpening::Finish(const GoodsList& contents) const {
    // Looks at the contents because an S piece may also come out of an ordinary draw, which
    // OpenGoldEquipBox does not inspect.
    if (mKind == ShopBoxKindType::Box3 && std::ranges::any_of(contents, IsSPiece))
        UserModel::Instance().ClearEquipShopBox();
    // Cleared once more because passes after the guaranteed piece may have raised the counter
    // again.
    if (mGaveSuitPiece) UserModel::Instance().ClearSEquipShopBox();
    if (HoldsSkills()) {
        GameFunction::ExecTaskEvent(TaskType::ExtractXSkill, Passes());
    } else if (mKind == ShopBoxKindType::Box3 || mKind == ShopBoxKindType::Box4) {
        GameFunction::ExecTaskEvent(TaskType::ExtractXEquip, Passes());
    }
    Emit(Constant::MSG_NOTIFY_OPEN_SHOP_BOX);
}

bool BoxOpening::HoldsSkills() const { return mKind == ShopBoxKindType::Box1 || mKind == ShopBoxKindType::Box2; }

GoodsList BoxOpening::OpenPass() {
    if (mKind == ShopBoxKindType::Box3) return OpenGoldEquipBox();
    GoodsList lines = LinesOf(mBox).AsWritten();
    if (HoldsSkills()) {
        // Ten boxes with a line of 2 give 20 in a single pass.
        for (GoodsInfo& line : lines) line.count *= mCount;
    } else if (mLines == Lines::DrawOne) {
        lines = {RandomHelper::RandomItemByWeights(lines, mBox.RewardTypeWeights)};
    }
    return Grant(lines, Position());
}

GoodsList BoxOpening::OpenGoldEquipBox() {
    UserModel& user = UserModel::Instance();
    // Comes before the tests, so the box being opened counts towards its own guarantee.
    user.OpenEquipShopBox();
    // The suit guarantee goes first when both are due. If its grant fails, the counter stays and
    // the next box tries again.
    if (user.mSEquipOpenBoxTimes >= BoxesPerSuitPiece()) {
        const GoodsList piece = GrantSPiece(GameFunction::DrawSuitEquipID());
        if (!piece.empty()) {
            user.ClearSEquipShopBox();
            mGaveSuitPiece = true;
        }
        return piece;
    }
    if (user.mBuyEquipShopCount >= mBox.Minimum) {
        const GoodsList piece = GrantSPiece(StaticDataInterface::Equip().GetRandomEquipID());
        if (!piece.empty()) user.ClearEquipShopBox();
        return piece;
    }
    return Grant(LinesOf(mBox).Built(), Position());
}

}  // namespace keld::ApiHelper
