#include <sys/resource.h>
#include <sys/wait.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/save/PlayerPrefsEx.h"
#include "boot/Game.h"
#include "engine/core/Folders.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/DurableFile.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace keld {
namespace {

constexpr rlim_t kLimit = 8192;

/// Each test plays in a game of its own, whose file size limit ends with it.
class SaveLimitsTest : public EngineTest {
protected:
    /// Runs `play` in a forked game and gives the status that it ended with; -1 where a signal ended it.
    static int StatusOfAGame(const std::function<int()>& play) {
        const pid_t game = fork();
        if (game == 0) _exit(play());
        int status = 0;
        if (game < 0 || waitpid(game, &status, 0) != game) return -1;
        if (!WIFEXITED(status)) {
            ADD_FAILURE() << "the game was ended by signal " << WTERMSIG(status);
            return -1;
        }
        return WEXITSTATUS(status);
    }

    /// Writes a save with a text that is not UTF-8, which reading leaves out, larger than a copy may be written
    /// under the limit; gives it as written.
    std::string WriteSaveLargerThanTheLimit() {
        const std::string asRead = R"({"name":")" + std::string(2 * kLimit, '\xff') + R"(","gold":1})";
        EXPECT_TRUE(DurableFile(mSave).Write(asRead));
        return asRead;
    }

    const std::string mSave = Folders::UserData() + "/save.dat";
};

TEST_F(SaveLimitsTest, AFileSizeLimitIsToldAsAFullDiskAndEndsNothing) {
    const int status = StatusOfAGame([] {
        const rlimit limit{kLimit, kLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        Game::OpenSave({});
        PlayerPrefsEx::SetString("record", std::string(2 * kLimit, 'x'));
        DiskWriter::Finish();
        const std::optional<SaveProblem>& problem = PlayerPrefsEx::Problem();
        return problem && problem->kind == SaveProblem::Kind::DiskFull ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "the limit was not told as a full disk";
}

TEST_F(SaveLimitsTest, AVersionWhoseCopyAsReadCannotBeWrittenIsNeverWrittenOver) {
    const std::string asRead = WriteSaveLargerThanTheLimit();
    const int status = StatusOfAGame([] {
        const rlimit limit{kLimit, kLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        Game::OpenSave({});
        PlayerPrefsEx::GetString("name", "");
        for (int gold = 2; gold <= 3; ++gold) PlayerPrefsEx::SetInt("gold", gold);
        DiskWriter::Finish();
        return PlayerPrefsEx::Problem() ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "the player was not told that the game cannot save";
    const auto isAsRead = [&](const char* version) { return DurableFile::Peek(mSave + version) == asRead; };
    EXPECT_TRUE(isAsRead("") || isAsRead(".previous") || isAsRead(".damaged-1")) << "what was left out is lost";
}

TEST_F(SaveLimitsTest, ACopyAsReadIsToldAsKeptOnlyOnceItIsOnDisk) {
    const std::string asRead = WriteSaveLargerThanTheLimit();
    const int status = StatusOfAGame([] {
        using enum PlayerPrefsEx::Notice;
        std::optional<FullDisk> full(std::in_place, kLimit);
        Game::OpenSave({});
        PlayerPrefsEx::GetString("name", "");
        if (PlayerPrefsEx::Untold() != std::vector{PartNotKept}) return 2;
        PlayerPrefsEx::Told();
        // Room is made: the next save keeps the copy first, and the player is to hear of it.
        full.reset();
        PlayerPrefsEx::SetInt("gold", 2);
        DiskWriter::Finish();
        return PlayerPrefsEx::Untold() == std::vector{PartLeftOut} ? 0 : 3;
    });
    EXPECT_NE(status, 2) << "a copy that could not be written was told as kept";
    EXPECT_NE(status, 3) << "a copy written later was not told as kept";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(DurableFile::Peek(mSave + ".damaged-1"), asRead);
}

}  // namespace
}  // namespace keld
