/*
 * Declares the picture cells as a chain, from a bare thumbnail with a button, through badges and a
 * menu, to list cells that know their window, and two final kinds for single and jigsaw rows. A
 * row calls SetItem, which stores the list context and then goes through RefreshData into the
 * protected virtual steps that the later classes extend. The base holds the picture's name, record
 * and load state, and the badges, menus and clicks work from these. Bind must fill the component
 * handles before Init runs, because Init attaches handlers to them.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/events/ui_enums.h"
#include "facades/player/data_helper.h"
#include "framework/ui/base_ui_component.h"
#include "ui/home/rows/scroll_view_custom_item_data.h"

namespace engine {
class Button;
class Node;
class RawImage;
class Texture;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class CoinPriceComponent;
class IPictureWindowAgent;
class LongPressGuideComp;
class LongPressMaskComp;
class PicPaintStatusComp;
class PicRightTopTagComp;
class UICornerRadius;

/// How soon a thumbnail is wanted.
enum class LoadPriority { Low = 0, Normal = 1, High = 2 };

/// A thumbnail with its button, bound to one picture.
class BasePictureItem : public Game::UI::BaseUIComponent {
 public:
  // The public way to bind a picture; the work is in the virtual OnRefreshData, so each derived
  // class can add its step after its base's.
  void RefreshData(const std::optional<std::string>& pictureName, PicTypeInUI picTypeInUI) {
    OnRefreshData(pictureName, picTypeInUI);
  }
  // Repeats the load and the badges for the picture already bound, without looking its record up
  // again. Rows call it only when picData() is set.
  void Refresh() { OnRefresh(); }
  // Does nothing for an empty name. Low is treated like Normal.
  void LoadPicture(LoadPriority priority);

  PicTypeInUI picTypeInUI() const { return m_picTypeInUI; }
  const std::string& picName() const { return m_picName; }
  const std::shared_ptr<IPicData>& picData() const { return m_picData; }
  engine::Ref<engine::RawImage> RawImage() const { return rawImage; }
  // True only while the image holds a texture; a tap uses it with IsThumbnailFailed to tell a load
  // under way from one that failed.
  bool HasThumbnail() const;
  /// The last thumbnail load ended without a texture.
  bool IsThumbnailFailed() const { return m_isThumbnailFailed; }

  // Called at the start of each load, once the image is hidden and the loading object shown.
  std::function<void()> onStartPicLoadHandler;
  // Called at the end of a load with whether a texture arrived. NormalListPictureItem::BindCommon
  // wraps it, so a handler assigned after the first bind replaces the wrapper and the checker with
  // it.
  std::function<void(bool)> onFinishPicLoadHandler;

  void Bind(engine::Fields& fields) override;
  /// A cell initialises itself once, when it is made.
  void Awake() override { Init(); }

 protected:
  void OnInit() override;
  void OnRelease() override;
  virtual engine::Ref<engine::Node> GetCoinIconRectTrans() { return {}; }
  virtual void OnBtnClick() {}
  virtual void OnRefresh() {}
  // Overrides must call their base first, because it sets the name and record that the later steps
  // read.
  virtual void OnRefreshData(const std::optional<std::string>& pictureName, PicTypeInUI picTypeInUI);
  virtual void OnStartLoadPicture();
  virtual void OnFinishLoadPicture(engine::Ref<engine::Texture> texture);
  // Passed to the loader with each request. The default never asks the network to recover a
  // missing thumbnail.
  virtual bool GetLoadPictureParam_RecoverFromNetIfNotExist() { return false; }
  virtual PicAspectType GetLoadPictureParam_PicAspectType() { return PicAspectType::Normal; }

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::RawImage> rawImage;
  engine::Ref<engine::Node> loadingObj;
  PicTypeInUI m_picTypeInUI = PicTypeInUI::baseType;
  // Empty when no picture is bound.
  std::string m_picName;
  // Null when the lookup found no record; the badges are then not refreshed.
  std::shared_ptr<IPicData> m_picData;
  // Cleared when a load starts and set from its result, so it is also false while a load runs.
  bool m_isThumbnailFailed = false;
};

/// A thumbnail with its tags, its price badge and its long-press menu.
class NormalPictureItem : public BasePictureItem {
 public:
  engine::Ref<engine::RawImage> pic() const { return rawImage; }
  engine::Ref<Game::UI::ScaleButton> scaleButton() const;
  engine::Ref<CoinPriceComponent> CoinPrice() const { return coinPrice; }
  engine::Ref<LongPressMaskComp> LongPressMask() const { return longPressMaskComp; }
  engine::Ref<PicPaintStatusComp> PaintStatus() const { return picPaintStatusComp; }
  engine::Ref<PicRightTopTagComp> RightTopTag() const { return allRightTopTag; }
  engine::Ref<engine::Node> TopPanel() const { return topPanel; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefreshData(const std::optional<std::string>& pictureName, PicTypeInUI picTypeInUI) override;
  void OnRefresh() override;
  void OnStartLoadPicture() override;
  void OnFinishLoadPicture(engine::Ref<engine::Texture> texture) override;
  bool GetLoadPictureParam_RecoverFromNetIfNotExist() override;
  virtual void CheckTags();
  virtual void CheckPaintInfo();
  virtual void CheckCoinInfo();
  virtual void CheckHideLongPressMask();
  // The refresh path for a name without a record; it leaves the cell with its loading object on.
  virtual void ShowWihtNoPicData();

  // Parent of what lies over the thumbnail; hidden from the start of a load until a texture
  // arrives.
  engine::Ref<engine::Node> topPanel;
  engine::Ref<CoinPriceComponent> coinPrice;
  engine::Ref<PicRightTopTagComp> allRightTopTag;
  engine::Ref<engine::Node> recoverObj;
  engine::Ref<PicPaintStatusComp> picPaintStatusComp;
  // The cell's own menu. Jigsaw cells open their row's menu instead.
  engine::Ref<LongPressMaskComp> longPressMaskComp;
};

/// A cell inside a list row: it knows its window, its row's kind and scale, and answers a long press.
class NormalListPictureItem : public NormalPictureItem {
 public:
  static bool CanLongPressPicBtn(PicViewType viewType);

  // Binds the cell to a row's picture; a missing or empty name blanks and deactivates it.
  // totalLongPressMask is the row's menu, used by jigsaw cells and ignored by the plain version.
  virtual void SetItem(const std::optional<std::string>& picName, CustomItemType itemType,
                       engine::Ref<engine::Component> pictureWindow, PicTypeInUI picTypeInUI,
                       engine::Ref<LongPressMaskComp> totalLongPressMask, float itemScale);
  // Only jigsaw cells round their corners by position; for the others this does nothing.
  virtual void SetCorners(int /*index*/, int /*groupCount*/, bool /*isAllFinish*/) {}
  // Releases the thumbnail but keeps the name and data, so the cell must go through SetItem before
  // it shows another picture.
  virtual void RecycleItem();
  /// The button's rectangle, its local scale's z set to the cell's on-screen scale.
  virtual engine::Ref<engine::Node> GetPictureRectTransform();
  virtual PicViewType GetViewType() const;
  // Null when the cell has no window or the window gives no agent; callers must check.
  IPictureWindowAgent* WindowAgent() const;
  engine::Ref<engine::Component> Window() const { return windowAgent; }
  float ItemScale() const { return itemScale; }
  CustomItemType ItemType() const { return itemType; }

 protected:
  void OnInit() override;
  void OnRefreshData(const std::optional<std::string>& pictureName, PicTypeInUI picTypeInUI) override;
  virtual void SetBtnLongPressEnable();
  virtual void OnPicLongPressHandle();
  // The step a long press reaches after its gates; overridden to choose which menu opens and for
  // what.
  virtual void TryToShowUnlikeMask();
  // Must run before pictureWindow is moved into windowAgent, and before the refresh that starts
  // the load.
  void BindCommon(const std::optional<std::string>& picName, const engine::Ref<engine::Component>& pictureWindow);
  void OnPointerDownUnlock();
  void OnPointerUpUnlock();
  /// The three gates of a tap that opens a picture, in order; false when any refuses.
  static bool PassTapGates();
  void RaisePictureClick(bool withImageButtonEvent);

  // Held as a plain component and turned into an agent on each use by WindowAgent.
  engine::Ref<engine::Component> windowAgent;
  CustomItemType itemType = CustomItemType::normal;
  // The x scale of the row's root as given to SetItem, handed on by GetPictureRectTransform.
  float itemScale = 1;
};

