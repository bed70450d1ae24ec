#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the game may ask of the phone it runs on. Every value is settable, since here the desktop stands in for the
/// phone: the settings choose them at start-up and tests change them at will.
enum class RuntimePlatform { Android, IPhonePlayer, Other };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// System languages, with the numbers that stored records and servers use.
enum class SystemLanguage {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

class Device {
 public:
  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);

  static NetworkReachability Reachability();
  static void SetReachability(NetworkReachability reachability);

  static SystemLanguage Language();
  static void SetLanguage(SystemLanguage language);
  /// Every language, in number order.
  static std::vector<SystemLanguage> Languages();
  static std::string_view LanguageName(SystemLanguage language);
  /// By name, as `LanguageName` writes it; none for an unknown name.
  static std::optional<SystemLanguage> ParseLanguage(std::string_view name);

  static std::string AppVersion();
  static void SetAppVersion(std::string version);
  static std::string GraphicsDeviceName();
  static void SetGraphicsDeviceName(std::string name);
  static std::string DeviceModel();
  static void SetDeviceModel(std::string model);

  static void SetClipboardText(std::string text);
  static std::string ClipboardText();

  /// Hands the address to the desktop's opener through SDL, which passes it as one argument, never through a shell:
  /// a page opens in the default browser, a mail link in the mail program. Only http, https and mailto addresses
  /// are opened. While recording, addresses are kept instead of opened, for tests and the driver.
  static void OpenUrl(const std::string& url);
  static void SetRecordOpenedUrls(bool record);
  static std::vector<std::string> OpenedUrls();
  /// Hears every address handed to `OpenUrl`, whether opened, refused or recorded; an empty function stops it.
  static void SetOpenUrlObserver(std::function<void(const std::string&)> observer);

  /// Back to the defaults, for tests.
  static void Reset();
};

}  // namespace engine
