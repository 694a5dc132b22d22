#pragma once

namespace keld {

enum class LANGUAGE { Default, CN, TW, EN };

/// The literals that the whole game shares. Saves and tables hold them, so their spelling is fixed.
struct Constant {
    using Text = const char*;

    static constexpr LANGUAGE VersionLanguage = LANGUAGE::CN;

    // Keys in the save file and the daily-reset store.
    static constexpr Text KEY_VERSION_LANGUARE = "KEY_VERSION_LANGUARE";
    static constexpr Text KEY_USER_SAVE_DATA = "KEY_USER_SAVE_DATA_KELDRIMSTOW";
    static constexpr Text KEY_GM_OFFLINE_TIME = "KEY_GM_OFFLINE_TIME";
    static constexpr Text KEY_SIDE_BAR_REWARD = "KEY_SIDE_BAR_REWARD";
    static constexpr Text KEY_FAKE_DEVICE_ID = "KEY_FAKE_DEVICE_ID";
    static constexpr Text KEY_DAY_LOTTERY = "KEY_DAY_LOTTERY";
    static constexpr Text KEY_SHOW_FIVE_STAR = "KEY_SHOW_FIVE_STAR";
    static constexpr Text KEY_LOGIN_DAY_COUNT = "KEY_LOGIN_DAY_COUNT";
    static constexpr Text KEY_SIGN_IN = "KEY_SIGN_IN";
    static constexpr Text KEY_7_DAY_CHALLENGE_TASK = "KEY_7_DAY_CHALLENGE_TASK";

    // Event-bus routes. They carry no payload unless one is named.
    static constexpr Text MSG_NOTIFY_UPRETA_SHORTCUT_TT = "MSG_NOTIFY_UPRETA_SHORTCUT_TT";
    static constexpr Text MSG_SAVE_DATA = "MSG_SAVE_DATA";
    static constexpr Text MSG_CHANGE_LANGUAGE = "MSG_CHANGE_LANGUAGE";
    static constexpr Text MSG_SHAKE_SCREEN = "MSG_SHAKE_SCREEN";
    static constexpr Text MSG_UPDATE_PROPS = "MSG_UPDATE_PROPS";
    /// Payload: the tab to select: "shop", "skill", "talent" or "equip".
    static constexpr Text MSG_CHANGE_DIALOG = "MSG_CHANGE_DIALOG";
    /// Payload: the selected bottom tab.
    static constexpr Text MSG_OPEN_BOTTOM_DIALOG = "MSG_OPEN_BOTTOM_DIALOG";
    static constexpr Text MSG_NOTIFY_UPLEVEL_CARD = "MSG_NOTIFY_UPLEVEL_CARD";
    /// Payload: the id of the talent node.
    static constexpr Text MSG_NOTIFY_TALENT_TREE_POINT = "MSG_NOTIFY_TALENT_TREE_POINT";
    static constexpr Text MSG_NOTIFY_CHANGE_CAR = "MSG_NOTIFY_CHANGE_CAR";
    static constexpr Text MSG_NOTIFY_REFRESH_BRICK = "MSG_NOTIFY_REFRESH_BRICK";
    /// Payload: the id of the chapter shown.
    static constexpr Text MSG_NOTIFY_CHANGE_LEVELID = "MSG_NOTIFY_CHANGE_LEVELID";
    static constexpr Text MSG_NOTIFY_BUY_VIP = "MSG_NOTIFY_BUY_VIP";
    static constexpr Text MSG_NOTIFY_SIGN_RECIEVE = "MSG_NOTIFY_SIGN_RECIEVE";
    static constexpr Text MSG_NOTIFY_SEVENETASK_RECIEVE = "MSG_NOTIFY_SEVENETASK_RECIEVE";
    /// Payload: the uids of all equipped pieces.
    static constexpr Text MSG_NOTIFY_EQUIP_ONWAR = "MSG_NOTIFY_EQUIP_ONWAR";
    static constexpr Text MSG_NOTIFY_EQUIP_LV_UP = "MSG_NOTIFY_EQUIP_LV_UP";
    static constexpr Text MSG_NOTIFY_EQUIP_RESET = "MSG_NOTIFY_EQUIP_RESET";
    /// Payload: the uid of the selected piece.
    static constexpr Text MSG_NOTIFY_EQUIP_SELECT = "MSG_NOTIFY_EQUIP_SELECT";
    static constexpr Text MSG_NOTIFY_SLOT_FRESH_RED = "MSG_NOTIFY_EQUIP_FRESH_RED";
    static constexpr Text MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK = "MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK";
    static constexpr Text MSG_NOTIFY_EXEC_TASK = "MSG_NOTIFY_EXEC_TASK";
    static constexpr Text MSG_NOTIFY_NEW_GIFT_RECIEVE = "MSG_NOTIFY_NEW_GIFT_RECIEVE";
    static constexpr Text MSG_NOTIFY_BUILD_UP = "MSG_NOTIFY_BUILD_UP";
    static constexpr Text MSG_NOTIFY_EXEC_TRAIN_EVENT = "MSG_NOTIFY_EXEC_TRAIN_EVENT";
    static constexpr Text MSG_NOTIFY_CHANGESHOP_POSITION = "MSG_NOTIFY_CHANGESHOP_POSITION";
    static constexpr Text MSG_NOTIFY_DOWNWEIGHT_BUTTONCLICK = "MSG_NOTIFY_DOWNWEIGHT_BUTTONCLICK";
    static constexpr Text MSG_NOTIFY_CHANGE_LAUANGE = "MSG_NOTIFY_CHANGE_LAUANGE";
    static constexpr Text MSG_NOTIFY_OPEN_SHOP_BOX = "MSG_NOTIFY_OPEN_SHOP_BOX";

