/*
 * Fills two notices from the settings and the network configuration when they start, and hides the
 * node of one that is switched off. Their buttons reach the code through methods registered by
 * name.
 */
#include "app/widgets/MarketNotices.h"

#include "app/core/GameSettings.h"
#include "app/dialog/DialogManager.h"
#include "app/net/NetConfigManager.h"
#include "app/sdk/PlatformHelper.h"
#include "engine/core/Value.h"
#include "engine/platform/Device.h"
#include "engine/ui/Label.h"

namespace keld {

REGISTER_CLASS(ICPInfoWidget);
REGISTER_CLASS(QQGroupWidget);

void ICPInfoWidget::Describe(Fields& fields) {
    FIELD(mICPNumber);
    fields.Method("OnClick", [this](const Value&) { OnClick(); });
}

void ICPInfoWidget::OnStart() {
    const GameSettings& settings = *GameSettings::Instance();
    // Runs before the label is checked, so a notice without a label is still shown or hidden as
    // set.
    GetNode().SetActive(settings.ICPShow);
    if (!settings.ICPShow || !mICPNumber) return;
    // The filing line is the law's wording, the same in every language.
    mICPNumber->SetText("备案号:" + settings.ICPNumber + " 备案主体:" + settings.ICPCompany);
}

void ICPInfoWidget::OnClick() { Device::OpenUrl(kRegistryUrl); }

void QQGroupWidget::Describe(Fields& fields) {
    FIELD(mQQNum);
    fields.Method("AddGroup", [this](const Value&) { AddGroup(); });
}

void QQGroupWidget::OnStart() {
    const bool isShown = GameSettings::Instance()->QQEnable;
    GetNode().SetActive(isShown);
    if (!isShown) return;
    const NetConfigManager* config = NetConfigManager::Instance();
    // Without a configuration the number and key stay empty, and the label is set to empty text.
    mQQRealNum = config ? config->GetQQNum() : "";
    mQQRealKey = config ? config->GetQQKey() : "";
    if (mQQNum) mQQNum->SetText(mQQRealNum);
}

void QQGroupWidget::AddGroup() {
    DialogManager::Instance()->AddTipDialog("QQ群已复制");
    // Uses the strings read at start, so a configuration that changes later isn't picked up here.
    PlatformHelper::CopyText(mQQRealNum);
    PlatformHelper::AddQQClub(mQQRealNum, mQQRealKey);
}

}  // namespace keld
