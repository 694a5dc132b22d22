/*
 * Picks one of two signs for an ad button's icon, index 0 plain or 1 ticket, and applies that
 * sign's picture and rotation. OnStart subscribes to prop changes and draws once; each change
 * message runs Init again, until OnDestroy unsubscribes.
 */
#include "cells/AdItem.h"

#include "app/core/ConstantGoods.h"
#include "app/core/ConstantRoutes.h"
#include "engine/ui/Image.h"
#include "model/record/UserModel.h"
#include "model/rules/shop/Vip.h"

namespace keld {

REGISTER_CLASS(AdItem);

namespace {

constexpr const char* kPlainPicture = "Common/Kit/video.png";
constexpr const char* kTicketPicture = "Common/ImageRes/PropIcons/item_ad_ticket.png";

}  // namespace

void AdItem::Describe(Fields& fields) { FIELD(mAdSprites), FIELD(mRotationAngleList); }

void AdItem::OnCreate() {
    // Pictures from the template win; the order here has to match kPlainSign and kTicketSign.
    if (mAdSprites.empty()) mAdSprites = {Picture::Load(kPlainPicture), Picture::Load(kTicketPicture)};
}

void AdItem::OnStart() {
    MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this);
    Init();
}

void AdItem::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

void AdItem::Init() {
    mAdImg = GetNode().Get<Image>();
    if (!mAdImg) return;
    const bool skipsAll = GameFunction::HasVipEntry(VipEntryType::InorgeAD);
    const bool hasTicket = UserModel::Instance().PropCount(Constant::AdFreeCoupons) >= 1;
    const int sign = !skipsAll && hasTicket ? kTicketSign : kPlainSign;
    // An index past the end of a list leaves that part of the icon as it was, so a template may
    // list fewer entries.
    if (sign < static_cast<int>(mAdSprites.size())) mAdImg->SetSprite(mAdSprites[sign]);
    if (sign < static_cast<int>(mRotationAngleList.size())) GetNode().SetLocalRotation(mRotationAngleList[sign]);
}

void AdItem::MessageCallbackHandler(const std::string& route, const Value&) {
    if (route == Constant::MSG_UPDATE_PROPS) Init();
}

}  // namespace keld