    // Scene names.
    static constexpr Text TestScene = "TestScene";
    static constexpr Text StartScene = "StartScene";
    static constexpr Text MainScene = "MainScene";
    static constexpr Text BattleScene = "BattleScene";
    static constexpr Text PullBrickScene = "PullBrickScene";

    // Dialog templates. Each file is named like the class on its root.
    static constexpr Text MiniAppCreateShortcutDialog = "Dialog/MiniApp/MiniAppCreateShortcutDialog.prefab";
    static constexpr Text MiniAppSideBarDialog = "Dialog/MiniApp/MiniAppSideBarDialog.prefab";
    static constexpr Text GMPropsListDialog = "Dialog/GMTool/GMPropsListDialog.prefab";
    static constexpr Text FiveStarAppraiseDialog = "Dialog/FiveStarAppraise/FiveStarAppraiseDialog.prefab";
    static constexpr Text AppraiseDialog = "Dialog/FiveStarAppraise/AppraiseDialog.prefab";
    static constexpr Text SuitableAgeDialog = "Dialog/SuitableAge/SuitableAgeDialog.prefab";
    static constexpr Text SettingDialog = "Dialog/Setting/SettingDialog.prefab";
    static constexpr Text LanguageDialog = "Dialog/Setting/LanguageDialog.prefab";
    static constexpr Text ShopBoxRewardDialog = "Dialog/ShopDialog/ShopBoxRewardDialog.prefab";
    static constexpr Text ShopDialog = "Dialog/ShopDialog/ShopDialog.prefab";
    static constexpr Text GetChooseEquipDialog = "Dialog/ShopDialog/GetChooseEquipDialog.prefab";
    static constexpr Text ShopBoxRuleDialog = "Dialog/ShopDialog/ShopBoxRuleDialog.prefab";
    static constexpr Text ShowRewardDialog = "Dialog/Common/ShowRewardDialog.prefab";
    static constexpr Text CommonGoodMsgDialog = "Dialog/Common/CommonGoodMsgDialog.prefab";
    static constexpr Text EqSimpleInfoDialog = "Dialog/Common/EqSimpleInfoDialog.prefab";
    static constexpr Text CommonSkillMsgDialog = "Dialog/Common/CommonSkillMsgDialog.prefab";
    static constexpr Text CommonGetRewardDialog = "Dialog/Common/CommonGetRewardDialog.prefab";
    static constexpr Text PropNoEnoughDialog = "Dialog/Common/PropNoEnoughDialog.prefab";
    static constexpr Text VipOneDialog = "Dialog/Common/VipOneDialog.prefab";
    static constexpr Text CheckNetWorkDialog = "Dialog/Common/CheckNetWorkDialog.prefab";
    static constexpr Text ShopInorgeAdDialog = "Dialog/Common/ShopInorgeAdDialog.prefab";
    static constexpr Text CarMsgDialog = "Dialog/Common/CarMsgDialog.prefab";
    static constexpr Text CommonMsgDialog = "Dialog/Common/CommonMsgDialog.prefab";
    static constexpr Text BattleEndDialog = "Dialog/BattleUI/BattleEndDialog.prefab";
    static constexpr Text BattlePauseDialog = "Dialog/BattleUI/BattlePauseDialog.prefab";
    static constexpr Text ThreeChooseDialog = "Dialog/BattleUI/ThreeChooseDialog.prefab";
    static constexpr Text BattleShopDialog = "Dialog/BattleUI/BattleShopDialog.prefab";
    static constexpr Text MultSpeedRemainDialog = "Dialog/BattleUI/MultSpeedRemainDialog.prefab";
    static constexpr Text BattleShopAdDialog = "Dialog/BattleUI/BattleShopAdDialog.prefab";
    static constexpr Text OpenTreasureDialog = "Dialog/OpenTreasureDialog/OpenTreasureDialog.prefab";
    static constexpr Text MainDialog = "Dialog/MainDialog/MainDialog.prefab";
    static constexpr Text TalentTreeDialog = "Dialog/TalentTreeDialog/TalentTreeDialog.prefab";
    static constexpr Text TalentTreePointDialog = "Dialog/TalentTreeDialog/TalentTreePointDialog.prefab";
    static constexpr Text ManorDialog = "Dialog/ManorDialog/ManorDialog.prefab";
    static constexpr Text CarListDialog = "Dialog/CarListDialog/CarListDialog.prefab";
    static constexpr Text CarSkillMsgDialog = "Dialog/CarListDialog/CarSkillMsgDialog.prefab";
    static constexpr Text SkillListDialog = "Dialog/SkillTalentDialog/SkillListDialog.prefab";
    static constexpr Text SkillMsgDialog = "Dialog/SkillTalentDialog/SkillMsgDialog.prefab";
    static constexpr Text SkillAllAttackMsg = "Dialog/SkillTalentDialog/SkillAllAttackMsg.prefab";
    static constexpr Text GetSkillDialog = "Dialog/GetSkillDialog/GetSkillDialog.prefab";
    static constexpr Text EquipmentListDialog = "Dialog/EquipmentDialog/EquipmentListDialog.prefab";
    static constexpr Text EqInfoDialog = "Dialog/EquipmentDialog/EqInfoDialog.prefab";
    static constexpr Text SynthesizeDialog = "Dialog/EquipmentDialog/SynthesizeDialog.prefab";
    static constexpr Text EquipDecomposeDialog = "Dialog/EquipmentDialog/EquipDecomposeDialog.prefab";
    static constexpr Text ShopVipDialog = "Dialog/ShopVipDialog/ShopVipDialog.prefab";
    static constexpr Text SignInDialog = "Dialog/SignInDialog/SignInDialog.prefab";
    static constexpr Text ThreeDayDialog = "Dialog/ThreeDayDialog/ThreeDayDialog.prefab";
    static constexpr Text SevenDayTaskDialog = "Dialog/SevenDayTaskDialog/SevenDayTaskDialog.prefab";
    static constexpr Text HangeUpDialog = "Dialog/HangeUpDialog/HangeUpDialog.prefab";
    static constexpr Text ShopLimitGiftDialog = "Dialog/ShopGiftPushDialog/ShopLimitGiftDialog.prefab";
    static constexpr Text ShopLimitGiftListDialog = "Dialog/ShopGiftPushDialog/ShopLimitGiftListDialog.prefab";
    static constexpr Text SixSEquipGiftPushDialog = "Dialog/ShopGiftPushDialog/SixSEquipGiftPushDialog.prefab";
    static constexpr Text InBattleAdDialog = "Dialog/BattleAd/InBattleAdDialog.prefab";
    static constexpr Text InBattleRebirdDialog = "Dialog/BattleAd/InBattleRebirdDialog.prefab";
    static constexpr Text BattleEndExtraRewardDialog = "Dialog/BattleAd/BattleEndExtraRewardDialog.prefab";
    static constexpr Text FundsDialog = "Dialog/ShopFundsDialog/FundsDialog.prefab";
    static constexpr Text BattlePassBuyDialog = "Dialog/ShopFundsDialog/BattlePassBuyDialog.prefab";
    static constexpr Text EventDialog = "Dialog/EventDialog/EventDialog.prefab";
    static constexpr Text ShopAdGiftDialog = "Dialog/ShopAdGiftDialog/ShopAdGiftDialog.prefab";
    static constexpr Text InorgeInterstitialADDialog =
        "Dialog/InorgeInterstitialADDialog/InorgeInterstitialADDialog.prefab";
    static constexpr Text BuyAfterInorgeInterstitialADDialog =
        "Dialog/InorgeInterstitialADDialog/BuyAfterInorgeInterstitialADDialog.prefab";

