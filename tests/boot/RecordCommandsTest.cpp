/*
 * Runs script lines through one driver and checks that what the setting commands change is what
 * the reading ones see, and that a line which cannot hold or be carried out throws.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "drive/Driver.h"

namespace keld {
namespace {

TEST(RecordCommandsTest, SetUpCommandsChangeWhatExpectAndRecordSee) {
    std::ostringstream out;
    Driver driver({}, out);
    for (const char* line : {"set mProps.Gold 10", "give Gold 5", "expect mProps.Gold 15", "expect mProps.Gold > 9",
                             "expect mProps.Nothing absent", "set mUnlockDrillIds a;b", "expect mUnlockDrillIds.size 2",
                             "record mUnlockDrillIds.1"}) {
        driver.Run(line);
    }
    // Lists count from 0, so index 1 of a;b is b.
    EXPECT_EQ(out.str(), "b\n");

    for (const char* line : {"expect mProps.Gold 16", "expect mProps.Gold < 15", "expect mProps.Nothing >= 0",
                             "expect mTypo absent", "set mTypo 1", "set mProps.Gold many", "give Nothing 1"}) {
        EXPECT_THROW(driver.Run(line), std::runtime_error) << line;
    }
    // Gold is still 15: no refused line above changed it.
    for (const char* line : {"skip tutorial", "expect mProps.Gold 15", "expect mFinishedGuideGroupList.size > 1"})
        driver.Run(line);
}

}  // namespace
}  // namespace keld