/// The cell of a normal or wallpaper row, with the long-press guide.
class GalleryNormalPictureItem final : public NormalListPictureItem {
 public:
  void SetItem(const std::optional<std::string>& picName, CustomItemType itemType,
               engine::Ref<engine::Component> pictureWindow, PicTypeInUI picTypeInUI,
               engine::Ref<LongPressMaskComp> totalLongPressMask, float itemScale) override;
  void RecycleItem() override;
  engine::Ref<LongPressGuideComp> LongPressGuide() const { return longPressGuideComp; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnBtnClick() override;
  void CheckPaintInfo() override;
  // Chosen from itemType, so SetItem must store the kind before it refreshes.
  PicAspectType GetLoadPictureParam_PicAspectType() override;

 private:
  engine::Ref<LongPressGuideComp> longPressGuideComp;
};

/// A cell inside a jigsaw row; the row's menu is its menu.
class GalleryJigsawPictureItem final : public NormalListPictureItem {
 public:
  void SetItem(const std::optional<std::string>& picName, CustomItemType itemType,
               engine::Ref<engine::Component> pictureWindow, PicTypeInUI picTypeInUI,
               engine::Ref<LongPressMaskComp> totalLongPressMask, float itemScale) override;
  void SetCorners(int index, int groupCount, bool isAllFinish) override;
  bool IsAllPicFinish() const { return isAllPicFinish; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnBtnClick() override;
  void CheckPaintInfo() override;
  void SetBtnLongPressEnable() override;
  void TryToShowUnlikeMask() override;

 private:
  engine::Ref<UICornerRadius> cornerRadiusTool;
  // Whether the whole group is finished, read in SetItem. While true, the cell's button takes no
  // taps and the row's button answers for the group.
  bool isAllPicFinish = false;
  // Belongs to the row and is shared by its cells; cleared when the cell is blanked.
  engine::Ref<LongPressMaskComp> total_LongPressMaskComp;
};

}  // namespace Tessary::UI
