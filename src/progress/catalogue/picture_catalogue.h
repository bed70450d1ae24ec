#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace Tessary {

class IPicData;
class JigsawPictureGroup;

/// The questions that player progress asks of the picture catalogue: a picture's entry, a jigsaw set and a class id
/// of the server's class list. The catalogue in use answers through the player-data and content facades; a test
/// puts a small catalogue of its own in its place.
class PictureCatalogue {
 public:
  virtual ~PictureCatalogue() = default;

  /// The entry of a picture; none for an empty or unknown name.
  virtual std::shared_ptr<IPicData> GetGenericPicData(std::string_view picNameID) const;
  /// The jigsaw set of that id, its pieces in order; none when unknown.
  virtual std::shared_ptr<JigsawPictureGroup> GetJigsawPictureByJigsawId(std::string_view jigsawId) const;
  /// The numeric id of the server's class of that name; none when the server lists no such class.
  virtual std::optional<int> GetPicClassIdByName(std::string_view className) const;

  static const PictureCatalogue& Current();
  /// Puts a catalogue in place; none puts back the one of the facades. Main thread.
  static void Use(std::unique_ptr<PictureCatalogue> catalogue);
};

}  // namespace Tessary
