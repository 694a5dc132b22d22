#include <sys/resource.h>
#include <sys/wait.h>

#include "app/save/PlayerPrefsEx.h"
#include "boot/Game.h"
#include "engine/platform/DiskWriter.h"
#include "support/EngineTest.h"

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

}  // namespace
}  // namespace keld
