// The driver's commands that act on the home screen: opening a picture from the gallery, and closing what pops up.

#include <algorithm>

#include <fmt/format.h>

#include "desktop/drive/driver.h"
#include "engine/core/input.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_manager.h"
#include "ui/home/cells/long_press_mask_comp.h"
#include "ui/home/cells/picture_items.h"
#include "ui/home/gallery/gallery_single_pic_list.h"
#include "ui/home/gallery/new_gallery_window.h"
#include "ui/home/rows/scroll_view_custom_item_data.h"
#include "ui/popups/guide/basic_guide_panel.h"
#include "ui/widgets/drag/can_lock_lists.h"

namespace desktop::drive {
namespace {

using Tessary::DataHelper;
using Tessary::UI::GallerySinglePicList;
using Tessary::UI::NewGalleryWindow;
using Tessary::UI::ScrollViewCustomItemData;

/// How long the list may take to settle on the picture's row, and a pop-up to go.
constexpr double kSettleSeconds = 1;
constexpr int kMostPopups = 20;
/// How many more pages `open` asks for, how far it pulls past the list's end for each (in screen points, either side
/// of the list's middle), and how long it gives each.
constexpr int kMostPages = 8;
constexpr float kPullPoints = 300;
constexpr double kPageSeconds = 2;
/// How long, in real-time frames, `open` waits for a cell's thumbnail to come from the disk.
constexpr int kMostThumbnailFrames = 60 * 20;
/// The buttons by which a player closes a pop-up or a panel opened within it, of which the one drawn on top is tapped;
/// then the buttons that answer it, tried in this order, before the back key. A reward's only way out is to claim it.
constexpr const char* kCloseButtons[] = {"btn_close", "closeBtn", "close_btn", "reveal_close", "gift_close"};
constexpr const char* kAnswerButtons[] = {"btn_ok", "okBtn", "btn_later", "claimBtn", "btn_claim"};

std::optional<glm::vec2> CentreOf(const engine::Node& node) {
  const engine::Canvas* canvas = engine::Canvas::Of(node);
  if (!canvas) return std::nullopt;
  const auto corners = node.WorldCorners();
  return canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
}

GallerySinglePicList* VisiblePage() {
  NewGalleryWindow* gallery = NewGalleryWindow::m_instance.Get();
  Tessary::UI::CanLockPageView* pages = gallery ? gallery->PageList().Get() : nullptr;
  return pages && pages->mainItem() ? dynamic_cast<GallerySinglePicList*>(pages->mainItem().Get()) : nullptr;
}

/// The row of the picture, or of the first free picture not yet finished; -1 when there is none.
int FindRow(const GallerySinglePicList& page, const std::string& wanted, std::string& found) {
  const auto& entries = page.List()->DataList();
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto* row = std::any_cast<std::shared_ptr<ScrollViewCustomItemData>>(&entries[i]->GetData());
    if (!row || !*row) continue;
    for (const auto& info : (*row)->singleInfos) {
      if (!info.picNameID) continue;
      const std::string& name = *info.picNameID;
      const bool chosen =
          wanted.empty() ? DataHelper::GetPicUnlokData(info.picData.get()) && !DataHelper::IsPictureHasFinished(name)
                         : name == wanted;
      if (chosen) {
        found = name;
        return static_cast<int>(i);
      }
    }
  }
  return -1;
}

bool IsDismissable(const Game::UI::BaseWindow& window) {
  const Game::UI::UIWindowType type = window.WindowProperty().windowType;
  return type == Game::UI::UIWindowType::Popup || type == Game::UI::UIWindowType::Popup2;
}

engine::Ref<Game::UI::BaseWindow> TopPopup() {
  engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::InstanceNotAutoCreate();
  if (!manager) return {};
  engine::Ref<Game::UI::BaseWindow> top;
  int depth = -1;
  for (const auto& window : manager->GetAllShownWindows().value_or(std::vector<engine::Ref<Game::UI::BaseWindow>>{})) {
    if (!window || !IsDismissable(*window) || window->MinPanelDepth() < depth) continue;
    top = window;
    depth = window->MinPanelDepth();
  }
  return top;
}

const engine::Node* CloseButtonOf(const Game::UI::BaseWindow& window) {
  auto named = [](const engine::Node& node, const auto& names) {
    return std::find(std::begin(names), std::end(names), node.Name()) != std::end(names);
  };
  const engine::Node* close = nullptr;
  window.GetNode().Walk(false, [&](const engine::Node& node) {
    if (named(node, kCloseButtons)) close = &node;
    return true;
  });
  if (close) return close;
  for (const char* name : kAnswerButtons) {
    const engine::Node* answer = nullptr;
    window.GetNode().Walk(false, [&](const engine::Node& node) {
      if (!answer && node.Name() == name) answer = &node;
      return !answer;
    });
    if (answer) return answer;
  }
  return nullptr;
}

}  // namespace

