/*
 * Decides whether a timed offer may be armed, whether a running one may be shown, and whether it
 * has become pointless. An offer is a push row and a gift row under the same ID, and both must
 * exist. Arming and showing each check trigger, chapter and timing, then the conditions of the
 * offer's kind, most of which they share through KindSuitsPlayer. Everything here reads the tables
 * and the player's record and changes neither.
 */
#include "model/rules/shop/PushEligibility.h"

#include "app/remote/RemoteConfigLoader.h"
#include "app/util/DateTime.h"
#include "app/util/Utils.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/core/Logging.h"
#include "engine/core/Text.h"
#include "model/record/UserModel.h"
#include "model/rules/common/TimeTexts.h"
#include "model/rules/shop/PushGifts.h"
#include "model/rules/shop/Vip.h"
#include "model/runtime/RunningManager.h"

namespace keld::GameFunction {

namespace {

constexpr int kUnlockedByChapter = 1;
constexpr int kUnlimited = -1;
constexpr int kAnyChapter = -1;

/// The two table rows that make an offer.
struct Offer {
    // References into the config tables: an Offer must not outlive the rows it was made from.
    const Static_ShopGiftPush_t& push;
    const Static_ShopGift_t& gift;

    PayShopGiftType Kind() const { return static_cast<PayShopGiftType>(push.GiftType); }
};

const UserModel& User() { return UserModel::Instance(); }

std::optional<Offer> FindOffer(const std::string& giftID) {
    const auto* push = StaticDataInterface::ShopGiftPush().GetShopGiftPushData(giftID);
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(giftID);
    return push && gift ? std::optional<Offer>({*push, *gift}) : std::nullopt;
}

// The index matters, not just the match: the trigger lists InitType and PushType run parallel to
// the chapter lists InitContionue and PushContionue. A trigger found at index 1 is checked against
// the second chapter entry.
template <class Trigger>
std::optional<size_t> PositionOf(Trigger trigger, const std::vector<int>& triggers) {
    const auto place = std::ranges::find(triggers, static_cast<int>(trigger));
    return place == triggers.end() ? std::nullopt : std::optional<size_t>(place - triggers.begin());
}

// Empty when the text is no number, which callers treat as a chapter that does not match.
std::optional<int64_t> ChapterNumber(const Offer& offer, const std::string& text) {
    const auto chapterID = TryParseLong(text);
    if (!chapterID) LogError("The offer \"{}\" names the chapter \"{}\", which is no number", offer.push.ID, text);
    return chapterID;
}

bool IsChapterReached(const Offer& offer) {
    // Other unlock types, and a chapter unlock without an ID, set no chapter limit here.
    if (offer.gift.UnlockType != kUnlockedByChapter || offer.gift.UnlockID.empty()) return true;
    const auto chapterID = ChapterNumber(offer, offer.gift.UnlockID);
    return chapterID && User().mChapterID >= *chapterID;
}

// Open before the three-day period has started and, once either of the two gifts is bought,
// without a time limit. Otherwise the first gift's LimitDownTime, in minutes, sets the end: 4320
// makes 3 days, so day counts 0 to 2 pass and 3 does not.
bool IsThreeDayOfferOpen() {
    if (User().mThreeDayTimeSpan == kNotStarted) return true;
    if (IsBuyThreeDayGift("ThreeDayGift1") || IsBuyThreeDayGift("ThreeDayGift2")) return true;
    const auto* first = StaticDataInterface::ShopGiftPush().GetShopGiftPushData("ThreeDayGift1");
    if (!first) LogError("ShopGiftPush has no row \"ThreeDayGift1\"");
    return first && DaysSince(User().mThreeDayTimeSpan) < first->LimitDownTime / kMinutesPerDay;
}

/// A car gift is of no use to a player who has ever held its unlock prop, or who owns the car.
bool IsCarGiftOfUse(const Static_ShopGift_t& gift) {
    if (gift.RewardIDs.empty()) {
        LogError("The car gift \"{}\" has no rewards", gift.GiftID);
        return false;
    }
    if (User().mProps.Contains(gift.RewardIDs.front())) return false;
    const auto* prop = StaticDataInterface::Props().GetProps(gift.RewardIDs.front());
    // The prop's Parameter names the car. Without a prop row or a car name there is no ownership
    // to compare, and the gift counts as useful.
    return !prop || prop->Parameter.empty() || !User().mCarInfoDic.Contains(prop->Parameter);
}

bool IsUnlockingANewCardSkill() {
    const auto* prop = StaticDataInterface::Props().GetProps("NewSkillCard");
    if (!prop) {
        LogError("Prop has no row \"NewSkillCard\"");
        return false;
    }
    // The Parameter is a list of skill IDs split at semicolons. One skill that the record holds
    // but that is not usable yet is enough; a skill absent from the record does not count. An
    // empty list sets no condition.
    return prop->Parameter.empty() ||
           std::ranges::any_of(Utils::ParseStrings(prop->Parameter, ';'), [](const std::string& skillID) {
               const SkillInfo* skill = User().mSkillInfoDic.Find(skillID);
               return skill && !skill->isCanUse;
           });
}

// Judges by the first good alone. An offer without goods gives false, so GiftIsDuringPush has to
// test for the empty list separately.
bool SellsUsableSkill(const GiftPushInfo& running) {
    return !running.mGoodInfos.empty() && User().mSkillInfoDic.Get(running.mGoodInfos.front().ID).isCanUse;
}

bool HasPropAsFirstReward(const Static_ShopGift_t& gift) {
    return gift.FirstRewardType == static_cast<int>(GoodsType::Props);
}

bool AdPackGivesOwnedCar(const Static_ShopGift_t& gift) {
    // FirstRewardID is looked up as a prop only when the reward type says it is one.
    const auto* prop = HasPropAsFirstReward(gift) ? StaticDataInterface::Props().GetProps(gift.FirstRewardID) : nullptr;
    return prop && prop->Type == static_cast<int>(PropType::UnlockCar) && User().mCarInfoDic.Contains(prop->Parameter);
}

bool IsVipCardOnOffer(const Static_ShopGift_t& gift) {
    const auto* row = StaticDataInterface::ShopVip().GetShopVipData(gift.RealGiftID);
    if (!row) return false;
    const auto type = static_cast<VipType>(row->Type);
    const VipInfo* card = User().mVipInfoDic.Find(type);
    // An expired card counts as lacking: one of 7 days can be offered again once 7 days have
    // passed, not after 6. A card of under two days never expires, so a player who holds it is not
    // offered it again.
    const bool lacksCard = !card || IsVipTermOver(card->timeTap, row->DayCount);
    const auto& remote = RemoteConfigLoader::Instance()->mRemoteConfigAdFreeCard;
    switch (type) {
        // The monthly card is not offered this way, whether or not the player holds one.
        case VipType::Month: return false;
        case VipType::Year: return lacksCard;
        case VipType::FreeAd: return remote.LifetimeAdFreeCardEnable && lacksCard;
        case VipType::FreeAdWeek: return remote.WeeklyAdFreeCardEnable && lacksCard;
        default: return true;
    }
}

/// What an offer's kind asks both for arming and for showing it.
bool KindSuitsPlayer(const Offer& offer) {
    // A lambda, so that the record is searched only for the kinds that ask.
    const auto isBought = [&] { return User().FindShopGift(ShopGiftType::RewardTrueGift, offer.gift.GiftID); };
    switch (offer.Kind()) {
        case PayShopGiftType::ThreeDay: return IsThreeDayOfferOpen();
        case PayShopGiftType::CarGift: return IsCarGiftOfUse(offer.gift);
        case PayShopGiftType::StrengthOnWarCard:
            return !User().mOnWarSkillIDs.empty() && !User().mTargetOnWarSkillMaxUse.empty();
        case PayShopGiftType::AdPack:
            return RemoteConfigLoader::Instance()->mRemoteConfigAdPackShow.IsOpenAdGift &&
                   !AdPackGivesOwnedCar(offer.gift);
        case PayShopGiftType::VipRandom: return IsVipCardOnOffer(offer.gift);
        case PayShopGiftType::SixSEquip: return !isBought();
        case PayShopGiftType::OneSEquip:
            // A past purchase blocks the offer only if the gift is of the kind RewardTrueGift;
            // gifts of other kinds may come again.
            return offer.gift.GiftKind != static_cast<int>(ShopGiftType::RewardTrueGift) || !isBought();
        default: return true;
    }
}

/// Whether the row of any running offer has the same value in that column.
bool IsRunningWithSame(const Offer& offer, int Static_ShopGiftPush_t::*column) {
    // The column is passed as a member pointer, so one loop serves both GroupType and GiftType. A
    // running offer whose row is no longer in the table is passed over.
    for (const auto& [giftID, running] : User().mGiftPushInfos) {
        const auto* other = StaticDataInterface::ShopGiftPush().GetShopGiftPushData(giftID);
        if (other && other->*column == offer.push.*column) return true;
    }
    return false;
}

bool KindAllowsCreation(const Offer& offer) {
    switch (offer.Kind()) {
        case PayShopGiftType::NewCard: return IsUnlockingANewCardSkill();
        // Asked only at arming. KindAllowsShowing does not repeat it, so an armed offer stays
        // showable after this ID is cleared.
        case PayShopGiftType::HighQualityCard: return !RunningManager::Instance()->mHightQualitySkillID.empty();
        case PayShopGiftType::AdPack:
            // Only one ad pack may run at a time, even when the packs belong to different groups.
            return KindSuitsPlayer(offer) && !IsRunningWithSame(offer, &Static_ShopGiftPush_t::GiftType);
        default: return KindSuitsPlayer(offer);
    }
}

bool KindAllowsShowing(const Offer& offer) {
    // An ad pack whose first reward is a prop without a table row is held back from showing.
    const bool lacksRewardProp = offer.Kind() == PayShopGiftType::AdPack && HasPropAsFirstReward(offer.gift) &&
                                 !StaticDataInterface::Props().GetProps(offer.gift.FirstRewardID);
    return !lacksRewardProp && KindSuitsPlayer(offer);
}

bool IsCreationChapter(const Offer& offer, size_t position) {
    // A chapter list shorter than the trigger list means no limit at arming, whereas
    // IsShowingChapter refuses in the same case.
    if (position >= offer.push.InitContionue.size()) return true;
    const auto chapterID = ChapterNumber(offer, offer.push.InitContionue[position]);
    // An unreadable chapter is an empty optional, which equals neither value, so the offer is
    // refused.
    return chapterID == kAnyChapter || chapterID == User().mChapterID;
}

bool IsShowingChapter(const Offer& offer, size_t position) {
    if (position >= offer.push.PushContionue.size()) {
        LogError("The offer \"{}\" has fewer PushContionue than PushType entries", offer.push.ID);
        return false;
    }
    // Any negative number means every chapter. Text that is no number becomes 0, which is not such
    // a wildcard.
    const int64_t chapterID = TryParseLong(offer.push.PushContionue[position]).value_or(0);
    return chapterID < 0 || chapterID == User().mChapterID;
}

bool WasArmedRecently(const Offer& offer) {
    const int64_t* armedAt = User().mGifthPushInitTimeDic.Find(offer.push.ID);
    // CommonGiftTypePushTime is in seconds, the timestamps are in milliseconds. With a time of
    // 120, an offer armed 90,000 ms ago is still blocked, and at 120,000 ms it is free again.
    return armedAt && (TimestampNow() - *armedAt) / kMsPerSecond < offer.push.CommonGiftTypePushTime;
}

bool IsSoldOut(const Static_ShopGift_t& gift) {
    const ShopGiftInfo* bought = User().FindShopGift(static_cast<ShopGiftType>(gift.GiftKind), gift.GiftID);
    // With a BuyCount of 2 the second purchase sells the gift out. A gift never bought, or one
    // without limit, is not sold out.
    return bought && gift.BuyCount != kUnlimited && bought->buyCount >= gift.BuyCount;
}

}  // namespace

bool CanCreateGiftPush(const Static_ShopGiftPush_t& push, GiftInitType trigger) {
    const auto position = PositionOf(trigger, push.InitType);
    const auto offer = FindOffer(push.ID);
    if (!position || !offer || !IsChapterReached(*offer)) return false;
    // The other triggers ignore the chapter list.
    if (trigger == GiftInitType::PassChapter && !IsCreationChapter(*offer, *position)) return false;
    // A running offer blocks its whole group, itself included.
    return !IsRunningWithSame(*offer, &Static_ShopGiftPush_t::GroupType) && !WasArmedRecently(*offer) &&
           KindAllowsCreation(*offer);
}

bool GiftIsDuringPush(const std::string& giftID, GiftPushType trigger) {
    const auto offer = FindOffer(giftID);
    const GiftPushInfo* running = User().mGiftPushInfos.Find(giftID);
    // Only an offer that is already armed can be shown, so arming has to be recorded before this
    // is asked.
    if (!offer || !running || IsSoldOut(offer->gift) || !IsChapterReached(*offer) || running->coolTime > 0)
        return false;
    const auto position = PositionOf(trigger, offer->push.PushType);
    if (!position) return false;
    // Decided before the switch below: a new-card offer shows for any trigger in its PushType
    // list, without the chapter and isNew checks, as long as it has goods and its skill is not
    // usable yet.
    if (offer->Kind() == PayShopGiftType::NewCard) return !running->mGoodInfos.empty() && !SellsUsableSkill(*running);
    if (!KindAllowsShowing(*offer)) return false;
    switch (trigger) {
        case GiftPushType::LoginGame:
        case GiftPushType::BattleLose: return true;
        case GiftPushType::PassChapter: return IsShowingChapter(*offer, *position);
        // Arming one offer does not bring up others that have run for a while: they are no longer
        // new.
        case GiftPushType::GiftInit: return running->isNew;
        default: return false;
    }
}

bool IsGiftPushPointless(const GiftPushInfo& running) {
    const auto offer = FindOffer(running.giftID);
    // A missing offer becomes the kind None and ends in the default, so the cases below can
    // dereference `offer`.
    switch (offer ? offer->Kind() : PayShopGiftType::None) {
        case PayShopGiftType::AdPack: return AdPackGivesOwnedCar(offer->gift);
        case PayShopGiftType::NewCard: return SellsUsableSkill(running);
        case PayShopGiftType::CarGift: return !IsCarGiftOfUse(offer->gift);
        default: return false;
    }
}

bool IsBuyThreeDayGift(const std::string& giftID) { return User().FindShopGift(ShopGiftType::ThreeGift, giftID); }

}  // namespace keld::GameFunction
