#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/records/content_records.h"
#include "net/api/net_load_response_type.h"
#include "ui/home/rows/scroll_view_custom_item_data.h"
#include "ui/widgets/lists/scroll_view.h"
#include "ui/widgets/lists/scroll_view_item.h"

namespace Tessary::UI {

class CanLockScrollView;
class GalleryScrollViewItemData;
class ScrollView;

/// Gives a full-screen list's viewport the screen's size, from its top-left corner, before the list reads it.
void FitViewportToScreen(ScrollView& list);
class NormalListPictureItem;
class PullRefresh;

/// One page of the gallery: the list of one category's pictures. It drops blocked pictures, packs the rest into
/// rows, shows loading, end and empty rows, asks the server for more at the end, remembers its scroll position per
/// category, preloads the icons below and folds the gallery's header as it scrolls.
class GallerySinglePicList final : public PageViewItem {
 public:
  struct LastScrollViewPosData {
    glm::vec2 contentPos{0, 0};
  };

  /// The icons asked for ahead of the live rows, at least.
  static constexpr int kPreloadPictureCount = 20;
  static constexpr float kScrollToTopSeconds = 0.2f;
  static constexpr const char* kNormalTemplate = "NormalTotalListItem";
  static constexpr const char* kJigsawTemplate = "JigsawTotalListItem";
  static constexpr const char* kWallPaperTemplate = "WallPaperTotalListItem";
  static constexpr const char* kFaceBookTemplate = "FaceBookListItem";
  static constexpr const char* kEndTipTemplate = "EndTipPanel";
  static constexpr const char* kInsertLoadingTemplate = "GalleryInsertLoading";
  static constexpr const char* kTextTipTemplate = "TextTipPanel";
  static constexpr const char* kLoadingTipTemplate = "LoadingTipPanel";

  /// The page's pictures, packed, and what the raw list looked like.
  struct PageData {
    std::optional<std::vector<ScrollViewCustomItemData>> entries;
    int rawCount = 0;
    bool allFilteredOut = false;
  };

  void ScrollToTop(std::function<void()> onFinish);
  engine::Ref<engine::Node> FindSinglePictureItem(const std::string& picName);
  engine::Ref<NormalListPictureItem> GetSingleListPictureItem(const std::string& picName);
  std::optional<std::string> GetNormalPicNameByIndex(int index);
  void CheckIsNeedShowRequestTip();
  /// Rebuilds the list from the content store.
  void RefreshSubList();

  int classId() const { return m_picClass ? m_picClass->id() : -1; }
  std::string className() const { return m_picClass ? m_picClass->name() : std::string(); }
  bool isAllClass() const { return m_picClass && m_picClass->IsAllClass(); }
  bool IsJigsawClass() const { return m_picClass && m_picClass->IsJigsawClass(); }
  bool IsWallPaperClass() const { return m_picClass && m_picClass->IsWallPaperClass(); }
  bool IsFacebookClass() const { return m_picClass && m_picClass->IsFacebookClass(); }
  ListAdaptType ListAdapt() const { return listAdapt; }
  engine::Ref<CanLockScrollView> List() const { return myScrollView; }

  /// The end row or the loading row under the last picture.
  static std::shared_ptr<GalleryScrollViewItemData> TailRow(const char* templateName, glm::vec2 size,
                                                            Gallery_EmptyScrollItemData::Type type);

  static void UpdateLastPos(int classId, int index, glm::vec2 pos, glm::vec2 contentPos);
  static const LastScrollViewPosData* GetLastPos(int classId);
  static void AddRequestRecord(int classId) { classRequestRecord[classId] = true; }
  static bool GetRequestRecord(int classId);
  static void ClearAllRecord() { classRequestRecord.clear(); }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnActivate() override;
  void OnRecycle() override;
  void OnRefreshData(int index, const std::any& data) override;
  void OnRefresh() override { RefreshSubList(); }

 private:
  PageData GetData();
  bool IsVisiblePage() const;
  void LoadGalleryDataWithPullDown();
  void OnPullDownFinish(bool tipDue, NetLoadResponseType responseType, int classId);
  void DoPullUpLoad();
  void OnLoadFinish(NetLoadResponseType responseType, int classId);
  void CallOpenLoading();
  void CallCloseLoading();
  void PreLoadPicture();
  void OnListValueChanged(glm::vec2 lastPos, glm::vec2 curPos);
  void OnListScrolling(bool byDrag, glm::vec2 lastPos, glm::vec2 curPos);
  void OnListReuseItem(MoveDirection direction);
  void Subscribe();
  void Unsubscribe();
  static std::string NewPicturesTipText(int classId);

  static inline std::map<int, LastScrollViewPosData> listLastPos;
  static inline std::map<int, bool> classRequestRecord;

  engine::Ref<CanLockScrollView> myScrollView;
  engine::Ref<PullRefresh> pullRefresh;
  std::optional<PictureClass> m_picClass;
  // The category whose list the content's scroll position belongs to: a page reused for another category does not
  // carry that scroll over.
  int m_scrolledClassId = -1;
  ListAdaptType listAdapt = ListAdaptType::normal;
};

}  // namespace Tessary::UI
