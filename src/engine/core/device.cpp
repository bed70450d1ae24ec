/*
 * Answers the game's questions about its phone from one process-wide record of settable values,
 * and passes clipboard text and web addresses on to the desktop through SDL. Getters and setters
 * lock the record's mutex for the length of one access and hand out copies, so a caller holds no
 * reference into it. Language names come from a constant table and need no lock. The mutex is not
 * recursive, so code that holds it must not call back into `Device`.
 */
#include "engine/core/device.h"

#include <SDL.h>

#include <array>
#include <mutex>

#include "engine/core/log.h"

namespace engine {
namespace {

// The position is the `SystemLanguage` number, so the order must follow the enum: index 10 is
// English in both. A new language needs an entry here, its enum value and a larger array size.
constexpr std::array<std::string_view, 43> kLanguageNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

struct State {
  std::mutex mutex;  // Reachability and language are read from loader threads too.
  RuntimePlatform platform = RuntimePlatform::Android;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  SystemLanguage language = SystemLanguage::English;
  std::string app_version = "1.0.0";
  std::string gpu = "Mesa";
  std::string model = "Desktop";
  std::string clipboard;
  bool record_urls = false;
  std::vector<std::string> opened;
  std::function<void(const std::string&)> url_observer;
};

// Built on first use, which the language makes thread-safe, so it also works for callers that run
// during static initialisation.
State& TheState() {
  static State state;
  return state;
}

// The address must go on after the scheme: "mailto:" alone is refused, "mailto:a" passes. The
// comparison is exact, so the scheme has to be in lower case.
bool Openable(const std::string& url) {
  for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
    if (url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0) return true;
  }
  return false;
}

}  // namespace

RuntimePlatform Device::Platform() {
  std::lock_guard lock(TheState().mutex);
  return TheState().platform;
}
void Device::SetPlatform(RuntimePlatform platform) {
  std::lock_guard lock(TheState().mutex);
  TheState().platform = platform;
}

NetworkReachability Device::Reachability() {
  std::lock_guard lock(TheState().mutex);
  return TheState().reachability;
}
void Device::SetReachability(NetworkReachability reachability) {
  std::lock_guard lock(TheState().mutex);
  TheState().reachability = reachability;
}

SystemLanguage Device::Language() {
  std::lock_guard lock(TheState().mutex);
  return TheState().language;
}
void Device::SetLanguage(SystemLanguage language) {
  std::lock_guard lock(TheState().mutex);
  TheState().language = language;
}

std::vector<SystemLanguage> Device::Languages() {
  std::vector<SystemLanguage> languages;
  for (size_t i = 0; i < kLanguageNames.size(); ++i) languages.push_back(static_cast<SystemLanguage>(i));
  return languages;
}

std::string_view Device::LanguageName(SystemLanguage language) {
  const auto index = static_cast<size_t>(language);
  // A negative number turns into a huge index in the cast above, so this one test catches both
  // ends. The view points at a string literal and stays valid.
  return index < kLanguageNames.size() ? kLanguageNames[index] : "Unknown";
}

// Matches case and spelling exactly: "German" gives 15, "german" gives none. "Unknown" is itself
// in the table, so it gives `SystemLanguage::Unknown` rather than none.
std::optional<SystemLanguage> Device::ParseLanguage(std::string_view name) {
  for (size_t i = 0; i < kLanguageNames.size(); ++i) {
    if (kLanguageNames[i] == name) return static_cast<SystemLanguage>(i);
  }
  return std::nullopt;
}

std::string Device::AppVersion() {
  std::lock_guard lock(TheState().mutex);
  return TheState().app_version;
}
void Device::SetAppVersion(std::string version) {
  std::lock_guard lock(TheState().mutex);
  TheState().app_version = std::move(version);
}
std::string Device::GraphicsDeviceName() {
  std::lock_guard lock(TheState().mutex);
  return TheState().gpu;
}
void Device::SetGraphicsDeviceName(std::string name) {
  std::lock_guard lock(TheState().mutex);
  TheState().gpu = std::move(name);
}
std::string Device::DeviceModel() {
  std::lock_guard lock(TheState().mutex);
  return TheState().model;
}
void Device::SetDeviceModel(std::string model) {
  std::lock_guard lock(TheState().mutex);
  TheState().model = std::move(model);
}

void Device::SetClipboardText(std::string text) {
  // Without a window there is no system clipboard, but the game still reads back what it wrote.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_SetClipboardText(text.c_str());
  std::lock_guard lock(TheState().mutex);
  // Moved only now, after SDL has read the text above. The copy is kept with a window too, as
  // `ClipboardText` falls back to it when the system clipboard has no text.
  TheState().clipboard = std::move(text);
}

std::string Device::ClipboardText() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasClipboardText()) {
    // SDL allocates this text, so it is copied and then released with `SDL_free`.
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
  }
  std::lock_guard lock(TheState().mutex);
  return TheState().clipboard;
}

void Device::OpenUrl(const std::string& url) {
  std::function<void(const std::string&)> observer;
  {
    std::lock_guard lock(TheState().mutex);
    // Copied out so that it runs without the lock; an observer that calls `Device`, for instance
    // to read `OpenedUrls`, would otherwise deadlock.
    observer = TheState().url_observer;
  }
  if (observer) observer(url);
  {
    std::lock_guard lock(TheState().mutex);
    // Tested after the observer has run, so recording switched on by the observer already holds
    // for this address. It also comes before the scheme check, so addresses that would be refused
    // are recorded as well.
    if (TheState().record_urls) {
      TheState().opened.push_back(url);
      return;
    }
  }
  if (!Openable(url)) {
    LogWarning("OpenUrl: refused an address that is not http, https or mailto");
    return;
  }
  // The desktop's own opener: a page in the default browser, a mail link in the mail program.
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("OpenUrl: the desktop opened nothing: {}", SDL_GetError());
}

void Device::SetRecordOpenedUrls(bool record) {
  std::lock_guard lock(TheState().mutex);
  // Switching recording off keeps the addresses gathered so far; `Reset` is what empties the list.
  TheState().record_urls = record;
}

void Device::SetOpenUrlObserver(std::function<void(const std::string&)> observer) {
  std::lock_guard lock(TheState().mutex);
  TheState().url_observer = std::move(observer);
}

std::vector<std::string> Device::OpenedUrls() {
  std::lock_guard lock(TheState().mutex);
  return TheState().opened;
}

void Device::Reset() {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  // These three values repeat the initialisers in `State`, so a changed default must be changed in
  // both places.
  state.platform = RuntimePlatform::Android;
  state.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  state.language = SystemLanguage::English;
  state.clipboard.clear();
  state.record_urls = false;
  state.opened.clear();
  state.url_observer = nullptr;
}

}  // namespace engine
