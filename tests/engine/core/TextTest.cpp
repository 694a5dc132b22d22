#include "engine/core/Text.h"

#include <gtest/gtest.h>

namespace keld {
namespace {

TEST(Excerpt, EscapesEveryControlAndCutsBetweenCharacters) {
    const std::string many(400, 'a'), cutBeforeAccent = std::string(299, 'a') + "é";
    const std::pair<std::string, std::string> cases[] = {{"plain", "plain (5 bytes)"},
                                                         {"a\x1b[2Jb\n\x7f", "a\\x1b[2Jb\\x0a\\x7f (8 bytes)"},
                                                         {"\xc2\x9b"
                                                          "31m é",
                                                          "\\u009b31m é (8 bytes)"},
                                                         {many, many.substr(0, 300) + "… (400 bytes)"},
                                                         {cutBeforeAccent, std::string(299, 'a') + "… (301 bytes)"}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(Excerpt(text), shown) << text.size();
}

}  // namespace
}  // namespace keld
