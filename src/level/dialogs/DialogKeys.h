#pragma once

// The parameters with which the level opens its dialogs, each with the type of its value. The names are the ones the
// dialogs have always read, and two kinds of dialog read "callBack" differently.

#include <functional>
#include <string>

#include "engine/core/BagKey.h"
#include "level/controller/PickCallback.h"
#include "model/record/GoodsInfo.h"

namespace keld {

using CallbackKey = BagKey<std::function<void()>>;

namespace DialogParam {

/// Where an upgrade is offered: what taking one does. The level shop is also told "IsShop", a choice of three
/// "IsThree", and a shop that the GM tools opened "IsGM", which it then does not report as closed.
inline constexpr BagKey<PickCallback> PickCallBack{"callBack"};
inline constexpr BagKey<bool> IsShop{"IsShop"};
inline constexpr BagKey<bool> IsThree{"IsThree"};
inline constexpr BagKey<bool> IsGM{"IsGM"};
/// The card offered for an ad.
inline constexpr BagKey<std::string> IntensifyId{"intensifyId"};

/// The end dialog: the chapter, the levels cleared, the result, the skill most spent on, and what follows it.
inline constexpr BagKey<int> ChapterID{"chapterID"};
inline constexpr BagKey<int> LevelID{"levelID"};
inline constexpr BagKey<bool> Win{"win"};
inline constexpr BagKey<std::string> MaxUseSkillID{"maxUseSkillID"};
inline constexpr CallbackKey CallBack{"callBack"};
/// A factor on the rewards; nobody gives it, so it reads as 0.
inline constexpr BagKey<float> MultReward{"multReward"};
/// The extra rewards that an ad would bring.
inline constexpr BagKey<GoodsList> GoodList{"goodList"};

// What a dialog's buttons call.

inline constexpr CallbackKey CloseCallBack{"closeCallBack"};
inline constexpr CallbackKey AdCallBack{"adCallBack"};
inline constexpr CallbackKey BuyCallBack{"buyCallBack"};
inline constexpr CallbackKey ContinueCallBack{"continueCallBack"};
inline constexpr CallbackKey ExitCallBack{"exitCallBack"};
inline constexpr CallbackKey PullCallBack{"pullCallBack"};
inline constexpr CallbackKey ScoreCallBack{"scoreCallBack"};

}  // namespace DialogParam
}  // namespace keld
