#pragma once

namespace keld::Constant {

using Text = const char*;

// Event-bus routes. They carry no payload unless one is named.
inline constexpr Text MSG_NOTIFY_UPRETA_SHORTCUT_TT = "MSG_NOTIFY_UPRETA_SHORTCUT_TT";
inline constexpr Text MSG_SAVE_DATA = "MSG_SAVE_DATA";
inline constexpr Text MSG_CHANGE_LANGUAGE = "MSG_CHANGE_LANGUAGE";
inline constexpr Text MSG_SHAKE_SCREEN = "MSG_SHAKE_SCREEN";
inline constexpr Text MSG_UPDATE_PROPS = "MSG_UPDATE_PROPS";
/// Payload: the tab to select: "shop", "skill", "talent" or "equip".
inline constexpr Text MSG_CHANGE_DIALOG = "MSG_CHANGE_DIALOG";
/// Payload: the selected bottom tab.
inline constexpr Text MSG_OPEN_BOTTOM_DIALOG = "MSG_OPEN_BOTTOM_DIALOG";
inline constexpr Text MSG_NOTIFY_UPLEVEL_CARD = "MSG_NOTIFY_UPLEVEL_CARD";
/// Payload: the id of the talent node.
inline constexpr Text MSG_NOTIFY_TALENT_TREE_POINT = "MSG_NOTIFY_TALENT_TREE_POINT";
inline constexpr Text MSG_NOTIFY_CHANGE_CAR = "MSG_NOTIFY_CHANGE_CAR";
inline constexpr Text MSG_NOTIFY_REFRESH_BRICK = "MSG_NOTIFY_REFRESH_BRICK";
/// Payload: the id of the chapter shown.
inline constexpr Text MSG_NOTIFY_CHANGE_LEVELID = "MSG_NOTIFY_CHANGE_LEVELID";
inline constexpr Text MSG_NOTIFY_BUY_VIP = "MSG_NOTIFY_BUY_VIP";
inline constexpr Text MSG_NOTIFY_SIGN_RECIEVE = "MSG_NOTIFY_SIGN_RECIEVE";
inline constexpr Text MSG_NOTIFY_SEVENETASK_RECIEVE = "MSG_NOTIFY_SEVENETASK_RECIEVE";
/// Payload: the uids of all equipped pieces.
inline constexpr Text MSG_NOTIFY_EQUIP_ONWAR = "MSG_NOTIFY_EQUIP_ONWAR";
inline constexpr Text MSG_NOTIFY_EQUIP_LV_UP = "MSG_NOTIFY_EQUIP_LV_UP";
inline constexpr Text MSG_NOTIFY_EQUIP_RESET = "MSG_NOTIFY_EQUIP_RESET";
/// Payload: the uid of the selected piece.
inline constexpr Text MSG_NOTIFY_EQUIP_SELECT = "MSG_NOTIFY_EQUIP_SELECT";
inline constexpr Text MSG_NOTIFY_SLOT_FRESH_RED = "MSG_NOTIFY_EQUIP_FRESH_RED";
inline constexpr Text MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK = "MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK";
inline constexpr Text MSG_NOTIFY_EXEC_TASK = "MSG_NOTIFY_EXEC_TASK";
inline constexpr Text MSG_NOTIFY_NEW_GIFT_RECIEVE = "MSG_NOTIFY_NEW_GIFT_RECIEVE";
inline constexpr Text MSG_NOTIFY_BUILD_UP = "MSG_NOTIFY_BUILD_UP";
inline constexpr Text MSG_NOTIFY_EXEC_TRAIN_EVENT = "MSG_NOTIFY_EXEC_TRAIN_EVENT";
inline constexpr Text MSG_NOTIFY_CHANGESHOP_POSITION = "MSG_NOTIFY_CHANGESHOP_POSITION";
inline constexpr Text MSG_NOTIFY_DOWNWEIGHT_BUTTONCLICK = "MSG_NOTIFY_DOWNWEIGHT_BUTTONCLICK";
inline constexpr Text MSG_NOTIFY_CHANGE_LAUANGE = "MSG_NOTIFY_CHANGE_LAUANGE";
inline constexpr Text MSG_NOTIFY_OPEN_SHOP_BOX = "MSG_NOTIFY_OPEN_SHOP_BOX";

}  // namespace keld::Constant
