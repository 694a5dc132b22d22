#pragma once

#include <string>

#include "model/operations/Result.h"

namespace keld::ApiHelper {

/// The values of IncompleteUnlockingSkill's `unlockType`.
inline constexpr int kUnlockSkillsByChapter = 1;
inline constexpr int kUnlockSkillsByCard = 2;

/// Records every card skill whose chapter has been passed (usable at once) or of which a card is held.
void IncompleteUnlockingSkill(int unlockType);
/// Records one skill, not yet usable.
void IncompleteUnlockingSkill(const std::string& skillID, const ResultCallback& callBack = {});
/// Makes every recorded skill usable of which a card is held.
void CompleteUnlockingSkill();
/// Fills free places on the field with new skills.
void AutoOnWarSkillID();
void UpSkillLv(const std::string& skillID, const ResultCallback& callBack = {});
/// Takes a skill back to level 1, without refund.
void ResetSkillLv(const std::string& skillID, const ResultCallback& callBack = {});
void CancleSkillIsNew(const std::string& skillID, const ResultCallback& callBack = {});
/// Puts a skill on the field, or takes it off when it is there.
void OnWarSkillID(const std::string& skillID, const ResultCallback& callBack = {});

}  // namespace keld::ApiHelper
