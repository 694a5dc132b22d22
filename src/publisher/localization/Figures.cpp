/*
 * Turns numbers into text through ICU, by the rules of one language. A `Figures` fixes its locale
 * when it is made, so a later `SetCurrentLanguage` changes only what `Current` gives from then on.
 * The writing methods describe the wanted form in a string, get the formatter for it from a shared
 * cache through `Kept`, and pass the result through `Written`, which handles failure. Small counts
 * need no formatter and skip this path.
 */
#include "publisher/localization/Figures.h"

#include <fmt/format.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <cmath>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Global.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

using icu::number::LocalizedNumberFormatter;
using icu::number::Notation;
using icu::number::NumberFormatter;
using icu::number::Precision;

/// The largest count, and percent, that is written out whole; larger ones are shortened.
constexpr int64_t kLargestPlainCount = 9999;
// `Price` pads the remainder to two digits, which fits only a hundredth.
constexpr int kCentsPerUnit = 100;

/// The locale of each language of the translation table.
constexpr std::pair<std::string_view, std::string_view> kLocales[] = {
    {"ENGLISH", "en"},
    {"SIMPLIFIED CHINESE", "zh-Hans"},
    {"TRADITIONAL CHINESE", "zh-Hant"},
    {"FRENCH", "fr"},
    {"JAPANESE", "ja"},
    {"GERMAN", "de"},
    {"KOREAN", "ko"},
    {"BAHASA (INDONESIA)", "id"},
    {"SPANISH", "es"},
    {"ITALIAN", "it"},
    {"PORTUGESE [PT]", "pt"},
    {"RUSSIAN", "ru"},
};
constexpr std::string_view kEnglishLocale = "en";

// The match is exact, case included: "SPANISH" gives "es", while "Spanish" falls through to
// English.
std::string_view LocaleOf(std::string_view languageCode) {
    for (const auto& [code, locale] : kLocales) {
        if (code == languageCode) return locale;
    }
    return kEnglishLocale;
}

struct CurrentLanguage {
    std::string code = "ENGLISH";
};

UNumberSignDisplay SignDisplay(Figures::Sign sign) {
    // The "always" display puts a plus before zero as well, as in "+0".
    return sign == Figures::Sign::Always ? UNUM_SIGN_ALWAYS : UNUM_SIGN_AUTO;
}

/// Every figure leaves thousands unseparated, as the game writes its whole numbers.
LocalizedNumberFormatter Plain(const std::string& locale) {
    return NumberFormatter::withLocale(icu::Locale(locale.c_str())).grouping(UNUM_GROUPING_OFF);
}

/// The formatters made so far, by the locale and the form that they write: the fight's HUD writes a figure every
/// frame, and a new formatter for each figure took ten to twenty times as long (`Figures/Write`).
struct Formatters {
    // An `unordered_map` does not move its elements when it grows, so the references that `Kept`
    // returns outlast later insertions.
    std::unordered_map<std::string, LocalizedNumberFormatter> byForm;
};

// `make` runs only when `form` is new. The form must therefore name every setting that `make`
// uses, or two different figures would share one formatter. One decimal in English with the
// default sign has the form "en decimal 1 0".
template <class Make>
const LocalizedNumberFormatter& Kept(const std::string& form, Make make) {
    auto& byForm = Global<Formatters>().byForm;
    const auto found = byForm.find(form);
    return found != byForm.end() ? found->second : byForm.emplace(form, make()).first->second;
}

// `status` still carries the outcome of the formatting step, and ICU calls do nothing once it
// holds a failure. One check after `toString` thus covers both steps. A failure is logged and
// gives an empty text.
std::string Written(const icu::number::FormattedNumber& formatted, UErrorCode& status, std::string_view what) {
    std::string text;
    const icu::UnicodeString written = formatted.toString(status);
    if (U_FAILURE(status)) {
        LogError("a figure ({}) could not be written: {}", what, u_errorName(status));
        return text;
    }
    return written.toUTF8String(text);
}

template <class Number>
std::string Format(const LocalizedNumberFormatter& formatter, Number number, std::string_view what) {
    UErrorCode status = U_ZERO_ERROR;
    // Whole numbers keep to the integer call, as a double cannot hold every `int64_t` above 2^53
    // exactly.
    if constexpr (std::is_floating_point_v<Number>) {
        return Written(formatter.formatDouble(number, status), status, what);
    } else {
        return Written(formatter.formatInt(number, status), status, what);
    }
}

}  // namespace

