#pragma once

#include <memory>
#include <string_view>

namespace Tessary {

class IPicData;
class JigsawPictureGroup;

/// A picture of the content stores, looked up across them in their order: the gallery, the daily pictures, the
/// deep-link pictures, the featured themes and, when asked, the pictures met outside the lists. Every question
/// answers none before the content manager runs its stores. Main thread.
namespace NetPictures {

/// None for an unknown name. A deep-link picture comes as a copy of its record.
std::shared_ptr<IPicData> Find(std::string_view name, bool includeBackup);
/// The jigsaw set of the gallery or, failing that, of the pictures met outside the lists.
std::shared_ptr<JigsawPictureGroup> FindJigsawGroup(std::string_view jigsawId);

}  // namespace NetPictures
}  // namespace Tessary
