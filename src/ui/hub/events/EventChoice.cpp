/*
 * Takes a car event's option and pays its reward, either directly or after a rewarded ad. The ad
 * path adds its point and then goes through the same TakeEventChoice, so both ways share one
 * grant. A shared optional carries the granted goods from the first step of KeepTogether to the
 * second.
 */
#include "ui/hub/events/EventChoice.h"

#include <memory>
#include <optional>

#include "app/core/ConstantRoutes.h"
#include "app/core/DataConstant.h"
#include "app/core/MessageManager.h"
#include "model/operations/Daily.h"
#include "model/operations/Goods.h"
#include "model/operations/Keeping.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/shop/Ads.h"

namespace keld {

void TakeEventChoice(const EventChoice& choice, const std::function<void()>& onTaken) {
    // The choice's reward is granted after the event is taken, and kept with it before either is shown.
    auto granted = std::make_shared<std::optional<GoodsList>>();
    ApiHelper::KeepTogether(
        [&] {
            ApiHelper::ExectTrainEvent(choice.eventUid, choice.option, choice.isAds, [&](int code) {
                // Any other code leaves the optional empty, which the second step reads as "not
                // taken": no reward dialog, no message and no onTaken.
                if (code != ResultCode::kDone) return;
                *granted = ApiHelper::UpdateGoods(choice.rewardType, choice.rewardID, choice.rewardCount,
                                                  ShowRewardEffectType::Fly, {}, PropPosType::car_event);
            });
        },
        [granted, onTaken] {
            if (!*granted) return;
            GameFunction::OpenRewardDialog(**granted);
            MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT);
            if (onTaken) onTaken();
        });
}

void TakeEventChoiceForAd(EventChoice choice, std::function<void()> onTaken) {
    // Overrides whatever option the caller filled in, since the ad pays for the first option's
    // point.
    choice.option = EventChoice::kFirst;
    choice.isAds = true;
    GameFunction::ShowRewardAd(DataConstant::AdPosition_GetEventPointCount,
                               [choice = std::move(choice), onTaken = std::move(onTaken)] {
                                   UserModel& user = UserModel::Instance();
                                   user.AddEventWatchAdCount();
                                   // The point comes before the choice, because the first option
                                   // costs one.
                                   user.UpdateTrainPoint(1);
                                   TakeEventChoice(choice, onTaken);
                               });
}

}  // namespace keld
