#pragma once

#include <string_view>

namespace keld {

/// The six places in which the hero wears equipment.
enum class EquipSlotType { None, First, Second, Third, Fourth, Fifth, Sixth };

/// How far a challenge task has come.
enum class TaskStatus { None, Pending, Completed, Received };

/// How the opening of a shop box is paid.
enum class GoodRuleType { None, Free, ExclusiveProp, Ad, CommonProp };

/// How the stamina offer is claimed.
enum class RewardRecieveType { None, Free, Ad, PropChange };

// clang-format off
#define KELD_PROP_POSITIONS(X) \
    X(none) X(exit_chapter_reward) X(exit_chapter_double_reward) X(exit_chapter_extra_reward) X(chapter_reward) \
    X(chapter_double_reward) X(daily_offers) X(goods) X(chest_equip_gold) X(chest_equip_sliver) X(chest_brick_gold) \
    X(chest_brick_sliver) X(gems_pack) X(chapter_pack) X(daily_gift) X(weekly_gift) X(push_gift) X(chapter_box) \
    X(vip_free) X(month_card) X(month_card_day_free) X(lifetime_card) X(lifetime_card_day_free) X(ad_free_card) \
    X(ad_free_card_day_free) X(ad_free_week_card) X(ad_free_week_card_day_free) X(three_gift) X(sign_reward) \
    X(task_reward) X(hangeup_reward) X(hangeup_ad_reward) X(mentor_hp) X(mentor_atk) X(mentor_character_atk) \
    X(mentor_power) X(mentor_upstage) X(car_unlock) X(birck_upgrade) X(car_upgrade) X(equip_upgrade) \
    X(equip_advanced) X(talent_fund_free) X(talent_fund_advance) X(chapter_fund_free) X(chapter_fund_advance) \
    X(battle_pass_free) X(battle_pass_advance) X(ad_fund_free) X(ad_fund_advance) X(convert_diamond_into_vitality) \
    X(convert_diamond_into_taskscore) X(car_event) X(prop_not_enough) X(get_ad_free_coupons) X(use_ad_free_coupons) \
    X(get_six_s_equip) X(get_one_s_equip) X(other)
// clang-format on

/// The place in the game at which a prop was gained or spent; analytics reports it by name.
enum class PropPosType {
#define KELD_ENUMERATOR(name) name,
    KELD_PROP_POSITIONS(KELD_ENUMERATOR)
#undef KELD_ENUMERATOR
};

/// The enumerator's own spelling, such as "car_unlock".
std::string_view PropPosName(PropPosType position);

}  // namespace keld