Figures Figures::Current() { return Figures(Global<CurrentLanguage>().code); }

void Figures::SetCurrentLanguage(std::string_view languageCode) { Global<CurrentLanguage>().code = languageCode; }

Figures::Figures(std::string_view languageCode) : mLocale(LocaleOf(languageCode)) {}

std::string Figures::Decimal(double value, int fractionDigits, Sign sign) const {
    const auto& formatter = Kept(fmt::format("{} decimal {} {}", mLocale, fractionDigits, static_cast<int>(sign)), [&] {
        // Missing digits are filled with zeros, and ICU rounds halves to the even digit by
        // default: with two digits, 1.5 is "1.50" and 0.125 is "0.12" in English.
        return Plain(mLocale).precision(Precision::fixedFraction(fractionDigits)).sign(SignDisplay(sign));
    });
    return Format(formatter, value, "decimal");
}

std::string Figures::Number(double value, int mostFractionDigits) const {
    const auto& formatter = Kept(fmt::format("{} number {}", mLocale, mostFractionDigits),
                                 [&] { return Plain(mLocale).precision(Precision::maxFraction(mostFractionDigits)); });
    return Format(formatter, value, "number");
}

std::string Figures::Percent(double percent, int fractionDigits, Sign sign) const {
    // The size is judged without the sign, so -12000 is shortened just as 12000 is.
    const bool isShortened = std::abs(percent) > kLargestPlainCount;
    const std::string form =
        fmt::format("{} percent {} {} {}", mLocale, fractionDigits, static_cast<int>(sign), isShortened);
    const auto& formatter = Kept(form, [&] {
        // The percent unit only adds the sign and does not multiply, so 6 is written as six
        // percent.
        auto base = Plain(mLocale).unit(icu::NoUnit::percent()).sign(SignDisplay(sign));
        // The shortened form ignores `fractionDigits` and keeps one decimal at most.
        if (isShortened) return base.notation(Notation::compactShort()).precision(Precision::maxFraction(1));
        return base.precision(Precision::fixedFraction(fractionDigits));
    });
    return Format(formatter, percent, "percent");
}

std::string Figures::Count(int64_t count) const {
    // Negative counts of any size also end here: -20000 stays "-20000", whereas 25800 goes on to
    // become "25.8K".
    if (count <= kLargestPlainCount) return std::to_string(count);
    const auto& formatter = Kept(fmt::format("{} count", mLocale), [&] {
        return Plain(mLocale).notation(Notation::compactShort()).precision(Precision::maxFraction(1));
    });
    return Format(formatter, count, "count");
}

// The amount is put together as text with its minus sign apart, since -5 / 100 is 0 and would lose
// it: -5 cents become "-0.05".
std::string Figures::Price(int64_t cents, std::string_view currency, Cents shown) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString code = icu::UnicodeString::fromUTF8(currency);
    const icu::CurrencyUnit unit(code.getTerminatedBuffer(), status);
    if (U_FAILURE(status)) {
        LogError("a price in \"{}\", which is no currency code, cannot be written", currency);
        // With no usable currency the bare number of cents is returned, so 99 is written "99" and
        // not "0.99".
        return std::to_string(cents);
    }
    const UNumberTrailingZeroDisplay zeros =
        shown == Cents::UnlessWhole ? UNUM_TRAILING_ZERO_HIDE_IF_WHOLE : UNUM_TRAILING_ZERO_AUTO;
    const auto& formatter = Kept(fmt::format("{} price {} {}", mLocale, currency, static_cast<int>(shown)), [&] {
        // The currency decides how many decimals are shown: two for USD, none for JPY, where 100
        // hundredths are written as 1.
        return Plain(mLocale).unit(unit).precision(
            Precision::currency(UCURR_USAGE_STANDARD).trailingZeroDisplay(zeros));
    });
    // The cents are written through the library's decimal text, so that 0.99 is never a binary fraction.
    const std::string amount = fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", std::abs(cents) / kCentsPerUnit,
                                           std::abs(cents) % kCentsPerUnit);
    return Written(formatter.formatDecimal(amount, status), status, "price");
}

}  // namespace keld
