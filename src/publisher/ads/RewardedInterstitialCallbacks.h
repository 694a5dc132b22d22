#pragma once

#include "engine/scene/Component.h"

namespace keld {

/// What a rewarded interstitial asks of the game that shows it: to pay out and to read the two currencies. A game
/// that offers rewarded interstitials puts its own implementation on a scene object; this one offers none.
class RewardedInterstitialCallbacks : public Component {
public:
    virtual void AddSoftCurrency(int amount) = 0;
    virtual void AddHardCurrency(int amount) = 0;
    virtual int GetSoftCurrency() = 0;
    virtual int GetHardCurrency() = 0;
};

}  // namespace keld