    // Keys under which the unlock tables list each feature.
    static constexpr Text Function_Key_Shop = "FunctionShop";
    static constexpr Text Function_Key_Tree = "FunctionDrill";
    static constexpr Text Function_Key_Car = "FunctionCar";
    static constexpr Text Function_Key_Equip = "FunctionEquip";
    static constexpr Text Function_Key_Skill = "FunctionSkill";
    static constexpr Text Function_Key_Sign = "FunctionSign";
    static constexpr Text Function_Key_Vip = "FunctionVip";
    static constexpr Text Function_Key_SevenDayTask = "FunctionSevenDayTask";
    static constexpr Text Function_Key_HangUp = "FunctionHangUp";
    static constexpr Text Function_Key_NewGift = "FunctionNewGift";
    static constexpr Text Function_Key_FunctionTalentFund = "FunctionTalentFund";
    static constexpr Text Function_Key_FunctionChapterFund = "FunctionChapterFund";
    static constexpr Text Function_Key_FunctionBattlePass = "FunctionBattlePass";
    static constexpr Text Function_Key_FunctionAdFund = "FunctionAdFund";
    static constexpr Text Function_Key_FunctionEvent = "FunctionEvent";
    static constexpr Text Function_Key_FunctionOpenInorgeAdShow = "FunctionOpenInorgeAdShow";

