/*
 * Lays out the pieces of one jigsaw as a grid on a page, and declares the item that draws a single
 * piece. ShowView is the static way in: it takes the piece, where the page was opened from, and
 * the list objects that its animation may need. The window keeps one item per piece in a list and
 * one flag for a complete set, and splits its refresh into pieces, buttons, tip, watermark and
 * layout. A tapped item comes back to the window through a callback rather than a direct call.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "common/events/ui_enums.h"
#include "engine/anim/tween.h"
#include "framework/ui/base_ui_component.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class CanvasGroup;
class GridLayoutGroup;
class Label;
class Node;
class RawImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
class BasePictureGroup;
// The fixed underlying type makes this declaration enough to store the enum by value, as
// m_currentWaterMarkType does. It has to agree with the type given in the full definition.
enum class WaterMarkType : int;
struct JigsawWatermarkRemovedArgs;
struct PictureItemClickArgs;
struct VipLevelChangedArgs;
}  // namespace Tessary

namespace Tessary::UI {

class ClickLikeRoot_New;
class PicPaintStatusComp;
class WaterMarkPanel;

/// One piece of a jigsaw on its finish page: its picture as it stands, with rounded outer corners.
class JigsawPicFinishItem final : public Game::UI::BaseUIComponent {
 public:
  void SetItem(const std::string& picName, bool allFinish);
  void HidePic();
  void ReloadPicture();
  // The order runs row by row, not clockwise. Only corners on the outside of the grid are rounded,
  // so in a 2 by 2 jigsaw the top right piece gets (false, true, false, false).
  void SetCorners(bool topLeft, bool topRight, bool bottomLeft, bool bottomRight);
  // Returns a reference into the item. Copy the name if it must outlive the item or a change of
  // its picture.
  const std::string& PicName() const { return m_picName; }
  bool HasTexture() const;
  engine::Ref<engine::RawImage> Image() const { return img_pic; }
  engine::Ref<engine::Node> PicRoot() const { return picRoot; }

  // Has the same signature as the window's OnItemClick, so one handler can serve the whole grid
  // and tell pieces apart by PicName. It starts empty, and calling an empty std::function throws,
  // so it needs a test before the call.
  std::function<void(engine::Ref<JigsawPicFinishItem>)> clickHandler;
  bool isAllPicFinish = false;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  void OnBtnClick();
  void CheckPaintInfo();

  engine::Ref<engine::Node> rect_Content;
  engine::Ref<engine::Node> picRoot;
  engine::Ref<engine::RawImage> img_pic;
  engine::Ref<PicPaintStatusComp> picPaintStatusComp;
  engine::Ref<Game::UI::ScaleButton> btn;
  std::string m_picName;
};

/// The whole jigsaw as a grid of its pieces, after a piece is finished or when a finished set is tapped in a list:
/// the progress and a way to the next piece while pieces are missing; the title, share, download, like, delete and
/// the watermark badge once all are done.
class Panel_JigsawFinish final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Jigsaw/Panel_JigsawFinish");

  // The five keys correspond to the five arguments of ShowView, one for one. A new argument needs
  // its own key here.
  static constexpr const char* kPicNameKey = "picName";
  static constexpr const char* kClickArgsKey = "clickArgs";
  static constexpr const char* kFinishPicKey = "finishPic";
  static constexpr const char* kPicWindowKey = "picWindow";
  static constexpr const char* kIsFromPaintFinishKey = "isFromPaintFinish";
  // The loading window has a separate constant with the same name and value, so changing this one
  // does not move anything there.
  static constexpr float kNotchOffset = 88;

  static void ShowView(const std::string& pic, bool isFromPaintFinish, std::shared_ptr<PictureItemClickArgs> clickArgs,
                       engine::Ref<engine::Node> finishPicRect, engine::Ref<engine::Component> picWindow);
  /// The next piece the player has not finished, walking on from `current` and round; none after a full circle.
  static std::string GetNextNotFinishPic(const std::string& current, const BasePictureGroup* group);
  /// The group of a jigsaw piece, or none.
  static std::shared_ptr<BasePictureGroup> GroupOf(const std::string& picName);

  // The picture-window agent's answers.
  engine::Ref<engine::Node> GetPictureRectTransform(const std::string&) const { return {}; }
  PicViewType GetPicViewType() const;

  // False until the data says otherwise, so a page that has not been filled yet counts as
  // incomplete.
  bool IsAllFinish() const { return isALlFinish; }
  // This is the live list, not a copy. Do not hold on to the reference or its iterators while the
  // pieces may be rebuilt.
  const std::vector<engine::Ref<JigsawPicFinishItem>>& Items() const { return itemList; }
  void HideView(bool animated);

  // Both animations report their end through onComplete, not by returning, so a path that plays no
  // motion still has to call it.
  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override;
  void OnDestroyWindow() override;

 private:
  void UpdateData();
  void RefreshPage();
  void RefreshPieces();
  void RefreshButtons();
  void RefreshTip();
  void RefreshWaterMark();
  void RefreshLayout();
  // Delete has a condition of its own, while share and download answer to one condition between
  // them.
  bool CanDelete() const;
  bool CanShareOrSave() const;
  void CheckRecover();
  // The name comes with the result because needRecoverPics can hold several pieces at once.
  void OnPieceRecovered(const std::string& picName, bool success);
  void OpenPiece(const std::string& picName);
  void OnItemClick(engine::Ref<JigsawPicFinishItem> item);
  void OnCloseClick();
  void OnNextClick();
  void OnShareClick();
  void OnDownloadClick();
  void OnDeleteClick();
  void OnLikeRootBtnClick(bool liked);
  void OnWaterMarkClick();
  void SendBtnMsg(DetailBtnType type);
  void SetButtonsEnabled(bool enabled);
  /// The list cell the page came from, or empty.
  engine::Ref<engine::Node> ListCell() const;
  void FlyOutOfListCell(Game::UI::Action onComplete);
  // Takes the cell as a Ref rather than a plain reference, so that the returned callable can keep
  // it after this call has ended.
  std::function<void()> FlightEnd(engine::Ref<engine::Node> cell, Game::UI::Action onComplete);
  // CellScale and CellCentre take plain references. ListCell can be empty, so that has to be ruled
  // out before either is called.
  static glm::vec3 CellScale(const engine::Node& cell, const engine::Node& frame);
  static glm::vec3 CellCentre(const engine::Node& cell);
  void OnJigsawWatermarkRemoved(const std::shared_ptr<JigsawWatermarkRemovedArgs>& args);
  void OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);

  engine::Ref<engine::CanvasGroup> canvasGroup_Panel;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  engine::Ref<engine::Node> title;
  engine::Ref<engine::Node> itemTemplate;
  engine::Ref<engine::Node> picRoot;
  engine::Ref<engine::CanvasGroup> m_canvasGroup_picRoot;
  engine::Ref<engine::Node> pictureRt;
  engine::Ref<engine::Node> pictureScale;
  engine::Ref<engine::GridLayoutGroup> picsLayout;
  engine::Ref<engine::Node> picsFrame;
  engine::Ref<engine::CanvasGroup> canvasGroup_frame;
  engine::Ref<engine::Node> waterMark;
  engine::Ref<engine::Node> waterMarkTemplate;
  engine::Ref<engine::Node> tipAndBtnPanel;
  engine::Ref<engine::Label> tipTxt;
  engine::Ref<engine::Node> btnRoot;
  engine::Ref<Game::UI::ScaleButton> nextBtn;
  engine::Ref<engine::Label> nextBtnTxt;
  engine::Ref<engine::Node> videoIcon;
  engine::Ref<Game::UI::ScaleButton> shareBtn;
  engine::Ref<Game::UI::ScaleButton> downloadBtn;
  engine::Ref<Game::UI::ScaleButton> deleteBtn;
  engine::Ref<ClickLikeRoot_New> likeRoot_New;
  engine::Ref<engine::Node> loadingTans;

  std::string picName;
  std::shared_ptr<PictureItemClickArgs> clickArgs;
  engine::Ref<engine::Node> finishPicObj;
  engine::Ref<engine::Component> picListWindow;
  bool isFromPaintFinish = true;
  bool isALlFinish = false;
  // GroupOf can return none, so this may be null. GetNextNotFinishPic only borrows the group
  // through a raw pointer, and this shared pointer is what keeps it alive.
  std::shared_ptr<BasePictureGroup> jigsawPictureGroup;
  std::vector<engine::Ref<JigsawPicFinishItem>> itemList;
  bool isAnimationIng = false;
  engine::Ref<WaterMarkPanel> m_waterMarkPanel;
  WaterMarkType m_currentWaterMarkType{};
  // Both hold zero until they are filled in, so a layout worked out from them any earlier would
  // have no size to start from.
  glm::vec2 origin_PicsSize{0, 0};
  glm::vec2 origin_TitlePos{0, 0};
  std::vector<std::string> needRecoverPics;
  // Kept as a member so that a running animation can still be reached and stopped after the method
  // that started it has returned.
  engine::Sequence m_seq;
};

}  // namespace Tessary::UI
