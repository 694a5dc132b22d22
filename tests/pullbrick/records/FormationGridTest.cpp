/*
 * Builds a formation grid from template text and checks which cells a battle size shows, how the
 * numbers in the cells become the formation text, and how a cell is found by grid place or world
 * place. A test calls `Make` first, since `grid` is null until then. `Make` puts a cell's node at
 * its own column and row, so the same numbers serve for both kinds of place.
 */
#include <fmt/format.h>

#include "engine/assets/Template.h"
#include "engine/ui/TextInput.h"
#include "pullbrick/records/BattlePosition.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

/// A grid of 6 columns and 4 rows, 1 unit apart, whose cells hold "0"; `extra` is added at the end.
class FormationGridTest : public EngineTest {
public:
    void Make(const std::string& extra = "") {
        std::string cells;
        for (int column = 0; column < 6; ++column) {
            // The list runs column by column with `extra` last, and look-ups that find two matches
            // depend on this order.
            for (int row = 0; row < 4; ++row) cells += Cell(column, row);
        }
        const std::string xml = fmt::format(R"(<Node class="BattlePositionGroupComponent">{}{}</Node>)", cells, extra);
        grid = Template::Parse(xml, "grid").Instantiate()->Get<BattlePositionGroupComponent>();
        grid->ResetAllEditText();
    }

    // The `bind` attributes put the cell into the group's list and the text input into the cell's
    // `mInputField`.
    static std::string Cell(int column, int row, const std::string& name = "") {
        return fmt::format(R"(<Node name="{}" class="BattlePositionComponent" mPosX="{}" mPosY="{}" pos="{},{}"
                                   bind="mBattlePositionComponentList"><TextInput bind="mInputField"/></Node>)",
                           name.empty() ? fmt::format("Cell{}{}", column, row) : name, column, row, column, row);
    }

    // The look-up gives null for a place without a cell, so callers must stay within the 6 columns
    // and 4 rows.
    BattlePositionComponent& At(int column, int row) const {
        return *grid->GetComByBasePos({static_cast<float>(column), static_cast<float>(row)});
    }
    void Write(int column, int row, const std::string& text) const { At(column, row).mInputField->SetText(text); }

    // A cell is written as its column, then its row: "20" is column 2, row 0.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const BattlePositionComponent* cell : grid->mBattlePositionComponentList) {
            if (cell->GetNode().IsActiveSelf()) shown.push_back(fmt::format("{}{}", cell->mPosX, cell->mPosY));
        }
        return shown;
    }

    BattlePositionGroupComponent* grid = nullptr;
};

TEST_F(FormationGridTest, EachSizeShowsItsBlockOfCells) {
    Make();
    // Columns are shown from the middle and rows from 0: "2;2" gives columns 2 and 3 with rows 0
    // and 1. "5;5" matches no block and shows nothing.
    const struct {
        const char* key;
        size_t count;
        std::vector<std::string> someShown, someHidden;
    } cases[] = {
        {"2;2", 4, {"20", "31"}, {"10", "22", "40"}},
        {"4;2", 8, {"41", "10"}, {"00", "12", "50"}},
        {"4;3", 12, {"12", "42"}, {"03", "13"}},
        {"4;4", 16, {"13", "43"}, {"00", "50"}},
        {"6;4", 24, {"00", "53"}, {}},
        {"5;5", 0, {}, {"00", "20"}},
    };
    for (const auto& [key, count, someShown, someHidden] : cases) {
        // The cases share one grid, so a size must also hide what the last one showed: "5;5" comes
        // right after all 24 cells were visible.
        grid->InitByBattleGrids(key);
        const std::vector<std::string> shown = Shown();
        EXPECT_EQ(shown.size(), count) << key;
        for (const std::string& cell : someShown) EXPECT_NE(std::ranges::count(shown, cell), 0) << key << " " << cell;
        for (const std::string& cell : someHidden) EXPECT_EQ(std::ranges::count(shown, cell), 0) << key << " " << cell;
    }
}

TEST_F(FormationGridTest, TheFormationTextListsTheCellsWithANumber) {
    Make();
    EXPECT_EQ(grid->GetFormationMsg(), "");
    Write(2, 0, "5");
    Write(3, 1, "7");
    Write(4, 2, "");
    // An entry is column&row&number, and cells that hold "0" are left out.
    EXPECT_EQ(grid->GetFormationMsg(), "2&0&5|3&1&7");
    grid->ResetAllEditText();
    EXPECT_EQ(grid->GetFormationMsg(), "");
    EXPECT_EQ(At(3, 1).GetEditText(), "0");
}

TEST_F(FormationGridTest, LookUpsTakeTheLastMatchingCellAndOnlyShownOnesByPlace) {
    Make(Cell(1, 1, "Twin"));
    EXPECT_EQ(At(1, 1).GetNode().Name(), "Twin");
    EXPECT_EQ(grid->GetComByBasePos({9, 9}), nullptr);

    grid->InitByBattleGrids("4;2");
    EXPECT_EQ(&grid->GetComByWorldPos({2, -0.3f, 5})->GetNode(), &At(2, 0).GetNode());
    // x = 2.5 is 0.5 away from both column 2 and column 3; column 3 comes later in the list.
    EXPECT_EQ(&grid->GetComByWorldPos({2.5f, 0, 0})->GetNode(), &At(3, 0).GetNode()) << "the later of two near cells";
    EXPECT_EQ(grid->GetComByWorldPos({0, 3, 0}), nullptr) << "cell (0, 3) is hidden";
    EXPECT_EQ(grid->GetComByWorldPos({20, 20, 0}), nullptr);
    EXPECT_EQ(At(4, 1).GetWorldPos(), Vec3(4, 1, 0));
}

}  // namespace
}  // namespace keld
