/*
 * Builds the local server's picture list from the catalogue and answers lookups on it, on the
 * authored lists and on the version tokens of CDN files. Load does the file reading for the
 * catalogue and lists in one pass and stops at the first error, so a returned object is complete.
 * After that only the token cache changes, under its own mutex, filled by Token the first time a
 * path is asked for. The daily list points into the picture vector, which therefore must not grow,
 * shrink or be reordered once Load has filled it.
 */
#include "desktop/server/server_content.h"

#include <algorithm>

#include "engine/io/file.h"
#include "framework/crypto/md5.h"
#include "framework/text/parse_helper.h"

namespace desktop::server {
namespace {

using Game::JsonValue;

/// Pictures that first show on one day.
constexpr int kPicturesPerDay = 2;
/// Without a word from the catalogue, every sixth picture asks for a video.
constexpr int kVideoLockEvery = 6;

// Each name is both a file stem under content/server/ and the key that List looks up.
constexpr std::string_view kLists[] = {"themes", "news", "banners", "avatars", "offers", "deeplinks", "flips"};

// A parse error gets the file's path in front, since the parser sees only text; a read error is
// passed on as it came.
engine::Result<JsonValue> ReadJson(const std::filesystem::path& file) {
  auto text = engine::ReadTextFile(file);
  if (!text) return text.error();
  auto json = JsonValue::Parse(*text);
  if (!json) return engine::Error{file.string() + ": " + json.message()};
  return json;
}

// A missing member, a null and an empty string all come back as empty text, so callers test for
// emptiness alone and number parsing falls to its default.
std::string TextOf(const JsonValue& object, std::string_view key) {
  const JsonValue* member = object.Find(key);
  if (!member || member->IsNull()) return {};
  return member->ToText();
}

}  // namespace

// Written by hand because a mutex cannot be moved: the new object starts with a fresh one. The
// pointers in daily_ stay valid, since moving a vector hands over its buffer and leaves the
// elements where they are. No lock is taken on the source, so move it only before other threads
// use it.
ServerContent::ServerContent(ServerContent&& other) noexcept
    : pictures_(std::move(other.pictures_)),
      daily_(std::move(other.daily_)),
      classes_(std::move(other.classes_)),
      lists_(std::move(other.lists_)),
      config_(std::move(other.config_)),
      texts_(std::move(other.texts_)),
      cdn_dir_(std::move(other.cdn_dir_)),
      tokens_(std::move(other.tokens_)) {}

engine::Result<ServerContent> ServerContent::Load(const std::filesystem::path& content_dir,
                                                  const std::filesystem::path& cdn_dir) {
  ServerContent content;
  content.cdn_dir_ = cdn_dir;

  auto catalogue = ReadJson(content_dir / "catalogue.json");
  if (!catalogue) return catalogue.error();
  const JsonValue* pictures = catalogue->Find("pictures");
  if (!pictures || !pictures->IsArray()) return engine::Error{"catalogue.json: no \"pictures\" array"};
  std::map<std::string, int> jigsaw_age;
  const int count = static_cast<int>(pictures->size());
  if (count == 0) return engine::Error{"catalogue.json: no pictures"};
  for (int i = 0; i < count; ++i) {
    const JsonValue& entry = pictures->items()[i];
    CataloguePicture picture;
    picture.name = TextOf(entry, "picName");
    if (picture.name.empty()) return engine::Error{"catalogue.json: picture " + std::to_string(i) + " has no picName"};
    picture.picClass = TextOf(entry, "picClass");
    // Splits the comma-separated ids and drops those that do not parse or are negative: "3,x,7"
    // gives 3 and 7. After a trailing comma start equals the size, which still yields one empty
    // piece, also dropped.
    size_t start = 0;
    while (start <= picture.picClass.size() && !picture.picClass.empty()) {
      const size_t comma = picture.picClass.find(',', start);
      const int id = Game::ParseHelper::TryParseInt(
          std::string_view(picture.picClass)
              .substr(start, comma == std::string::npos ? std::string::npos : comma - start),
          -1);
      if (id >= 0) picture.classes.push_back(id);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    picture.type = Game::ParseHelper::TryParseInt(TextOf(entry, "picType"), 0);
    picture.wallpaper = TextOf(entry, "wallpaper") == "True";
    const std::string locked = TextOf(entry, "videoLocked");
    // The fallback locks the pictures at index 4, 10, 16 and so on. Once the catalogue gives a
    // value, any text but "True" means unlocked.
    picture.videoLocked = locked.empty() ? i % kVideoLockEvery == kVideoLockEvery - 2 : locked == "True";
    picture.jigsawId = TextOf(entry, "picJigsawId");
    // The mere presence of the key counts, whatever its value.
    picture.generated = entry.Find("generator") != nullptr;
    picture.order = Game::ParseHelper::TryParseInt(TextOf(entry, "picOrder"), 0);
    // The date is read as four digits of year, two of month and two of day. Text of any other
    // length leaves no date, and the picture's age alone then decides.
    if (const std::string day = TextOf(entry, "picUnlockDate"); day.size() == 8) {
      picture.unlockDate = YTime::DateTime::FromParts(Game::ParseHelper::TryParseInt(day.substr(0, 4), -1),
                                                      Game::ParseHelper::TryParseInt(day.substr(4, 2), -1),
                                                      Game::ParseHelper::TryParseInt(day.substr(6, 2), -1));
    }
    // The end of the catalogue is the newest. With 5 pictures, indices 4 and 3 get age 0, 2 and 1
    // get age 1, and 0 gets age 2.
    picture.age = (count - 1 - i) / kPicturesPerDay;
    // try_emplace keeps an age already stored, so the first piece in catalogue order sets it for
    // the group. Ages fall as the index rises, which makes this the oldest age among the pieces.
    if (!picture.jigsawId.empty()) {
      // The pieces of a group show on one day, so that one page brings them all.
      picture.age = jigsaw_age.try_emplace(picture.jigsawId, picture.age).first->second;
    }
    content.pictures_.push_back(std::move(picture));
  }

  // Runs only after every picture is in place, because a push_back could reallocate the vector and
  // leave these pointers dangling.
  for (const CataloguePicture& picture : content.pictures_) {
    if (!picture.generated && picture.jigsawId.empty() && !picture.wallpaper) content.daily_.push_back(&picture);
  }
  // An empty catalogue was refused above, so with this fallback the daily list always has at least
  // one entry.
  if (content.daily_.empty()) {
    for (const CataloguePicture& picture : content.pictures_) content.daily_.push_back(&picture);
  }

  const std::filesystem::path server_dir = content_dir / "server";
  auto classes = ReadJson(server_dir / "classes.json");
  if (!classes) return classes.error();
  // An id that does not parse is kept as -1 here, whereas a picture's own class ids are dropped in
  // that case.
  for (const JsonValue& entry : classes->items()) {
    content.classes_.emplace_back(Game::ParseHelper::TryParseInt(TextOf(entry, "id"), -1), TextOf(entry, "name"));
  }
  auto config = ReadJson(server_dir / "config.json");
  if (!config) return config.error();
  content.config_ = std::move(*config);
  auto texts = ReadJson(server_dir / "texts.json");
  if (!texts) return texts.error();
  content.texts_ = std::move(*texts);
  // Every listed file must exist and hold an array, though the array may be empty.
  for (std::string_view name : kLists) {
    auto list = ReadJson(server_dir / (std::string(name) + ".json"));
    if (!list) return list.error();
    if (!list->IsArray()) return engine::Error{std::string(name) + ".json: not an array"};
    content.lists_.emplace(std::string(name), std::move(*list));
  }
  return content;
}

// A linear search; with duplicate names the first in the catalogue wins. The pointer belongs to
// this object and lasts as long as its picture vector.
const CataloguePicture* ServerContent::FindPicture(std::string_view name) const {
  const auto found = std::find_if(pictures_.begin(), pictures_.end(),
                                  [&](const CataloguePicture& picture) { return picture.name == name; });
  return found == pictures_.end() ? nullptr : &*found;
}

const Game::JsonValue& ServerContent::List(std::string_view name) const {
  // Static because the function returns a reference, which must outlive the call.
  static const JsonValue kEmpty = JsonValue::MakeArray();
  const auto found = lists_.find(name);
  return found == lists_.end() ? kEmpty : found->second;
}

// The lock is held through the reading and hashing, so threads asking for the same path hash it
// once, while requests for other paths wait too.
std::optional<std::string> ServerContent::Token(std::string_view relative) const {
  std::lock_guard guard(token_mutex_);
  if (const auto known = tokens_.find(relative); known != tokens_.end()) return known->second;
  std::optional<std::string> token;
  auto path = engine::SafeJoin(cdn_dir_, std::string(kContentRoot) + std::string(relative));
  if (path && std::filesystem::is_regular_file(*path)) {
    if (auto bytes = engine::ReadFile(*path)) token = Game::Md5Hex(*bytes);
  }
  // A missing file is remembered as well. A file added or changed later keeps its first answer for
  // the life of this object.
  tokens_.emplace(std::string(relative), token);
  return token;
}

}  // namespace desktop::server
