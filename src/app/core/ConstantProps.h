/*
 * Collects the string ids of props and upgrades as constants without state or logic. The strings
 * follow several patterns (numbered, lettered, suffixed and plain words), so treat an id as an
 * opaque whole and compare it in full, by characters.
 */
#pragma once

namespace keld::Constant {

using Text = const char*;

// Props that bricks carry, and in-level upgrades.
inline constexpr Text HpProp_ID = "prop02";
inline constexpr Text NormalProp_ID = "prop11";
inline constexpr Text IceProp_ID = "prop07";
inline constexpr Text FireProp_ID = "prop08";
inline constexpr Text OilProp_ID = "prop12";
inline constexpr Text ForceProp_ID = "prop13";
inline constexpr Text StarProp_ID = "prop20";
inline constexpr Text StarPropSkill_ID = "prop29";
inline constexpr Text PaoDanPropSkill_ID = "prop30";
inline constexpr Text DaoDanPropSkill_ID = "prop31";
inline constexpr Text BoLiPropSkill_ID = "prop32";
inline constexpr Text ForcePropSkill_ID = "prop33";
inline constexpr Text JiGuanQiangSkill_ID = "prop40";
inline constexpr Text TntProp_ID = "prop21";
inline constexpr Text RobatProp_ID = "prop25";
// The two suffixed ids extend "prop25", so a starts-with test for `RobatProp_ID` accepts all
// three; only a full comparison tells them apart.
inline constexpr Text FireRobatProp_ID = "prop25_1";
inline constexpr Text LightRobatProp_ID = "prop25_2";
inline constexpr Text Lightning_ID = "prop23";
inline constexpr Text Luker_ID = "prop24";
inline constexpr Text CarProp_ID = "prop26";
inline constexpr Text ThreeProp_ID = "prop27";
inline constexpr Text SlideProp_ID = "prop28";
inline constexpr Text OilPropSkill_ID = "prop37";
// These three end in a letter, so code that parses a number after "prop" would fail on them.
inline constexpr Text IceZhenProp_ID = "propQ";
inline constexpr Text IceXueProp_ID = "propR";
inline constexpr Text NoPeopelFlyProp_ID = "propS";
// Most ids from here on are plain words, which a test for the "prop" prefix would miss.
inline constexpr Text RanShaoPing_ID = "RanShaoPing";
inline constexpr Text ChiLun_ID = "ChiLun";
inline constexpr Text IceUAV_ID = "IceUAV";
inline constexpr Text DuYeFire_ID = "DuYeFire";
inline constexpr Text DuZhen_ID = "DuZhen";
inline constexpr Text SphereLight_ID = "SphereLight";
inline constexpr Text DianCiHuZao_1 = "DianCiHuZao_1";
// This is the bare form of the id above, which adds "_1"; the two are different keys.
inline constexpr Text DianCiHuZaoBrick = "DianCiHuZao";
inline constexpr Text YiLiaoBao = "YiLiaoBao";
inline constexpr Text PingGai = "PingGai";
inline constexpr Text BlackTail = "prop41";
inline constexpr Text FanTanDuZen = "FanTanDuZen";
inline constexpr Text FanTanDuZen_1 = "FanTanDuZen_1";
inline constexpr Text FangWeiCar = "FangWeiCar";
inline constexpr Text FangWeiCar_1 = "FangWeiCar_1";
inline constexpr Text XingFenJi = "XingFenJi";

}  // namespace keld::Constant
