/*
 * Finds the text for an ad break by going through a fixed table of placements. A pair of name and
 * kind that is not in the table is logged and still gets a usable text, so the caller never
 * receives an empty one.
 */
#include "app/core/AdPlacements.h"

#include <array>
#include <utility>

#include "app/core/DataConstant.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

using D = DataConstant;

/// What a forced break is: it gives nothing, so it promises nothing.
constexpr const char* kBreakText = "A short break, then the game goes on";
/// For a rewarded placement that has no row, which is a fault that the log names.
constexpr const char* kGeneralText = "Watch to get a reward";

// One row of the table. The pointers refer to constants, so a row owns nothing.
struct Placement {
    const char* name;
    bool isRewarded;
    const char* text;
};

// The size is written out and has to grow with the rows. Too small a number does not compile; too
// large a one leaves rows with a null name, which the comparison in the look-up must not meet.
constexpr std::array<Placement, 16> kPlacements{{
    {D::AdPosition_HangeUp_QuickReward, true, "Watch to get a quick patrol"},
    {D::AdPosition_Shop_EquipBox2, true, "Watch to open a gear box"},
    {D::AdPosition_Shop_SkillBox2, true, "Watch to open a skill box"},
    {D::AdPosition_Shop_SkillBox1, true, "Watch to open a skill box"},
    {D::AdPosition_GameOver_MultReward, true, "Watch to double your rewards"},
    {D::AdPosition_GameOver_Extra_MultReward, true, "Watch to get the extra rewards"},
    {D::AdPosition_InBattle_InsufficientPoints, true, "Watch to get more score"},
    {D::AdPosition_InBattle_GainMorePulls, true, "Watch to get one more pull"},
    {D::AdPosition_InBattle_GainAdditionalSkill, true, "Watch to take this upgrade"},
    {D::AdPosition_InBattle_Revive, true, "Watch to get back up"},
    {D::AdPosition_NotEnoughItems, true, "Watch to get what you are short of"},
    {D::AdPosition_GetEventPointCount, true, "Watch to get event points"},
    {D::AdPosition_TrailMultSpeed, true, "Watch to try the speed-up"},
    {D::AdPosition_Extra_Skill, true, "Watch to take one more upgrade"},
    {D::InterstitialPosition_BattleEnd, false, kBreakText},
    {D::InterstitialPosition_AfterShop, false, kBreakText},
}};

}  // namespace

std::string AdPlacementText(const std::string& placement, bool isRewarded) {
    for (const Placement& row : kPlacements) {
        // Name and kind must both match: a rewarded placement asked for as a forced one finds no
        // row and gets kBreakText.
        if (placement == row.name && isRewarded == row.isRewarded) return row.text;
    }
    LogError("the {} ad placement '{}' has no text", isRewarded ? "rewarded" : "forced", placement);
    return isRewarded ? kGeneralText : kBreakText;
}

}  // namespace keld
