#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/events/payloads/net_load_args.h"
#include "data/records/temp_picture_records.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "facades/content/net_data_manager.h"
#include "net/gallery/net_picture_data_proxy.h"

namespace Tessary::UI {

/// A gallery cell's layout: its button, thumbnail, placeholder and overlay.
inline constexpr const char* kGalleryCell = R"(<GalleryNormalPictureItem name="cell" btn="#btn" rawImage="#thumbnail"
    loadingObj="#placeholder" topPanel="#overlay">
  <EmptyImage id="btn" class="ScaleButton"/>
  <RawImage id="thumbnail"/>
  <Node id="placeholder"/>
  <Node id="overlay"/>
</GalleryNormalPictureItem>)";

/// A gallery cell made from its layout under a list of its own, as a list makes its rows; empty, and the test
/// failed, when it is not made.
inline engine::Ref<engine::Node> MakeGalleryCell() {
  auto layout = engine::Layout::Parse(kGalleryCell, "cell.xml");
  EXPECT_TRUE(layout) << layout.message();
  if (!layout) return {};
  auto node = (*layout)->Instantiate(engine::Node::Create("list"));
  EXPECT_TRUE(node) << node.message();
  return node ? *node : engine::Ref<engine::Node>();
}

/// The gallery's first page as the server would send it: one class, "Animal" (id 2), of the one picture.
inline void LoadGalleryOfOne(const TempData_GalleryPicture& picture) {
  FD::NetPictureDataProxy& gallery = *NetDataManager::Instance()->netPicureDataProxy();
  gallery.Load();
  auto first = std::make_shared<FinishLoadGalleryFirstListArgs>();
  first->allClassMap = "Animal,2";
  first->allClassIds = "0,2";
  first->allClassPicInfo.resize(1);
  first->allClassPicInfo[0].picClass = 2;
  first->allClassPicInfo[0].picList = {picture};
  gallery.OnFinishLoadGalleryFirstList(NetLoadResponseType::Success, first);
}

}  // namespace Tessary::UI
