#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keld {

/// Writes the figures that a player reads as the language writes them: its decimal mark, its percent sign and the
/// space before it, its short forms of large counts ("25,8 mil", "2.6万") and where it puts a currency. Every screen
/// writes a fraction, a percent, a shortened count or a price through it; whole numbers stay plain digits.
class Figures {
public:
    /// Whether a figure that is not negative has a "+" before it, as a gain has.
    enum class Sign { OnlyMinus, Always };
    /// Whether a whole price keeps its cents ("$1.00") or drops them ("$1").
    enum class Cents { Always, UnlessWhole };

    /// The figures of the language that the game speaks now.
    static Figures Current();
    /// The language that `Current` writes in, by the code that the translation table names it by ("SPANISH").
    static void SetCurrentLanguage(std::string_view languageCode);

    /// The figures of one language, by the translation table's code; an unknown code writes as English does.
    explicit Figures(std::string_view languageCode);

    /// `value` with exactly `fractionDigits` digits after the decimal mark, and no thousands separators.
    std::string Decimal(double value, int fractionDigits, Sign sign = Sign::OnlyMinus) const;
    /// `value` as short as it is, with at most `mostFractionDigits` after the decimal mark: "12" or "1,5".
    std::string Number(double value, int mostFractionDigits) const;
    /// `percent` (6 for six percent) with its sign, as "6,0 %" or "6.0%".
    std::string Percent(double percent, int fractionDigits = 0, Sign sign = Sign::OnlyMinus) const;
    /// A count, plain up to 9999 and beyond that shortened to one decimal at most, as "25.8K" or "25,8 mil".
    std::string Count(int64_t count) const;
    /// A price of `cents` hundredths in the currency of the ISO 4217 code `currency`, as "$0.99" or "0,99 US$".
    std::string Price(int64_t cents, std::string_view currency, Cents shown = Cents::Always) const;

    /// The locale of the formatting library by which the language is written, such as "es" or "zh-Hans".
    const std::string& Locale() const { return mLocale; }

private:
    std::string mLocale;
};

}  // namespace keld
