#pragma once

#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "support/ModelTest.h"

namespace keld {

/// A player without belongings in a game of a few rows (see the .cpp), so that no test depends on the shipped tuning.
/// The store and the ads wait for the test's answer.
class SmallGameTest : public ModelTest {
protected:
    SmallGameTest();

    static void Give(std::initializer_list<std::pair<const char*, int64_t>> amounts);
    static void OwnSkill(const std::string& skillID, int level = 1);
    /// Puts a piece in the bag and returns its uid.
    static int64_t OwnPiece(const std::string& equipID, const std::string& quality);
    /// There is one challenge task of each type.
    static std::string TaskID(TaskType type);
    static int64_t TaskProgress(TaskType type) { return User().mAllChallengeTaskInfos.Get(TaskID(type)).times; }
    /// Answers the purchase that is waiting and returns its gift.
    std::string AnswerStore(bool isPaid);

    /// The callback for an operation whose outcome Done or Refused is to judge.
    auto Reply() {
        mCode.reset();
        mGoods.clear();
        mRecordBefore = RecordText();
        TakeShown();
        return [this]<class... Payload>(int code, const Payload&... payload) {
            mCode = code;
            if constexpr ((std::is_same_v<Payload, GoodsList> || ...)) mGoods = (payload, ...);
        };
    }
    /// The operation answered done, with `goods`, once the disk writer had answered.
    testing::AssertionResult Done(const std::string& goods = "");
    /// The operation answered `code`, showed just `shown` and left the record as it was.
    testing::AssertionResult Refused(const std::string& shown = "", int code = ResultCode::kRefused);
    testing::AssertionResult RefusedForBadRow();

    /// "Gold:5 Sword@3" for five gold and a sword of quality 3.
    static std::string Text(const GoodsList& goods);
    /// The tips and dialogs since the last call; a dialog as its name, with the prop or car it is about in brackets.
    static std::string TakeShown();
    /// The prop changes reported since the last call, as "-10 position/sub-position, +5 position".
    std::string TakeReported();
    int Emitted(std::string_view route) const { return mRoutes->Count(route); }

    std::optional<int> mCode;
    GoodsList mGoods;

private:
    void SetGeneralTables();
    void SetChapterTables();
    void SetGrowthTables();
    void SetEquipTables();
    void SetShopTables();
    void SetEventTables();

    std::string mRecordBefore;
    std::optional<MessageProbe> mRoutes;
};

}  // namespace keld
