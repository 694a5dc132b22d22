#pragma once

#include <optional>

#include "engine/ui/Label.h"

namespace keld {

/// Puts the translation of one key into the label of its node. A change of language does not reach it.
class Translator : public Component {
public:
    virtual void Translate(const std::optional<std::string>& language = {});
    /// Aligns the label to the side on which the current language starts.
    void UpdateRightToLeft();
    void Describe(Fields& fields) override { fields("key", key)("atStart", mAtStart)("onEnable", mOnEnable); }

    std::string key;

private:
    void OnStart() override;
    void OnEnable() override;

    bool mAtStart = true;
    bool mOnEnable = false;
};

/// For trying a translation out: shows a sample text, and offers `SwitchLanguage(CODE)` to the controls below it.
class LocalizationTest : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<Label> mSample;
};

/// A translator's aid for debug runs: L steps through the languages, O shows each text's widest translation.
class LocalizationDebugger : public Component {
    void OnUpdate() override;

    size_t mNextLanguage = 0;
};

}  // namespace keld
