#pragma once

// The literal texts of the platform bridge, analytics and device utilities:
// object names, record keys, constant texts. The scripted native facade and
// the test data set use them, so they cannot drift from the client.
namespace zt::PlatformConstants {

// Game objects the native side answers to.
inline constexpr const char* PlatformReceiver = "PlatformManager";
inline constexpr const char* PluginReceiver = "PluginUtilManager";

// Texts the records and the bridge share.
inline constexpr const char* Placeholder = "0";
inline constexpr const char* DefaultLoginType = "default";
inline constexpr const char* QQLoginType = "qq";
inline constexpr const char* WechatLoginType = "wechat";
inline constexpr const char* ConstantTextA = "1";
inline constexpr const char* ConstantTextC = "ios";
inline constexpr const char* SpecialPlatformCode = "special";
inline constexpr const char* ExitTarget = "GameExit";
inline constexpr const char* ExitMessage = "OnExitGame";
// TranslatePlatformText: segments, and the delimiter around a segment's game id.
inline constexpr const char* PrimarySeparator = "|";
inline constexpr const char* AlternativeSeparator = "\n";
inline constexpr const char* IdDelimiter = "#";

// The internal payment service (a setting; this is its default).
inline constexpr const char* DefaultInternalPaymentAddress = "http://127.0.0.1/pay";
inline constexpr int InternalPaymentProduct = 594;
// The closed-pay return code.
inline constexpr int PayClosedCode = 52022;

// Keys of the init answer the bridge reads besides "code", "hasUserCenter" and
// "hasBBS": an SDK with its own logout screens signs in again itself; an exit
// dialog is announced by a key of its own (the phone facade has none).
inline constexpr const char* ReloginSuppressedKey = "hasLogoutUI";
inline constexpr const char* HasExitKey = "hasExit";

// Analytics.
inline constexpr const char* AppId = "ztclient";
inline constexpr const char* TrackPlatformKey = "rv_track_platform";
inline constexpr const char* TrackText = "client";
inline constexpr const char* EnterGameButtonText = "login_enter";
inline constexpr const char* PaymentStartText = "payment_start";
inline constexpr const char* PaymentAnswerText = "payment_answer";

// Device.
inline constexpr const char* DeviceIdFile = "device_id";
inline constexpr const char* NetworkMobile = "mobile";
inline constexpr const char* NetworkWifi = "wifi";
inline constexpr const char* NetworkNone = "none";
inline constexpr const char* SystemInfoFormat = "{0}|{1}|{2}";
inline constexpr const char* ResolutionFormat = "{0}x{1}";
inline constexpr const char* AssetFolderFormat = "{0}/{1}";
inline constexpr const char* FileSearchPattern = "*";
inline constexpr const char* CrashReportKey = "ztclient-crash";

}  // namespace zt::PlatformConstants