engine::Status Driver::OpenPicture(const std::string& picture) {
  GallerySinglePicList* page = VisiblePage();
  if (!page || !page->List()) return engine::Error{"open: the gallery shows no page"};
  std::string name;
  int row = FindRow(*page, picture, name);
  // A picture further down than the pages loaded so far: scroll to the end and pull past it, as a player would, for
  // the next page (scrolling alone asks for none).
  for (int more = 0; row < 0 && more < kMostPages && page->List()->DataCount() > 0; ++more) {
    page->List()->ScrollToItem(page->List()->DataCount() - 1, 0.3f, nullptr);
    Frames(kSettleSeconds);
    if (std::optional<glm::vec2> middle = CentreOf(page->List()->GetNode())) {
      Drag(*middle - glm::vec2(0, kPullPoints), *middle + glm::vec2(0, kPullPoints));
    }
    Frames(kPageSeconds);
    page = VisiblePage();
    if (!page || !page->List()) return engine::Error{"open: the gallery shows no page"};
    row = FindRow(*page, picture, name);
  }
  if (row < 0) {
    return engine::Error{picture.empty() ? "open: the page has no free picture left to paint"
                                         : "open: the page lists no picture '" + picture + "'"};
  }
  page->List()->ScrollToItem(row, 0.3f, nullptr);
  Frames(kSettleSeconds);
  engine::Ref<Tessary::UI::NormalListPictureItem> cell = page->GetSingleListPictureItem(name);
  // A cell takes no tap before its thumbnail has loaded (it says the picture will be ready soon): wait for it, as a
  // player would.
  for (int frame = 0; cell && !cell->HasThumbnail() && frame < kMostThumbnailFrames; ++frame) Frame(true);
  if (cell && !cell->HasThumbnail()) return engine::Error{"open: the thumbnail of '" + name + "' does not load"};
  engine::Node* button = cell ? cell->GetNode().FindDescendant("btn").Get() : nullptr;
  std::optional<glm::vec2> point = button && button->ActiveInHierarchy() ? CentreOf(*button) : std::nullopt;
  if (!point) return engine::Error{"open: the cell of '" + name + "' is not on screen"};
  Press(*point, 0);
  out_ << "open " << name << '\n';
  return {};
}

engine::Status Driver::DismissPopups() {
  // An open long-press menu closes with a tap on its dimmed background.
  if (Tessary::UI::LongPressMaskComp* menu = Tessary::UI::LongPressMaskComp::curShowingMask.Get()) {
    if (std::optional<glm::vec2> point = menu->content ? CentreOf(menu->content->GetNode()) : std::nullopt) {
      Press(*point, 0);
      Frames(kSettleSeconds);
    }
  }
  for (int i = 0; i < kMostPopups; ++i) {
    engine::Ref<Game::UI::BaseWindow> window = TopPopup();
    if (!window) return {};
    const std::string name = window->ClassName();
    if (dynamic_cast<Tessary::UI::BasicGuidePanel*>(window.Get())) {
      // Any tap ends a guide.
      if (std::optional<glm::vec2> point = CentreOf(window->GetNode())) Press(*point, 0);
    } else if (const engine::Node* close = CloseButtonOf(*window)) {
      const engine::Ref<engine::Node> tapped(const_cast<engine::Node*>(close));
      if (std::optional<glm::vec2> point = CentreOf(*close)) Press(*point, 0);
      Frames(kSettleSeconds);
      // A panel within the window closed, and the window's own close button comes next.
      if (window && window->IsShown() && (!tapped || !tapped->ActiveInHierarchy()) && CloseButtonOf(*window) != close) {
        continue;
      }
    } else {
      engine::Input::FeedKey(engine::Key::Escape, true);
      Frame();
      engine::Input::FeedKey(engine::Key::Escape, false);
      Frame();
    }
    Frames(kSettleSeconds);
    if (window && window->IsShown() && TopPopup().Get() == window.Get()) {
      Frames(kSettleSeconds * 2);  // A toast leaves by itself.
      if (window && window->IsShown() && TopPopup().Get() == window.Get()) {
        return engine::Error{"dismiss: " + name + " does not close"};
      }
    }
  }
  return engine::Error{fmt::format("dismiss: still pop-ups after {}", kMostPopups)};
}

}  // namespace desktop::drive
