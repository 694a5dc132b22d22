#pragma once

#include "app/core/CustomBehaviour.h"
#include "app/core/MessageManager.h"
#include "model/runtime/RunningManager.h"

namespace keld {

struct BattleChapterData;

/// The hub, to which the player returns after every level. It shows the page of one tab at a time, offers to resume
/// an interrupted chapter, and opens the pop-ups that wait for a quiet moment.
class MainScene : public CustomBehaviour, public IMessageHandler {
public:
    /// Replaces the page. Of several requests that overlap, the last one wins.
    Routine OpenDialog(BottomUI bottomUI);

    void MessageCallbackHandler(const std::string& route, const Value& msg) override;
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override { MessageManager::Instance().RemoveListenerAll(this); }

    /// Offers to resume the saved chapter; unless that happens, the visit goes on with `StartPopups`.
    void CheckBattleContinue();
    void ResumeBattle(int chapterID);
    void StartPopups();
    /// Opens the screen that was asked for on the way to the hub.
    void OpenNormalUI();
    void OpenAdPackDialog();

    Ref<Node> mDialogParentRoot;
    BottomUI mCurBottomUI = BottomUI::Main;
    int mPageRequests = 0;
    bool mIsOpenAdPackDialog = false;
};

/// Leaves the hub for a run that `ApiHelper::StartBattle` has granted, in level play or in the pull-brick mode.
void EnterLevel(const BattleChapterData& data, BattleType mode = BattleType::None);

}  // namespace keld
