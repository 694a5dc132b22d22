/*
 * Builds a page of the debugger with foldouts for the clock, the levels, props, equipment and the
 * look of a battle. SetupScreen keeps the screen and adds the groups in turn; their buttons and
 * toggles call back into GmActions, ApiHelper, UserModel and RunningManager. Labels are given
 * functions rather than fixed texts, and actions that change a shown value call RefreshWidgets.
 * Each group closes its foldout before the next one opens.
 */
#include "ui/hub/gm/GameDMDebugScene.h"

#include <fmt/format.h>

#include "app/dialog/DialogManager.h"
#include "app/save/ReflashDataManager.h"
#include "app/text/Translation.h"
#include "config/ChapterTables.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "engine/core/Text.h"
#include "model/operations/Battle.h"
#include "model/operations/GmGrants.h"
#include "model/record/UserModel.h"
#include "model/runtime/RunningManager.h"
#include "ui/hub/gm/GmActions.h"

namespace keld {
namespace {

constexpr int kFirstChapter = 1;
/// The quality of the equipment that the page grants.
constexpr const char* kGrantedQuality = "4";

// Button text and the seconds it adds to the clock: an hour is 3600, a day 86400.
const std::vector<std::pair<const char*, int>> kClockSteps = {
    {"Add 1m", 60}, {"Add 10m", 600}, {"Add 1h", 3600}, {"Add 1D", 86400}};
// Prop IDs, each of which gets an amount field; AddPropGroup leaves out those without a row in the
// props table.
const std::vector<std::string> kItems = {
    "Gold",        "Diamond",       "Physical",     "CarPiece",      "EquipStrength", "EquipUpgradDrawing",
    "CardGoldKey", "CardSilverKey", "EquipGoldKey", "EquipSilverKey"};
const std::vector<std::string> kSkillPieces = {"P111H",       "P111I",       "P111M",      "P111N",    "P111O",
                                               "P111P",       "P111Q",       "P111R",      "P111S",    "P111O_1",
                                               "P111O_2",     "RanShaoPing", "ChiLun",     "IceUAV",   "SphereLight",
                                               "DianCiHuZao", "FangWeiCar",  "P111_Light", "P111_Ice", "P111_Fire"};

}  // namespace

// The clock texts come from GmActions, as in the GM dialog, so both places word them alike.
std::string GameDMDebugScene::GetOffsetTime() { return GmActions::ShiftText(); }
std::string GameDMDebugScene::GetOnLineTime() { return GmActions::OnlineTimeText(); }
std::string GameDMDebugScene::GetAllTime() { return GmActions::AllTimeText(); }
int64_t GameDMDebugScene::GetPropCount(const std::string& propID) { return UserModel::Instance().PropCount(propID); }
int GameDMDebugScene::GetCurChapterID() { return UserModel::Instance().mChapterID; }

// Writes the value twice: to the page's own field, which gives the toggle its first state, and to
// the RunningManager flag, which the GM dialog shows too. The two setters below work the same way
// for their flags.
void GameDMDebugScene::SetMyBool(bool value) {
    _myOpenBattleUI = value;
    RunningManager::Instance()->mIsOpenBattleUI = value;
}

void GameDMDebugScene::SetMyBool1(bool value) {
    _myOpenBattleGreenBg = value;
    RunningManager::Instance()->mIsOpenBattleGreenBg = value;
}

void GameDMDebugScene::SetMyBool2(bool value) {
    _myOpenBattleGM = value;
    RunningManager::Instance()->mIsOpenBattleGM = value;
}

// The pointer is kept because SkipLevel runs from a button and refreshes the page through it, long
// after this call has returned.
void GameDMDebugScene::SetupScreen(Debugger::Screen& screen) {
    mScreen = &screen;
    AddTimeTools(screen);
    AddLevelTools(screen);
    AddPropGroup(screen, "Item Management", kItems);
    AddPropGroup(screen, "Skill Fragment", kSkillPieces);
    AddEquipTools(screen);
    AddLookTools(screen);
}

void GameDMDebugScene::AddTimeTools(Debugger::Screen& screen) {
    screen.OpenFoldout("Time Management", false);
    screen.Label("Offset Time:", &GetOffsetTime);
    screen.Label("Online Time:", &GetOnLineTime);
    screen.Label("All Online Time:", &GetAllTime);
    for (const auto& [label, seconds] : kClockSteps) {
        // The refresh check must follow the shift, so that it sees the new time; the widgets come
        // last to show the outcome of both. The captured screen has to outlive the button.
        screen.Button(label, [&screen, seconds] {
            GmActions::ShiftClock(seconds);
            ReflashDataManager::Instance()->CkeckReflash();
            screen.RefreshWidgets();
        });
    }
    screen.CloseFoldout();
}

void GameDMDebugScene::AddLevelTools(Debugger::Screen& screen) {
    screen.OpenFoldout("Level Management", false);
    screen.Label("Current Level:", [] { return std::to_string(GetCurChapterID()); });
    screen.Button("Skip level", [this] { SkipLevel(); });
    screen.Button("Previous Level", [&screen] {
        UserModel::Instance().StepBackChapter(kFirstChapter);
        screen.RefreshWidgets();
    });
    screen.Toggle(
        "Open Battle GM", _myOpenBattleGM, [this](bool on) { SetMyBool2(on); }, [this] { return GetMyBool2(); });
    screen.CloseFoldout();
}

// Passes the current chapter by starting a battle and ending it at once at the chapter's last
// level: with levels 101, 102 and 103 it ends at 103. The end is asked for only after the start
// has succeeded, and the page refreshes only after the end has.
void GameDMDebugScene::SkipLevel() {
    DialogManager::Instance()->DestroyAllDialog();
    const int chapterID = GetCurChapterID();
    const Static_Chapter_t* row = StaticDataInterface::Chapter().GetChapterData(chapterID);
    // Without a row or any level there is nothing to end at, and back() on an empty list would be
    // undefined. The dialogs are already closed by then.
    if (!row || row->LevelIds.empty()) return;
    const int lastLevel = row->LevelIds.back();
    Debugger::Screen* screen = mScreen;
    // The callbacks hold plain values and the screen pointer, not `this` or the table row, so they
    // do not rely on the scene object when they run.
    ApiHelper::StartBattle(chapterID, false, [chapterID, lastLevel, screen](int code, const BattleChapterData&) {
        if (code != ResultCode::kDone) return;
        ApiHelper::EndBattle(chapterID, lastLevel, true, 0, [screen](int ended, const GoodsList&) {
            if (ended == ResultCode::kDone && screen) screen->RefreshWidgets();
        });
    });
}

void GameDMDebugScene::AddPropGroup(Debugger::Screen& screen, const std::string& title,
                                    const std::vector<std::string>& ids) {
    screen.OpenFoldout(title, false);
    for (const std::string& id : ids) {
        // An ID that the table does not know is passed over, and the rest of the group still
        // appears.
        if (const auto* row = StaticDataInterface::Props().GetProps(id)) {
            AddPropTools(screen, StringExtensions::GetTranslation(row->Name), id);
        }
    }
    screen.CloseFoldout();
}

// The typed number replaces the amount held and is not added to it: 500 typed over 200 asks for
// 500. Both lambdas copy the ID, as they run long after this call.
void GameDMDebugScene::AddPropTools(Debugger::Screen& screen, const std::string& propName, const std::string& propID) {
    const auto setAmount = [&screen, propID](const std::string& text) {
        const auto amount = TryParseLong(text);
        // Text that is not a number, or one outside the 32-bit range such as 3000000000, is
        // dropped without a message. Negative numbers within the range pass.
        if (!amount || *amount < INT32_MIN || *amount > INT32_MAX) return;
        ApiHelper::GmSetProps(propID, *amount);
        // At once: the page may be gone by the time the disk has written the amount.
        screen.RefreshWidgets();
    };
    screen.ButtonWithInput("Update [" + propName + "]:", "New amount", setAmount,
                           [propID] { return std::to_string(GetPropCount(propID)); });
}

void GameDMDebugScene::AddEquipTools(Debugger::Screen& screen) {
    screen.OpenFoldout("Equipment", false);
    for (const auto* row : StaticDataInterface::Equip().GetAllEquipData()) {
        const std::string label = fmt::format("{0} add {1}", StringExtensions::GetTranslation(row->Name), 1);
        // Each button copies its row's ID and grants one piece at kGrantedQuality, whatever kind
        // of equipment it is.
        screen.Button(label, [id = row->Id] { ApiHelper::GmGrantEquip(id, kGrantedQuality); });
    }
    screen.CloseFoldout();
}

// Each toggle gets a starting value, a setter and a getter, so the page can read the flag again
// after it has been built.
void GameDMDebugScene::AddLookTools(Debugger::Screen& screen) {
    screen.OpenFoldout("Battle Green Bg", false);
    screen.Toggle(
        "Open Game UI", _myOpenBattleUI, [this](bool on) { SetMyBool(on); }, [this] { return GetMyBool(); });
    screen.Toggle(
        "Open Game Green Bg", _myOpenBattleGreenBg, [this](bool on) { SetMyBool1(on); },
        [this] { return GetMyBool1(); });
    screen.CloseFoldout();
}

}  // namespace keld
