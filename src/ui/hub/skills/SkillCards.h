#pragma once

#include <string>

namespace keld {

class Graphic;
class Image;
class Label;
struct SkillInfo;
struct Static_Skill_t;
struct Static_SkillUpLv_t;

/// What the skill screens show alike of one skill card.
namespace SkillCards {

/// The player's record of the skill; null when it is not owned.
const SkillInfo* Owned(const std::string& skillID);
/// The owned level, or 1 for a skill that is not owned.
int LevelShown(const std::string& skillID);
/// The cards of the skill that the player holds, which pay for its upgrades.
int64_t Pieces(const Static_Skill_t& skill);
/// The step of the ladder from `level`; logged when the table lacks it.
const Static_SkillUpLv_t* Step(int level);

/// A fraction as a percentage: "25%", or "0.5%" for one below a whole percent that would otherwise read as none.
std::string PercentText(float fraction);

void ShowIcon(Graphic* image, const Static_Skill_t& skill);
/// Fills the bar with the cards held towards the next level and writes "held/needed" on it.
void ShowPieces(Image& fill, Label& text, const Static_Skill_t& skill, int level);

}  // namespace SkillCards
}  // namespace keld
