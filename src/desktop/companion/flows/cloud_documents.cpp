/*
 * Carries out the game's reads and writes on the cloud store for the signed-in player, and turns
 * each result into the message that side expects. Single and batch writes are first parsed into a
 * list of edits and then share one path: find the player, write, answer, and tell the watchers. An
 * empty player id means the request cannot go on, whether nobody is signed in or failure is staged
 * by the settings. The watch lists live in this object and are consulted after a successful write.
 */
#include "desktop/companion/flows/cloud_documents.h"

#include <chrono>

#include "desktop/companion/event_log.h"
#include "desktop/companion/flows/sign_in.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"

namespace desktop::companion {
namespace {

/// A value marked as JSON text becomes the structure it spells; text that does not read stays text.
Game::JsonValue Structured(const Game::JsonValue& value, bool is_json) {
  const std::string* text = value.GetString();
  // Marked text "[1,2]" becomes an array of two numbers, while "hello" does not parse and stays a
  // string. A value that is no string is returned as it is, even when marked.
  if (!is_json || !text) return value;
  auto parsed = Game::JsonValue::Parse(*text);
  return parsed ? *parsed : value;
}

int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(engine::DeviceClock::NowUtc().time_since_epoch()).count();
}

}  // namespace

bool CloudDocuments::Failing() const { return engine::Settings::Bool("cloud.fail"); }

std::string CloudDocuments::Player() {
  const std::optional<SignIn::User> user = companion_.GetSignIn().Current();
  if (!user) engine::LogWarning("companion cloud: nobody is signed in");
  return user ? user->id : std::string();
}

void CloudDocuments::Read(Side side, const std::string& collection, const std::string& key) {
  // A staged failure is tested first, so it does not also log that nobody is signed in.
  const std::string player = Failing() ? std::string() : Player();
  std::optional<Game::JsonValue> value;
  bool read = false;
  if (!player.empty()) {
    auto document = companion_.Cloud().Read(collection, player);
    if (!document) engine::LogError("companion cloud: {}", document.message());
    // Success means that the document was read, not that the key was found. A missing key still
    // gives Android "Success", just without "fireData", and gives iOS a default value under
    // "data".
    read = document.ok();
    if (document) {
      // The value is copied out because the found pointer leads into the document, which is gone
      // at the end of this block.
      if (const Game::JsonValue* found = CloudStore::Find(*document, key)) value = *found;
    }
  }
  Game::JsonValue answer = Game::JsonValue::MakeObject();
  if (side == Side::Android) {
    answer.Add("fireKey", key);
    answer.Add("fireFlag", read ? "Success" : "Failed");
    if (value) answer.Add("fireData", *value);
    companion_.Reply("OnGetStoreData", answer.Dump());
    return;
  }
  if (read) {
    answer.Add("data", value.value_or(Game::JsonValue()));
  } else {
    answer.Add("error", "the document cannot be read");
  }
  companion_.Reply("__OnGetStoreDataCallback", answer.Dump());
}

void CloudDocuments::WriteOne(Side side, const std::string& collection, const std::string& key,
                              const std::string& wrapper, bool value_is_json, const std::string& custom_data) {
  auto json = Game::JsonValue::Parse(wrapper);
  // The pointer leads into the parsed wrapper, so that must live until the edit has taken its copy
  // below.
  const Game::JsonValue* value = json ? json->Find(side == Side::Android ? "data" : "value") : nullptr;
  // The empty key stands for the whole document in a read, but a write of one field needs a name
  // and is refused without it.
  if (key.empty() || !value) {
    engine::LogError("companion cloud: a write of '{}' without its value: {}", key, wrapper);
    AnswerWrite(side, false, custom_data);
    return;
  }
  Write(side, collection, {CloudStore::Edit{key, Structured(*value, value_is_json)}}, custom_data);
}

// The whole batch is read before anything is written, so one bad member stops it all: of
// [{"key":"a","value":1},{"value":2}], not even "a" is stored, and the game gets one failed
// answer. An empty array reads well and goes on with no edits.
void CloudDocuments::WriteBatch(Side side, const std::string& collection, const std::string& batch,
                                const std::string& custom_data) {
  auto json = Game::JsonValue::Parse(batch);
  std::vector<CloudStore::Edit> edits;
  bool readable = json && json->IsArray();
  if (readable) {
    for (const Game::JsonValue& member : json->items()) {
      const Game::JsonValue* key = member.Find("key");
      const Game::JsonValue* value = member.Find("value");
      const Game::JsonValue* is_json = member.Find("valueIsJsonStr");
      if (!key || !key->GetString() || key->GetString()->empty() || !value) {
        readable = false;
        break;
      }
      // The mark may be left out; when it is absent or not a boolean, the value is stored as
      // given.
      edits.push_back(
          CloudStore::Edit{*key->GetString(), Structured(*value, is_json && is_json->GetBool().value_or(false))});
    }
  }
  if (!readable) {
    engine::LogError("companion cloud: a batch that does not read: {}", batch);
    AnswerWrite(side, false, custom_data);
    return;
  }
  Write(side, collection, std::move(edits), custom_data);
}

