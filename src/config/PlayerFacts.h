#pragma once

#include <string>

#include "config/ConfigEnums.h"

namespace keld {

/// The few things about the player that table look-ups depend on. The player model installs its own answers; until
/// then they are those of a player who has nothing.
class PlayerFacts {
public:
    virtual ~PlayerFacts() = default;

    virtual bool IsSkillOnWar(const std::string& /*skillID*/) const { return false; }
    virtual bool HasBoughtChapterGift(const std::string& /*giftID*/) const { return false; }
    /// The kind of the shop box that is being opened right now.
    virtual ShopBoxKindType OpenBoxKind() const { return ShopBoxKindType::None; }

    static const PlayerFacts& Current();
    /// `facts` must outlive its use; null restores the default answers.
    static void Install(const PlayerFacts* facts);
};

}  // namespace keld
