#pragma once

// Tables and saves hold these enumerations as numbers: add members at the end only.

namespace keld {

/// The kind of a reward or cost.
enum class GoodsType { None, Props, Equip, ShopBox, ManorReward };

/// What granting an item does.
enum class PropType {
    None,
    Prop,
    Skill,
    ShopBox,
    RandomSkill,
    RandomEquip,
    TargetEquipID,
    TargetEquipQuality,
    UnlockCar,
    NewSkillCard,
    TargetHighQualitySkillCard,
    TargetOnWarSkillCard,
    TargetSkillQualityCard,
    TargetSSSEquipQuality,
    RandomSSSEquipInSuit,
    XMinGoldReward = 101,
    XMinDiamondReward,
    XMinCarPieceReward,
    XMinSkillCardReward,
    XMinStrengthReward
};

/// The name under which changes of an item are reported.
enum class PropAnalyticsType {
    None,
    gold,
    diamond,
    parts,
    power_stone,
    equipment_designs,
    key,
    card,
    car_gold,
    ad_free_coupons
};

/// What opens a feature.
enum class UnlockFunticonType { None, Level, Manor };

/// A place where an item can be obtained.
enum class ToGetPropItemType {
    None,
    DayGift,
    ShopPos,
    HangUp,
    ChapteBox,
    AdFunds,
    BattlePass,
    DailyOffers,
    ChapterGift,
    ShopSkillBox,
    ShopEquipBox
};

/// A currency that can be topped up daily.
enum class AdRewardType { None, Physical };

/// The rank of an enemy.
enum class EnemyBaseType { None, Common, Elite, Boss };

/// When a brick prop takes effect.
enum class ReleaseType { None, GetAutoRelease, GetClickRelease, ClickRelease, AppearRelease };

/// How a slot of an upgrade draw is filled: from a learned family, a new one, by id or from all.
enum class InvestmentType { None, HaveStudyRandomOne, NoStudyRandomOne, TargetOne, RandomOne };

/// Where a piece is worn.
enum class EquipType { None, Weapon, Clothing, Decoration, Tool };

/// The class of a randomly drawn piece.
enum class EquipRanomType { None, Quality1, Quality2, Quality3, Quality4, QualityS };

/// What an equipment entry acts on.
enum class EquipAttrAreaType { None, RoleAttr, CarAttr, RoleSkill, CarSkill, SkillAttr, SkillSpecialAttr };

/// A value shown on a skill card.
enum class SkillAttrType { None, Hurt, Duration, DemageScope, BuffDuration };

/// The gold and silver skill boxes, then the gold and silver equipment boxes.
enum class ShopBoxKindType { None, Box1, Box2, Box3, Box4 };

/// The kind of a store product.
enum class ShopGiftType {
    None,
    ChapterGift,
    DialyGift,
    WeekGift,
    GoodGift,
    ThreeGift,
    RewardTrueGift,
    RandomRewardGift,
    Vip,
    Fund,
    PropNoEngoughGift,
    AdPack,
    AdInorePack,
    InorgeInterstitialAD
};

/// The rule and window of a pushed offer.
enum class PayShopGiftType {
    None,
    ThreeDay,
    Chapter,
    CarGift,
    NewCard,
    HighQualityCard,
    StrengthOnWarCard,
    AdPack,
    VipRandom,
    SixSEquip,
    OneSEquip
};

/// An event that creates pushed offers.
enum class GiftInitType { None, LoginGame = 101, PassChapter, BattleLose, GetNewQualityCard };

/// An event that shows pushed offers.
enum class GiftPushType { None, LoginGame = 101, PassChapter, BattleLose, GiftInit };

/// The kind of a VIP card.
enum class VipType { None, Month, Year, Free, FreeAd, FreeAdWeek };

/// A right that a VIP card gives.
enum class VipEntryType {
    None,
    MultSpeed,
    HangUpMultReward,
    HangUpTime,
    MultGoldReawrd,
    InorgeAD,
    InorgeHuangUpTimeLimit,
    CloseIntervalAD,
    AddOneChainCount
};

/// The progress that a fund follows.
enum class FundsType { None, Talent, Chapter, Score, Ad };

/// The family of a task.
enum class TaskKind {
    None,
    Daily,
    Week,
    Achievement,
    MainGuide,
    WarOrderDaily,
    WarOrderSeason,
    Sample,
    Library,
    Challenge,
    GoFishing,
    OnLine
};

/// What a task counts.
enum class TaskType {
    None,
    OnceBattle,
    PassOneChapter,
    PassXChapter,
    ExtractXEquip,
    UpXEquip,
    SyznXEquip,
    ExtractXSkill,
    UpXSkill,
    UpXDrill,
    DaySpecailBuyX,
    CosumeXPhysic,
    CosumeXDiamond,
    UpXCar,
    WatchAd
};

/// A strength that the manor trains.
enum class ManorStrengthType { None, Hp, Attack, Force };

/// A building of the manor.
enum class ManorBuildType { None, Build1 = 1001, Build2, Build3, Build4, Build5, Build6, Build7, Build8 };

}  // namespace keld
