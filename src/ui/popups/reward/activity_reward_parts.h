#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "ui/widgets/carousel/special_obj_pool.h"

namespace engine {
class Label;
class Node;
class RawImage;
class Texture;
}  // namespace engine

namespace Tessary {
enum class LoadPriority : int;
}

namespace Tessary::UI {

/// What one reward item of a deep-link reward shows.
enum class DeepLinkRewardEnum { Hint = 0, Token = 1, Bucket = 2, Vip = 3 };

/// A deep-link event's cover: the server image named by the event, with a spinner until it arrives.
class ActivityRewardPictureComp final : public engine::Component {
 public:
  void RefreshData(const std::string& pic);
  void LoadPicture(LoadPriority priority);
  const std::string& picName() const { return m_picName; }
  bool HasTexture() const;

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::RawImage> rawImage;
  engine::Ref<engine::Node> loadingObj;
  std::function<void()> onStartPicLoadHandler;
  std::function<void(bool)> onFinishPicLoadHandler;

 private:
  void OnStartLoadPicture();
  void OnFinishLoadPicture(const engine::Ref<engine::Texture>& texture);

  std::string m_picName;
  int m_ticket = 0;
};

/// One reward of a deep-link reward page: an icon and a count, or the premium days.
class DeepLinkRewardItem final : public SpecialObjectItem {
 public:
  void SetData(DeepLinkRewardEnum type, int count);
  void CloseAll();

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> m_tokenObj;
  engine::Ref<engine::Node> m_hintObj;
  engine::Ref<engine::Node> m_bucketObj;
  engine::Ref<engine::Node> m_vipObj;
  engine::Ref<engine::Label> m_countText;
  engine::Ref<engine::Label> m_vipCountDayText;
  engine::Ref<engine::Label> m_vipSymbolText;
};

}  // namespace Tessary::UI
