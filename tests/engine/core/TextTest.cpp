/*
 * Runs a table of byte strings through Excerpt and compares each result with the exact text
 * expected, which pins the escaping, the cut after 300 bytes and the byte count at the end.
 */
#include "engine/core/Text.h"

#include <gtest/gtest.h>

namespace keld {
namespace {

TEST(Excerpt, EscapesEveryControlAndEveryByteThatIsNotUtf8AndCutsBetweenCharacters) {
    // A cut at byte 300 would split the two-byte é that follows 299 letters, so only the 299 may
    // be shown. The limit counts bytes of the input: 300 stray bytes come out as 1200 characters.
    const std::string many(400, 'a'), cutBeforeAccent = std::string(299, 'a') + "é", stray(400, '\x80');
    std::string strayShown;
    for (int each = 0; each < 300; ++each) strayShown += "\\x80";
    // The count in brackets is that of the input before escaping.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain (5 bytes)"},
        {"a\x1b[2Jb\n\x7f", "a\\x1b[2Jb\\x0a\\x7f (8 bytes)"},
        {"\xc2\x9b"
         "31m é",
         "\\u009b31m é (8 bytes)"},
        {many, many.substr(0, 300) + "… (400 bytes)"},
        {cutBeforeAccent, std::string(299, 'a') + "… (301 bytes)"},
        // Bytes that start no character: stray, cut short, overlong, a surrogate, past U+10FFFF.
        {"ok\xff\xfe", "ok\\xff\\xfe (4 bytes)"},
        {"\x80é\xc3", "\\x80é\\xc3 (4 bytes)"},
        {"\xc0\xaf \xe0\x80\xaf", "\\xc0\\xaf \\xe0\\x80\\xaf (6 bytes)"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80 (3 bytes)"},
        {"\xf4\x90\x80\x80 \xf4\x8f\xbf\xbf", "\\xf4\\x90\\x80\\x80 \xf4\x8f\xbf\xbf (9 bytes)"},
        {"\xe2\x82", "\\xe2\\x82 (2 bytes)"},
        {"日本 😀", "日本 😀 (11 bytes)"},
        {stray, strayShown + "… (400 bytes)"}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(Excerpt(text), shown) << text.size();
}

}  // namespace
}  // namespace keld
