/*
 * Questions pass two levels: the catalogue in use, whose default methods turn away empty names,
 * and the content stores behind it, or NoStores while those are absent. Use replaces only the
 * first level, so an override can still call the base method for pictures it does not know.
 */
#include "data/catalogue/picture_catalogue.h"

#include "data/proxies/running_proxy.h"
#include "data/records/pic_data.h"
#include "data/records/picture_group.h"

namespace Tessary {
namespace {

/// The stores' answers while the content manager does not run them.
class NoStores final : public PictureCatalogue {
 public:
  // All three questions must be overridden here: the base versions ask Stores(), which may return
  // this very object, and would call themselves without end.
  std::shared_ptr<IPicData> GetGenericPicData(std::string_view) const override { return nullptr; }
  std::shared_ptr<JigsawPictureGroup> GetJigsawPictureByJigsawId(std::string_view) const override { return nullptr; }
  std::optional<int> GetPicClassIdByName(std::string_view) const override { return std::nullopt; }
};

std::unique_ptr<PictureCatalogue>& InUse() {
  static std::unique_ptr<PictureCatalogue> catalogue = std::make_unique<PictureCatalogue>();
  return catalogue;
}

}  // namespace

std::shared_ptr<IPicData> PictureCatalogue::GetGenericPicData(std::string_view picNameID) const {
  if (picNameID.empty()) return nullptr;
  return Stores().GetGenericPicData(picNameID);
}

std::shared_ptr<JigsawPictureGroup> PictureCatalogue::GetJigsawPictureByJigsawId(std::string_view jigsawId) const {
  if (jigsawId.empty()) return nullptr;
  return Stores().GetJigsawPictureByJigsawId(jigsawId);
}

std::optional<int> PictureCatalogue::GetPicClassIdByName(std::string_view className) const {
  if (className.empty()) return std::nullopt;
  return Stores().GetPicClassIdByName(className);
}

const PictureCatalogue& PictureCatalogue::Current() { return *InUse(); }

// The previous catalogue is destroyed here, so a reference from Current() must not be kept across
// this call.
void PictureCatalogue::Use(std::unique_ptr<PictureCatalogue> catalogue) {
  InUse() = catalogue ? std::move(catalogue) : std::make_unique<PictureCatalogue>();
}

const PictureCatalogue& PictureCatalogue::Stores() {
  static const NoStores none;
  const PictureCatalogue* stores = FD::RunningProxy<PictureCatalogue>::Get();
  return stores ? *stores : none;
}

}  // namespace Tessary
