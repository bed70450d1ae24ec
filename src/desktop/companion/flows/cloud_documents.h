#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "desktop/companion/companion.h"
#include "desktop/companion/stores/cloud_store.h"

namespace desktop::companion {

/// The cloud-document service: every read, write and deletion of the signed-in player's document is answered on a
/// later frame, in the side's form, and in the order asked; "cloud.fail" makes each of them fail. Watched
/// documents and fields hear of each write.
class CloudDocuments {
 public:
  explicit CloudDocuments(Companion& companion) : companion_(companion) {}

  /// A field by its dotted key; the whole document for the empty key. A new player reads as an empty object.
  void Read(Side side, const std::string& collection, const std::string& key);
  /// One field, given inside a wrapper object ({"data": value} from Android, {"value": value} from iOS); a value
  /// marked as JSON text is stored as the structure it spells.
  void WriteOne(Side side, const std::string& collection, const std::string& key, const std::string& wrapper,
                bool value_is_json, const std::string& custom_data);
  /// Several fields: an array of {"key", "value", "valueIsJsonStr"}, written as one.
  void WriteBatch(Side side, const std::string& collection, const std::string& batch, const std::string& custom_data);
  void Delete(Side side, const std::string& collection);
  void Watch(const std::string& collection, bool watch);
  void WatchKey(const std::string& collection, const std::string& key, bool watch);

 private:
  void Write(Side side, const std::string& collection, std::vector<CloudStore::Edit> edits,
             const std::string& custom_data);
  void AnswerWrite(Side side, bool written, const std::string& custom_data);
  void Announce(Side side, const std::string& collection, const std::vector<CloudStore::Edit>& edits,
                const Game::JsonValue& document);
  /// The signed-in player's id, or empty after a log line.
  std::string Player();
  bool Failing() const;

  Companion& companion_;
  std::set<std::string> watched_;
  std::set<std::pair<std::string, std::string>> watched_keys_;
};

}  // namespace desktop::companion
