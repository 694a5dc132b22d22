/*
 * Checks that the arguments of a log line are formatted only while a listener takes its severity.
 * An argument that counts its own formatting makes the work visible, and listeners in nested
 * scopes come and go around the calls.
 */
#include "engine/core/Logging.h"

#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace keld {
namespace {

/// Counts how often a line that holds it is formatted.
struct Counted {
    // A pointer, because the formatter receives the object as const and must still raise the
    // count.
    int* formats;
};

}  // namespace
}  // namespace keld

template <>
struct fmt::formatter<keld::Counted> : fmt::formatter<int> {
    // Prints the count after raising it, so the text also tells which formatting it was.
    auto format(const keld::Counted& counted, format_context& context) const {
        return fmt::formatter<int>::format(++*counted.formats, context);
    }
};

namespace keld {
namespace {

struct LoggingTest : EngineTest {};

TEST_F(LoggingTest, ALineIsFormattedOnlyWhenSomethingTakesItsSeverity) {
    int formats = 0;
    LogDebug("unheard {}", Counted{&formats});
    LogInfo("unheard {}", Counted{&formats});
    EXPECT_EQ(formats, 0);

    std::vector<std::string> heard;
    {
        const LogListener infoAndUp([&](Severity, std::string_view line) { heard.emplace_back(line); }, Severity::Info);
        LogDebug("unheard {}", Counted{&formats});
        EXPECT_EQ(formats, 0);
        LogInfo("heard {}", Counted{&formats});
        // This text is ready made, so here the severity must hold it back at delivery.
        WriteLog(Severity::Debug, "unheard");
        {
            const LogListener everything([&](Severity, std::string_view line) { heard.emplace_back(line); });
            LogDebug("debug {} of {}", Counted{&formats}, "two");
        }
        LogDebug("unheard {}", Counted{&formats});
    }
    LogDebug("unheard {}", Counted{&formats});
    EXPECT_EQ(formats, 2);
    // The debug line appears once, from the inner listener, since the outer one takes Info and up.
    EXPECT_EQ(heard, (std::vector<std::string>{"heard 1", "debug 2 of two"}));
}

}  // namespace
}  // namespace keld
