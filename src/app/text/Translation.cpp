#include "app/text/Translation.h"

#include "engine/core/Logging.h"
#include "engine/ui/Label.h"

namespace keld {
namespace {

struct Installed {
    std::unique_ptr<TranslationSource> source = std::make_unique<TranslationSource>();
};

}  // namespace

TranslationSource& TranslationSource::Current() { return *Global<Installed>().source; }

void TranslationSource::Install(std::unique_ptr<TranslationSource> source) {
    Global<Installed>().source = std::move(source);
    Label::SetTranslator([](const std::string& key) { return Current().Translate(key); });
    Label::TranslateAll();
}

std::string StringExtensions::GetTranslation(const std::string& str) {
    if (!str.empty()) return TranslationSource::Current().Translate(str);
    LogError("字符串为空无法翻译");
    return str;
}

void TextExtensions::SetTextValue(Label* label, const std::string& des, bool isTranslation) {
    if (!label) return LogError("Text 组件为 null，无法设置文本！");
    isTranslation ? label->SetTextUntilTranslated(des) : label->SetKey(des);
}

}  // namespace keld
