#include <sys/resource.h>
#include <sys/wait.h>

#include <optional>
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

using SaveLimitsTest = EngineTest;

TEST_F(SaveLimitsTest, AFileSizeLimitIsToldAsAFullDiskAndEndsNothing) {
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        constexpr rlim_t kLimit = 8192;
        const rlimit limit{kLimit, kLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        Game::OpenSave({});
        PlayerPrefsEx::SetString("record", std::string(2 * kLimit, 'x'));
        DiskWriter::Finish();
        const std::optional<SaveProblem>& problem = PlayerPrefsEx::Problem();
        _exit(problem && problem->kind == SaveProblem::Kind::DiskFull ? 0 : 1);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the game was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the limit was not told as a full disk";
}

TEST_F(SaveLimitsTest, AVersionWhoseCopyAsReadCannotBeWrittenIsNeverWrittenOver) {
    constexpr rlim_t kLimit = 8192;
    const std::string save = Folders::UserData() + "/save.dat";
    // A text that is not UTF-8, which reading leaves out, and larger than a copy may be written.
    const std::string asRead = R"({"name":")" + std::string(2 * kLimit, '\xff') + R"(","gold":1})";
    ASSERT_TRUE(DurableFile(save).Write(asRead));
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        const rlimit limit{kLimit, kLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        Game::OpenSave({});
        PlayerPrefsEx::GetString("name", "");
        for (int gold = 2; gold <= 3; ++gold) PlayerPrefsEx::SetInt("gold", gold);
        DiskWriter::Finish();
        _exit(PlayerPrefsEx::Problem() ? 0 : 1);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the game was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the player was not told that the game cannot save";
    const auto isAsRead = [&](const char* version) { return DurableFile::Peek(save + version) == asRead; };
    EXPECT_TRUE(isAsRead("") || isAsRead(".previous") || isAsRead(".damaged-1")) << "what was left out is lost";
}

TEST_F(SaveLimitsTest, ACopyAsReadIsToldAsKeptOnlyOnceItIsOnDisk) {
    constexpr rlim_t kLimit = 8192;
    const std::string save = Folders::UserData() + "/save.dat";
    const std::string asRead = R"({"name":")" + std::string(2 * kLimit, '\xff') + R"(","gold":1})";
    ASSERT_TRUE(DurableFile(save).Write(asRead));
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        using enum PlayerPrefsEx::Notice;
        std::optional<FullDisk> full(std::in_place, kLimit);
        Game::OpenSave({});
        PlayerPrefsEx::GetString("name", "");
        if (PlayerPrefsEx::Untold() != std::vector{PartNotKept}) _exit(2);
        PlayerPrefsEx::Told();
        // Room is made: the next save keeps the copy first, and the player is to hear of it.
        full.reset();
        PlayerPrefsEx::SetInt("gold", 2);
        DiskWriter::Finish();
        _exit(PlayerPrefsEx::Untold() == std::vector{PartLeftOut} ? 0 : 3);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the game was ended by signal " << WTERMSIG(status);
    EXPECT_NE(WEXITSTATUS(status), 2) << "a copy that could not be written was told as kept";
    EXPECT_NE(WEXITSTATUS(status), 3) << "a copy written later was not told as kept";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(DurableFile::Peek(save + ".damaged-1"), asRead);
}

}  // namespace
}  // namespace keld
