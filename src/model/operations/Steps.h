#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Logging.h"
#include "model/operations/Goods.h"
#include "model/operations/Keeping.h"
#include "model/rules/rewards/Popups.h"

namespace keld {
struct Static_ShopGift_t;
}

namespace keld::ApiHelper {

// The steps that the operations have in common. Not for use outside this folder.

template <class... Payload>
using Callback = std::function<void(int, Payload...)>;

/// Answers with a code and an empty payload.
template <class... Payload>
void Answer(const Callback<Payload...>& callBack, int code) {
    if (callBack) callBack(code, std::remove_cvref_t<Payload>()...);
}

/// Has the record's change kept, then runs `answer` on the main thread once it is on disk: what the player was given
/// or paid is never shown before it is kept, so that ending the game cannot take it back, and no frame waits for the
/// disk. Taps are held back until then, so that nobody acts twice on a screen that has not yet heard its answer. A
/// write that fails is shown by the save's warning and tried again at the next save; the answer still comes, as the
/// change stands in the game. The refresh messages emitted so far go out just before `answer`, so that no screen shows
/// the change before it is kept either. Inside `KeepTogether`, `answer` runs at once and the whole is kept at its end.
void KeepChange(std::function<void()> answer);

inline void Done(const ResultCallback& callBack) {
    KeepChange(callBack ? std::function<void()>([callBack] { callBack(ResultCode::kDone); }) : nullptr);
}

inline void Done(const GoodsCallback& callBack, const GoodsList& goods) {
    KeepChange(callBack ? std::function<void()>([callBack, goods] { callBack(ResultCode::kDone, goods); }) : nullptr);
}

/// Refuses, with a tip when one is given.
template <class... Payload>
void Refuse(const Callback<Payload...>& callBack, const std::string& tip = {}) {
    if (!tip.empty()) GameFunction::ShowTip(tip);
    Answer(callBack, ResultCode::kRefused);
}

/// Refuses with a tip that has "<number>" in it.
template <class... Payload>
void Refuse(const Callback<Payload...>& callBack, const std::string& tip, int number) {
    GameFunction::ShowNumberTip(tip, number);
    Refuse(callBack);
}

/// Refuses because the tables lack a row that the operation needs, or hold a faulty one.
template <class... Payload, class Key>
void RefuseBadRow(const Callback<Payload...>& callBack, const char* table, const Key& key) {
    LogError("The {} row for '{}' is missing or incomplete", table, key);
    Refuse(callBack);
}

/// Whether a cost can be paid; a shortage is shown.
inline bool CanPay(const std::string& propID, int64_t cost) { return PropsIsEnough(propID, -cost, true); }

inline void Pay(const std::string& propID, int64_t cost, PropPosType position, const std::string& subPos = {}) {
    UpdateProps(propID, -cost, ShowRewardEffectType::Fly, position, subPos);
}

/// Grants every entry, in order, and returns what was received.
GoodsList Grant(const GoodsList& rewards, PropPosType position, const std::string& subPos = {});
/// Whether the tables hold what granting the entry needs. Asked before the player pays for it.
bool IsGrantable(const GoodsInfo& reward);
void Append(GoodsList& goods, const GoodsList& more);
/// Buys the gift of this row from the store, for the screen that `position` names, and answers when it has.
void Purchase(const Static_ShopGift_t& gift, const std::string& position, const GoodsCallback& callBack);

/// The three parallel lists in which a table row names its rewards.
struct RewardColumns {
    const std::vector<int>& types;
    const std::vector<std::string>& ids;
    const std::vector<int64_t>& counts;

    /// Whether every type has an id and a count.
    bool IsComplete() const;
    /// Whether, beyond that, every entry can be granted.
    bool IsWorthPayingFor() const;
    /// The complete entries just as the row has them.
    GoodsList AsWritten() const;
    /// The entries with target props resolved.
    GoodsList Built() const;
};

}  // namespace keld::ApiHelper
