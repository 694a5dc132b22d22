/*
 * Plugs a page into the debugger through the CustomDebugger overrides: a title, a place in the
 * order and a hook that is handed the screen to fill. The private adders take that same screen,
 * and the static ones among them can touch nothing of the page object. Three look switches live in
 * the object itself.
 */
#pragma once

#include <string>

#include "publisher/debugger/CustomDebugger.h"

namespace keld {

/// The debugger's cheat page: the clock, the chapter, props, skill pieces, equipment and the level's look switches.
class GameDMDebugScene : public Debugger::CustomDebugger {
public:
    std::string GetTitle() const override { return "Cheat Meau"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(Debugger::Screen& screen) override;

    static std::string GetOffsetTime();
    static std::string GetOnLineTime();
    static std::string GetAllTime();
    /// 0 when the player has none.
    static int64_t GetPropCount(const std::string& propID);
    static int GetCurChapterID();

    // The numbers follow neither the names nor the order of the fields: plain MyBool is the battle
    // UI, 1 the green background and 2 the battle GM.
    bool GetMyBool() const { return _myOpenBattleUI; }
    void SetMyBool(bool value);
    bool GetMyBool1() const { return _myOpenBattleGreenBg; }
    void SetMyBool1(bool value);
    bool GetMyBool2() const { return _myOpenBattleGM; }
    void SetMyBool2(bool value);

private:
    void AddTimeTools(Debugger::Screen& screen);
    void AddLevelTools(Debugger::Screen& screen);
    static void AddPropGroup(Debugger::Screen& screen, const std::string& title, const std::vector<std::string>& ids);
    static void AddPropTools(Debugger::Screen& screen, const std::string& propName, const std::string& propID);
    static void AddEquipTools(Debugger::Screen& screen);
    void AddLookTools(Debugger::Screen& screen);
    void SkipLevel();

    bool _myOpenBattleGreenBg = false;
    bool _myOpenBattleUI = true;
    bool _myOpenBattleGM = false;
    Debugger::Screen* mScreen = nullptr;
};

}  // namespace keld
