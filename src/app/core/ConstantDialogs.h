/*
 * Holds the resource paths of the dialog templates as compile-time constants, so that a mistyped
 * name fails to compile, where a mistyped literal would show only at run time. Every path runs
 * from Dialog/ through one folder to the file, and the constant is spelt like the file without its
 * extension, so the two are to be renamed together. The constants are inline, so all units that
 * include the header share one object for each. Text is a bare pointer: == between two of them
 * compares addresses, not letters.
 */
#pragma once

namespace keld::Constant {

using Text = const char*;

// Dialog templates. Each file is named like the class on its root.
inline constexpr Text MiniAppCreateShortcutDialog = "Dialog/MiniApp/MiniAppCreateShortcutDialog.prefab";
inline constexpr Text MiniAppSideBarDialog = "Dialog/MiniApp/MiniAppSideBarDialog.prefab";
inline constexpr Text GMPropsListDialog = "Dialog/GMTool/GMPropsListDialog.prefab";
inline constexpr Text FiveStarAppraiseDialog = "Dialog/FiveStarAppraise/FiveStarAppraiseDialog.prefab";
// Shares the folder of FiveStarAppraiseDialog but is a template of its own; the folder's name does
// not tell which of the two is meant.
inline constexpr Text AppraiseDialog = "Dialog/FiveStarAppraise/AppraiseDialog.prefab";
inline constexpr Text SuitableAgeDialog = "Dialog/SuitableAge/SuitableAgeDialog.prefab";
inline constexpr Text SettingDialog = "Dialog/Setting/SettingDialog.prefab";
inline constexpr Text LanguageDialog = "Dialog/Setting/LanguageDialog.prefab";
inline constexpr Text ShopBoxRewardDialog = "Dialog/ShopDialog/ShopBoxRewardDialog.prefab";
inline constexpr Text ShopDialog = "Dialog/ShopDialog/ShopDialog.prefab";
// Lies with the shop's dialogs and not in EquipmentDialog, so a search for equipment templates by
// folder misses it.
inline constexpr Text GetChooseEquipDialog = "Dialog/ShopDialog/GetChooseEquipDialog.prefab";
inline constexpr Text ShopBoxRuleDialog = "Dialog/ShopDialog/ShopBoxRuleDialog.prefab";
// The Common folder starts here. Only some of its files carry the prefix Common, so the prefix
// cannot be used to work out the folder.
inline constexpr Text ShowRewardDialog = "Dialog/Common/ShowRewardDialog.prefab";
inline constexpr Text CommonGoodMsgDialog = "Dialog/Common/CommonGoodMsgDialog.prefab";
// The counterpart in name, EqInfoDialog, lies in EquipmentDialog; the two paths differ in folder
// as well as in file.
inline constexpr Text EqSimpleInfoDialog = "Dialog/Common/EqSimpleInfoDialog.prefab";
inline constexpr Text CommonSkillMsgDialog = "Dialog/Common/CommonSkillMsgDialog.prefab";
inline constexpr Text CommonGetRewardDialog = "Dialog/Common/CommonGetRewardDialog.prefab";
inline constexpr Text PropNoEnoughDialog = "Dialog/Common/PropNoEnoughDialog.prefab";
inline constexpr Text VipOneDialog = "Dialog/Common/VipOneDialog.prefab";
inline constexpr Text CheckNetWorkDialog = "Dialog/Common/CheckNetWorkDialog.prefab";
inline constexpr Text ShopInorgeAdDialog = "Dialog/Common/ShopInorgeAdDialog.prefab";
inline constexpr Text CarMsgDialog = "Dialog/Common/CarMsgDialog.prefab";
inline constexpr Text CommonMsgDialog = "Dialog/Common/CommonMsgDialog.prefab";
inline constexpr Text BattleEndDialog = "Dialog/BattleUI/BattleEndDialog.prefab";
inline constexpr Text BattlePauseDialog = "Dialog/BattleUI/BattlePauseDialog.prefab";
inline constexpr Text ThreeChooseDialog = "Dialog/BattleUI/ThreeChooseDialog.prefab";
inline constexpr Text BattleShopDialog = "Dialog/BattleUI/BattleShopDialog.prefab";
inline constexpr Text MultSpeedRemainDialog = "Dialog/BattleUI/MultSpeedRemainDialog.prefab";
// Belongs to the BattleUI folder despite the Ad in its name; the BattleAd folder has its own three
// entries further down.
inline constexpr Text BattleShopAdDialog = "Dialog/BattleUI/BattleShopAdDialog.prefab";
inline constexpr Text OpenTreasureDialog = "Dialog/OpenTreasureDialog/OpenTreasureDialog.prefab";
inline constexpr Text MainDialog = "Dialog/MainDialog/MainDialog.prefab";
inline constexpr Text TalentTreeDialog = "Dialog/TalentTreeDialog/TalentTreeDialog.prefab";
inline constexpr Text TalentTreePointDialog = "Dialog/TalentTreeDialog/TalentTreePointDialog.prefab";
inline constexpr Text ManorDialog = "Dialog/ManorDialog/ManorDialog.prefab";
inline constexpr Text CarListDialog = "Dialog/CarListDialog/CarListDialog.prefab";
// Filed under CarListDialog, apart from SkillMsgDialog in SkillTalentDialog and
// CommonSkillMsgDialog in Common.
inline constexpr Text CarSkillMsgDialog = "Dialog/CarListDialog/CarSkillMsgDialog.prefab";
inline constexpr Text SkillListDialog = "Dialog/SkillTalentDialog/SkillListDialog.prefab";
inline constexpr Text SkillMsgDialog = "Dialog/SkillTalentDialog/SkillMsgDialog.prefab";
// The only name here that does not end in Dialog, so code that picks templates by that ending
// would pass it over.
inline constexpr Text SkillAllAttackMsg = "Dialog/SkillTalentDialog/SkillAllAttackMsg.prefab";
inline constexpr Text GetSkillDialog = "Dialog/GetSkillDialog/GetSkillDialog.prefab";
inline constexpr Text EquipmentListDialog = "Dialog/EquipmentDialog/EquipmentListDialog.prefab";
inline constexpr Text EqInfoDialog = "Dialog/EquipmentDialog/EqInfoDialog.prefab";
inline constexpr Text SynthesizeDialog = "Dialog/EquipmentDialog/SynthesizeDialog.prefab";
inline constexpr Text EquipDecomposeDialog = "Dialog/EquipmentDialog/EquipDecomposeDialog.prefab";
inline constexpr Text ShopVipDialog = "Dialog/ShopVipDialog/ShopVipDialog.prefab";
inline constexpr Text SignInDialog = "Dialog/SignInDialog/SignInDialog.prefab";
inline constexpr Text ThreeDayDialog = "Dialog/ThreeDayDialog/ThreeDayDialog.prefab";
inline constexpr Text SevenDayTaskDialog = "Dialog/SevenDayTaskDialog/SevenDayTaskDialog.prefab";
inline constexpr Text HangeUpDialog = "Dialog/HangeUpDialog/HangeUpDialog.prefab";
// The folder ShopGiftPushDialog has no template of the same name: a path cannot be built by
// doubling the folder's name, as it could for SignInDialog.
inline constexpr Text ShopLimitGiftDialog = "Dialog/ShopGiftPushDialog/ShopLimitGiftDialog.prefab";
inline constexpr Text ShopLimitGiftListDialog = "Dialog/ShopGiftPushDialog/ShopLimitGiftListDialog.prefab";
inline constexpr Text SixSEquipGiftPushDialog = "Dialog/ShopGiftPushDialog/SixSEquipGiftPushDialog.prefab";
inline constexpr Text InBattleAdDialog = "Dialog/BattleAd/InBattleAdDialog.prefab";
inline constexpr Text InBattleRebirdDialog = "Dialog/BattleAd/InBattleRebirdDialog.prefab";
inline constexpr Text BattleEndExtraRewardDialog = "Dialog/BattleAd/BattleEndExtraRewardDialog.prefab";
// Likewise, ShopFundsDialog is only a folder, shared by this template and BattlePassBuyDialog.
inline constexpr Text FundsDialog = "Dialog/ShopFundsDialog/FundsDialog.prefab";
inline constexpr Text BattlePassBuyDialog = "Dialog/ShopFundsDialog/BattlePassBuyDialog.prefab";
inline constexpr Text EventDialog = "Dialog/EventDialog/EventDialog.prefab";
inline constexpr Text ShopAdGiftDialog = "Dialog/ShopAdGiftDialog/ShopAdGiftDialog.prefab";
inline constexpr Text InorgeInterstitialADDialog =
    "Dialog/InorgeInterstitialADDialog/InorgeInterstitialADDialog.prefab";
// Contains the whole name of the entry above, so a search for InorgeInterstitialADDialog finds
// both; a rename by plain text replacement would change this one too.
inline constexpr Text BuyAfterInorgeInterstitialADDialog =
    "Dialog/InorgeInterstitialADDialog/BuyAfterInorgeInterstitialADDialog.prefab";

}  // namespace keld::Constant
