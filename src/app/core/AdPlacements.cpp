#include "app/core/AdPlacements.h"

#include <array>
#include <utility>

#include "app/core/DataConstant.h"

namespace keld {
namespace {

using D = DataConstant;

constexpr const char* kGeneralText = "Watch to get a reward";

constexpr std::array<std::pair<const char*, const char*>, 14> kPlacementTexts{{
    {D::AdPosition_HangeUp_QuickReward, "Watch to get a quick patrol"},
    {D::AdPosition_Shop_EquipBox2, "Watch to open a gear box"},
    {D::AdPosition_Shop_SkillBox2, "Watch to open a skill box"},
    {D::AdPosition_Shop_SkillBox1, "Watch to open a skill box"},
    {D::AdPosition_GameOver_MultReward, "Watch to double your rewards"},
    {D::AdPosition_GameOver_Extra_MultReward, "Watch to get the extra rewards"},
    {D::AdPosition_InBattle_InsufficientPoints, "Watch to get more score"},
    {D::AdPosition_InBattle_GainMorePulls, "Watch to get one more pull"},
    {D::AdPosition_InBattle_GainAdditionalSkill, "Watch to take this upgrade"},
    {D::AdPosition_InBattle_Revive, "Watch to get back up"},
    {D::AdPosition_NotEnoughItems, "Watch to get what you are short of"},
    {D::AdPosition_GetEventPointCount, "Watch to get event points"},
    {D::AdPosition_TrailMultSpeed, "Watch to try the speed-up"},
    {D::AdPosition_Extra_Skill, "Watch to take one more upgrade"},
}};

}  // namespace

std::string AdPlacementText(const std::string& placement) {
    for (const auto& [name, text] : kPlacementTexts) {
        if (placement == name) return text;
    }
    return kGeneralText;
}

}  // namespace keld
