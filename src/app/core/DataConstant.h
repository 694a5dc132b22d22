/*
 * Keeps the placement names in three families told apart by the field's prefix: purchases, ads,
 * and interstitials. The strings alone don't show the family, since "shop_" begins every purchase
 * name and some ad names as well. They are plain constants with no state, and each value is
 * distinct, so one placement can't be mistaken for another.
 */
#pragma once

namespace keld {

/// The placement names passed with every purchase and every ad.
struct DataConstant {
    using Text = const char*;

    static constexpr Text PurchasePosition_Shop = "shop_normal";
    static constexpr Text PurchasePosition_ThreeDayGift = "shop_threedaygift";
    static constexpr Text PurchasePosition_CommonPushGift = "shop_pushgift";
    static constexpr Text PurchasePosition_LimitGiftList = "shop_limitgift";
    static constexpr Text PurchasePosition_TalentPass = "shop_talent_pass";
    static constexpr Text PurchasePosition_ChapterPass = "shop_chapter_pass";
    static constexpr Text PurchasePosition_BattlePass = "shop_battle_pass";
    static constexpr Text PurchasePosition_AdPass = "shop_ad_pass";
    static constexpr Text PurchasePosition_PropNotEnough = "shop_prop_not_enough";
    static constexpr Text PurchasePosition_AdFreeCoupons = "shop_ad_free_coupons";

    static constexpr Text AdPosition_HangeUp_QuickReward = "hangeup_quickreward";
    // The value has no digit although the field ends in 2, whereas the skill box below keeps its
    // digit in both.
    static constexpr Text AdPosition_Shop_EquipBox2 = "shop_equipbox";
    static constexpr Text AdPosition_Shop_SkillBox2 = "shop_skillbox_2";
    /// The trailing blank belongs to the name.
    static constexpr Text AdPosition_Shop_SkillBox1 = "shop_skillbox_1 ";
    static constexpr Text AdPosition_GameOver_MultReward = "multiply_reward";
    // This value contains the whole of the one above, so a substring search for "multiply_reward"
    // finds both; match the full name.
    static constexpr Text AdPosition_GameOver_Extra_MultReward = "extra_multiply_reward";
    static constexpr Text AdPosition_InBattle_InsufficientPoints = "in_battle_gain_points";
    static constexpr Text AdPosition_InBattle_GainMorePulls = "in_battle_gain_more_pulls";
    static constexpr Text AdPosition_InBattle_GainAdditionalSkill = "in_battle_gain_skill";
    static constexpr Text AdPosition_InBattle_Revive = "in_battle_revive";
    // The field speaks of items in general, but the string passed on names vitality.
    static constexpr Text AdPosition_NotEnoughItems = "gain_vitality";
    static constexpr Text AdPosition_GetEventPointCount = "get_event_point";
    static constexpr Text AdPosition_TrailMultSpeed = "get_trail_mult_speed";
    // A separate placement from "in_battle_gain_skill", despite the similar wording.
    static constexpr Text AdPosition_Extra_Skill = "get_extra_skill";

    static constexpr Text InterstitialPosition_BattleEnd = "battle_end_dialog";
    static constexpr Text InterstitialPosition_AfterShop = "three_choose_after";
};

}  // namespace keld
