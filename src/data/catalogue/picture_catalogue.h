#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace Tessary {

class IPicData;
class JigsawPictureGroup;

/// The questions that the services ask of the picture catalogue: a picture's entry, a jigsaw set and a class id of
/// the server's class list. The catalogue in use answers through the content stores (`Stores`); a test puts a small
/// catalogue of its own in its place.
class PictureCatalogue {
 public:
  virtual ~PictureCatalogue() = default;

  /// The entry of a picture; none for an empty or unknown name. Each answer, unless overridden, is the stores'.
  virtual std::shared_ptr<IPicData> GetGenericPicData(std::string_view picNameID) const;
  /// The jigsaw set of that id, its pieces in order; none when unknown.
  virtual std::shared_ptr<JigsawPictureGroup> GetJigsawPictureByJigsawId(std::string_view jigsawId) const;
  /// The numeric id of the server's class of that name; none when the server lists no such class.
  virtual std::optional<int> GetPicClassIdByName(std::string_view className) const;

  static const PictureCatalogue& Current();
  /// Puts a catalogue in place; none puts back the one of the content stores. Main thread.
  static void Use(std::unique_ptr<PictureCatalogue> catalogue);
  /// The content stores' own answers, whatever catalogue is in use: the content manager puts them in place with its
  /// stores (`RunningProxy<PictureCatalogue>`, the pictures met outside the lists included), and before that every
  /// question answers none.
  static const PictureCatalogue& Stores();
};

}  // namespace Tessary