void CloudDocuments::Write(Side side, const std::string& collection, std::vector<CloudStore::Edit> edits,
                           const std::string& custom_data) {
  const std::string player = Failing() ? std::string() : Player();
  if (player.empty()) {
    AnswerWrite(side, false, custom_data);
    return;
  }
  // The edits are passed without being moved, because the announcement below still compares their
  // keys.
  auto written = companion_.Cloud().Write(collection, player, edits, NowSeconds());
  if (!written) engine::LogError("companion cloud: {}", written.message());
  // The answer is queued before the change messages, so the game learns that its write succeeded
  // before it hears of the new content.
  AnswerWrite(side, written.ok(), custom_data);
  if (written) Announce(side, collection, edits, *written);
}

// Android gets the bare text "true" or "false" and no custom data; iOS gets an object with "1" or
// "0" and its custom data handed back, also on failure.
void CloudDocuments::AnswerWrite(Side side, bool written, const std::string& custom_data) {
  if (side == Side::Android) {
    companion_.Reply("OnUpdateOrAddData", written ? "true" : "false");
    return;
  }
  Game::JsonValue answer = Game::JsonValue::MakeObject();
  answer.Add("result", written ? "1" : "0");
  answer.Add("customData", custom_data);
  companion_.Reply("__OnUpdateOrAddDataCallback", answer.Dump());
}

void CloudDocuments::Announce(Side side, const std::string& collection, const std::vector<CloudStore::Edit>& edits,
                              const Game::JsonValue& document) {
  // A watcher of the document gets all of it after the write, not just the edited fields.
  if (watched_.contains(collection)) {
    Game::JsonValue change = Game::JsonValue::MakeObject();
    if (side == Side::Android) {
      change.Add("fireKey", collection);
      change.Add("fireData", document);
      companion_.Reply("OnRecieveDocInfoChanged", change.Dump());
    } else {
      change.Add("data", document);
      companion_.Reply("__OnDocumentListenerCallback", change.Dump());
    }
  }
  if (side != Side::Android) return;  // Field changes are an Android message only.
  for (const auto& [watched_collection, key] : watched_keys_) {
    if (watched_collection != collection) continue;
    bool touched = false;
    for (const CloudStore::Edit& edit : edits) {
      // An edit touches a watched field from either direction: with "bag" watched, an edit of
      // "bag.coins" counts, and with "bag.coins" watched, so does an edit of "bag". The added dot
      // keeps "bags" from matching "bag".
      touched = touched || edit.key == key || edit.key.starts_with(key + ".") || key.starts_with(edit.key + ".");
    }
    const Game::JsonValue* value = touched ? CloudStore::Find(document, key) : nullptr;
    // A touched field that is not in the document after the write sends no message.
    if (!value) continue;
    Game::JsonValue change = Game::JsonValue::MakeObject();
    // Collection and key are joined with nothing between them: "users" and "bag" give "usersbag".
    change.Add("fireKey", collection + key);
    change.Add("fireData", *value);
    companion_.Reply("OnRecieveTargetKeyChanged", change.Dump());
  }
}

void CloudDocuments::Delete(Side side, const std::string& collection) {
  const std::string player = Failing() ? std::string() : Player();
  // The failure text doubles as the result: empty means deleted, both for the event's flag and for
  // the reply.
  std::string failure = player.empty() ? "the document cannot be deleted" : std::string();
  if (!player.empty()) {
    if (engine::Status deleted = companion_.Cloud().Delete(collection, player); !deleted) failure = deleted.message();
  }
  companion_.Events().Write(
      EventLog::Line("cloud_delete").Text("collection", collection).Flag("done", failure.empty()));
  // An empty text tells iOS that the deletion worked; on Android the event line is the only trace.
  if (side == Side::IOS) companion_.Reply("__OnDeleteStoreDataCallback", failure);
}

// The watched names form a set, so watching twice still gives one message a write, and a single
// call to stop ends it.
void CloudDocuments::Watch(const std::string& collection, bool watch) {
  if (watch) {
    watched_.insert(collection);
  } else {
    watched_.erase(collection);
  }
}

void CloudDocuments::WatchKey(const std::string& collection, const std::string& key, bool watch) {
  if (watch) {
    watched_keys_.emplace(collection, key);
  } else {
    watched_keys_.erase({collection, key});
  }
}

}  // namespace desktop::companion
