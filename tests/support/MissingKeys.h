#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/text/Translation.h"
#include "engine/core/Logging.h"
#include "publisher/localization/Localization.h"

namespace keld {

/// Speaks through the shipped translation table for as long as it lives, and keeps every line that the table logs
/// about a key it does not have.
class MissingKeys {
public:
    MissingKeys() {
        struct FromTable : TranslationSource {
            std::string Translate(const std::string& key) override { return Localization::GetTranslation(key); }
        };
        TranslationSource::Install(std::make_unique<FromTable>());
    }
    ~MissingKeys() { TranslationSource::Install(std::make_unique<TranslationSource>()); }
    MissingKeys(const MissingKeys&) = delete;
    MissingKeys& operator=(const MissingKeys&) = delete;

    /// The logged lines, one a line.
    std::string Lines() const {
        std::string lines;
        for (const std::string& line : mLines) lines += line + "\n";
        return lines;
    }

private:
    std::vector<std::string> mLines;
    LogListener mListener{[this](Severity, std::string_view line) {
        if (line.find("doesn't exist") != line.npos) mLines.emplace_back(line);
    }};
};

}  // namespace keld
