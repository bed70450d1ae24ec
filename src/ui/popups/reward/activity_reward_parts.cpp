/*
 * Fills the parts of a reward popup: a picture that loads in the background and an item that shows
 * one reward with its amount. For the picture, a load first clears the old texture and shows the
 * loading sign, and the callback then puts the result in place. A running ticket ties each
 * callback to its request. The item resets all its icons and texts before it turns on those of the
 * given type.
 */
#include "ui/popups/reward/activity_reward_parts.h"

#include "data/loading/load_types.h"
#include "data/records/picture_types.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "picture/textures/cache_extension.h"

namespace Tessary::UI {

ENGINE_COMPONENT(ActivityRewardPictureComp);
ENGINE_COMPONENT(DeepLinkRewardItem);

void ActivityRewardPictureComp::RefreshData(const std::string& pic) {
  m_picName = pic;
  LoadPicture(LoadPriority::Normal);
}

bool ActivityRewardPictureComp::HasTexture() const { return rawImage && rawImage->GetTexture(); }

void ActivityRewardPictureComp::LoadPicture(LoadPriority priority) {
  // An empty name changes nothing: the present texture, the ticket and the handlers are left
  // alone.
  if (m_picName.empty()) return;
  if (rawImage) {
    // Cleared at once, so HasTexture is false during the load and the former picture is not shown
    // for the new name.
    rawImage->SetTexture(engine::Ref<engine::Texture>());
    rawImage->GetNode().SetActive(false);
  }
  if (loadingObj) loadingObj->SetActive(true);
  OnStartLoadPicture();
  // Raised before the request, so that the callback can tell whether it is still current. If a
  // second picture is asked for while ticket 1 is loading, the ticket becomes 2 and the late
  // result of 1 is dropped.
  const int ticket = ++m_ticket;
  engine::Ref<ActivityRewardPictureComp> self(this);
  CacheExtension::LoadPicture(rawImage, m_picName, PicTextureType::NetImageIcon, PicAspectType::Normal,
                              PicSourceType::Default, priority,
                              [self, ticket](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                if (self && ticket == self->m_ticket) self->OnFinishLoadPicture(texture);
                              });
}

void ActivityRewardPictureComp::OnStartLoadPicture() {
  if (onStartPicLoadHandler) onStartPicLoadHandler();
}

void ActivityRewardPictureComp::OnFinishLoadPicture(const engine::Ref<engine::Texture>& texture) {
  // On a failed load the image stays hidden and the loading sign stays on; the handler still runs
  // and receives false.
  if (texture) {
    CacheExtension::SetTexture(rawImage, texture);
    if (rawImage) rawImage->GetNode().SetActive(true);
    if (loadingObj) loadingObj->SetActive(false);
  }
  if (onFinishPicLoadHandler) onFinishPicLoadHandler(static_cast<bool>(texture));
}

void ActivityRewardPictureComp::Bind(engine::Fields& fields) { fields("rawImage", rawImage)("loadingObj", loadingObj); }

void DeepLinkRewardItem::CloseAll() {
  for (const engine::Ref<engine::Node>& icon : {m_tokenObj, m_hintObj, m_bucketObj, m_vipObj}) {
    if (icon) icon->SetActive(false);
  }
  for (const engine::Ref<engine::Label>& text : {m_countText, m_vipCountDayText, m_vipSymbolText}) {
    if (text) text->GetNode().SetActive(false);
  }
}

void DeepLinkRewardItem::SetData(DeepLinkRewardEnum type, int count) {
  // The item may have shown another type before, whose icon and texts would otherwise remain.
  CloseAll();
  engine::Ref<engine::Node> icon;
  switch (type) {
    case DeepLinkRewardEnum::Hint:
      icon = m_hintObj;
      break;
    case DeepLinkRewardEnum::Token:
      icon = m_tokenObj;
      break;
    case DeepLinkRewardEnum::Bucket:
      icon = m_bucketObj;
      break;
    case DeepLinkRewardEnum::Vip:
      if (m_vipObj) m_vipObj->SetActive(true);
      if (m_vipSymbolText) m_vipSymbolText->GetNode().SetActive(true);
      if (m_vipCountDayText) {
        m_vipCountDayText->GetNode().SetActive(true);
        // A bare number beside the VIP symbol: a count of 7 reads "7" here, where the other
        // rewards read "x7".
        m_vipCountDayText->SetText(std::to_string(count));
      }
      // Returns early so that the common count text stays hidden.
      return;
  }
  // A type without a case leaves icon empty, and then only the count appears.
  if (icon) icon->SetActive(true);
  if (m_countText) {
    m_countText->GetNode().SetActive(true);
    m_countText->SetText("x" + std::to_string(count));
  }
}

void DeepLinkRewardItem::Bind(engine::Fields& fields) {
  fields("m_tokenObj", m_tokenObj)("m_hintObj", m_hintObj)("m_bucketObj", m_bucketObj)("m_vipObj", m_vipObj)(
      "m_countText", m_countText)("m_vipCountDayText", m_vipCountDayText)("m_vipSymbolText", m_vipSymbolText);
}

}  // namespace Tessary::UI
