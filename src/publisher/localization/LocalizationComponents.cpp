/*
 * Puts looked-up texts into labels and lets a person switch languages while the game runs.
 * Translator looks its key up through Localization when it starts or is enabled, as its two flags
 * say. The other two components steer the language of the whole game, through a callable method or
 * through keys.
 */
#include "publisher/localization/LocalizationComponents.h"

#include "engine/core/Value.h"
#include "engine/input/Input.h"
#include "publisher/localization/Localization.h"

namespace keld {

REGISTER_CLASS(Translator);
REGISTER_CLASS(LocalizationTest);
REGISTER_CLASS(LocalizationDebugger);

void Translator::Translate(const std::optional<std::string>& language) {
    if (Label* label = Sibling<Label>()) label->SetText(Localization::GetTranslation(key, language));
}

// Translate does not call this. The format is read, changed in two fields and written back, so the
// label's other settings stay.
void Translator::UpdateRightToLeft() {
    Label* label = Sibling<Label>();
    if (!label) return;
    TextFormat format = label->Format();
    format.rightToLeft = Localization::IsRightToLeftLanguage();
    format.horizontal = format.rightToLeft ? HorizontalAlign::Right : HorizontalAlign::Left;
    label->SetFormat(format);
}

void Translator::OnStart() {
    if (mAtStart) Translate();
}

void Translator::OnEnable() {
    if (mOnEnable) Translate();
}

void LocalizationTest::Describe(Fields& fields) {
    FIELD(mSample);
    fields.Method("SwitchLanguage", [](const Value& code) { Localization::SetLanguage(code.ToString()); });
}

void LocalizationTest::OnStart() { mSample->SetText("Brick, Ziegel, кирпич, 砖块, レンガ, 벽돌"); }

void LocalizationDebugger::OnUpdate() {
    const auto& codes = Localization::LanguageCodes();
    if (Input::WasKeyPressed(Key::L) && !codes.empty()) {
        Localization::SetLongestStringMode(false);
        // The counter runs apart from the current language: with 3 codes, presses pick 0, 1, 2,
        // then 0 again.
        Localization::SetLanguage(codes[mNextLanguage++ % codes.size()]);
    }
    if (Input::WasKeyPressed(Key::O)) {
        Localization::SetLongestStringMode(true);
        Localization::TranslateAll();
    }
}

}  // namespace keld
