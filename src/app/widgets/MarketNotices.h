#pragma once

// Two notices that a release for the Chinese market shows and others do not: the settings switch each of them on.

#include <string>

#include "engine/scene/Node.h"

namespace keld {

class Label;

/// The filing line of the game's licence, with a link to the registry that holds it.
class ICPInfoWidget : public Component {
public:
    static constexpr const char* kRegistryUrl = "https://beian.miit.gov.cn/";

    /// Opens the registry's page.
    void OnClick();
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<Label> mICPNumber;
};

/// The players' chat group: its number, and a button that copies it and opens the messenger to join.
class QQGroupWidget : public Component {
public:
    void AddGroup();
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<Label> mQQNum;
    std::string mQQRealNum, mQQRealKey;
};

}  // namespace keld