    // Currencies, items and boxes.
    static constexpr Text Gold_ID = "Gold";
    static constexpr Text RandomSkill_ID = "P111SSS";
    static constexpr Text Diamond_ID = "Diamond";
    static constexpr Text XMinRandomSkill_ID = "P111SSSTime_1";
    static constexpr Text Physical_ID = "Physical";
    static constexpr Text AdFreeCoupons = "AdFreeCoupons";
    static constexpr Text Car_ID = "CarPiece";
    static constexpr Text EquipUpgradDrawing = "EquipUpgradDrawing";
    static constexpr Text CarGold_ID = "CarGold";
    static constexpr Text OneBox_ID = "1";
    static constexpr Text EquipStrength_ID = "EquipStrength";
    static constexpr Text TenBox_ID = "2";
    static constexpr Text ChallengeTaskRewardPoint = "ChallengeRewardPoint";
    static constexpr Text TaskScore = "TaskScore";
    static constexpr Text Skill_Prop_Not_Enough = "Skill_Prop_Not_Enough";

    // Props that bricks carry, and in-level upgrades.
    static constexpr Text HpProp_ID = "prop02";
    static constexpr Text NormalProp_ID = "prop11";
    static constexpr Text IceProp_ID = "prop07";
    static constexpr Text FireProp_ID = "prop08";
    static constexpr Text OilProp_ID = "prop12";
    static constexpr Text ForceProp_ID = "prop13";
    static constexpr Text StarProp_ID = "prop20";
    static constexpr Text StarPropSkill_ID = "prop29";
    static constexpr Text PaoDanPropSkill_ID = "prop30";
    static constexpr Text DaoDanPropSkill_ID = "prop31";
    static constexpr Text BoLiPropSkill_ID = "prop32";
    static constexpr Text ForcePropSkill_ID = "prop33";
    static constexpr Text JiGuanQiangSkill_ID = "prop40";
    static constexpr Text TntProp_ID = "prop21";
    static constexpr Text RobatProp_ID = "prop25";
    static constexpr Text FireRobatProp_ID = "prop25_1";
    static constexpr Text LightRobatProp_ID = "prop25_2";
    static constexpr Text Lightning_ID = "prop23";
    static constexpr Text Luker_ID = "prop24";
    static constexpr Text CarProp_ID = "prop26";
    static constexpr Text ThreeProp_ID = "prop27";
    static constexpr Text SlideProp_ID = "prop28";
    static constexpr Text OilPropSkill_ID = "prop37";
    static constexpr Text IceZhenProp_ID = "propQ";
    static constexpr Text IceXueProp_ID = "propR";
    static constexpr Text NoPeopelFlyProp_ID = "propS";
    static constexpr Text RanShaoPing_ID = "RanShaoPing";
    static constexpr Text ChiLun_ID = "ChiLun";
    static constexpr Text IceUAV_ID = "IceUAV";
    static constexpr Text DuYeFire_ID = "DuYeFire";
    static constexpr Text DuZhen_ID = "DuZhen";
    static constexpr Text SphereLight_ID = "SphereLight";
    static constexpr Text DianCiHuZao_1 = "DianCiHuZao_1";
    static constexpr Text DianCiHuZaoBrick = "DianCiHuZao";
    static constexpr Text YiLiaoBao = "YiLiaoBao";
    static constexpr Text PingGai = "PingGai";
    static constexpr Text BlackTail = "prop41";
    static constexpr Text FanTanDuZen = "FanTanDuZen";
    static constexpr Text FanTanDuZen_1 = "FanTanDuZen_1";
    static constexpr Text FangWeiCar = "FangWeiCar";
    static constexpr Text FangWeiCar_1 = "FangWeiCar_1";
    static constexpr Text XingFenJi = "XingFenJi";

    /// The guide group that a new player starts with.
    static constexpr int FirstGUID_ID = 101;
};

}  // namespace keld
