/*
 * Gathers stateless helpers for dates and Unix timestamps, hashing, canvas and device queries,
 * coordinate conversion, row layout and fades. The canvas size and position helpers fall back to
 * the screen size or the unchanged coordinates while there is no UI manager. The timestamp helpers
 * share LocalEpoch, and the coordinate conversions chain: world to screen through a camera, then
 * screen to UI world through the root canvas.
 */
#include "common/util/game_util.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/graphics/label.h"
#include "framework/crypto/base64.h"
#include "framework/crypto/md5.h"
#include "framework/time/time_zone.h"
#include "framework/ui/ui_camera.h"
#include "framework/windows/ui_manager.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

namespace {

// Dates here are local, so the epoch is moved to local time too: at UTC+2 it is 02:00 on 1 January
// 1970, and a local 02:01:30 that day gives timestamp 90.
YTime::DateTime LocalEpoch() { return YTime::ToLocalTime(YTime::DateTime::UnixEpoch()); }

engine::Ref<engine::Canvas> RootCanvas() {
  engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::InstanceNotAutoCreate();
  return manager ? manager->RootCanvas() : engine::Ref<engine::Canvas>();
}

glm::vec2 ChildSize(engine::Node& child, bool useTextSize) {
  if (useTextSize) {
    if (engine::Ref<engine::Label> label = child.GetComponent<engine::Label>()) {
      return {label->PreferredWidth(), label->PreferredHeight()};
    }
  }
  return child.Size();
}

constexpr float kFullAlpha = 0.999f;

}  // namespace

bool GameUtil::IsSameDay(YTime::DateTime time1, YTime::DateTime time2) { return time1.Date() == time2.Date(); }

int GameUtil::CompareDay(YTime::DateTime time1, YTime::DateTime time2) {
  if (IsSameDay(time1, time2)) return 0;
  // The sign is the reverse of a usual comparison: the 3rd against the 4th of a month gives 1, the
  // 4th against the 3rd gives -1.
  return time1.Date() < time2.Date() ? 1 : -1;
}

int64_t GameUtil::GetTimestampFromDateTime(YTime::DateTime date) {
  return static_cast<int64_t>(std::trunc((date - LocalEpoch()).TotalSeconds()));
}

int64_t GameUtil::GetCurrentTimestamp() { return GetTimestampFromDateTime(YTime::DateTime::Now()); }

YTime::DateTime GameUtil::GetDateTimeFromTimestamp(int64_t seconds) {
  return LocalEpoch().Add(YTime::TimeSpan::FromSeconds(static_cast<double>(seconds)));
}

bool GameUtil::TryGetDateTimeFromTimestamp(std::string_view text, YTime::DateTime& date) {
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The whole text must be one number: "12a" stops early at the a, and a number too large for 64
  // bits reports an error. On failure `date` still gets a value, the epoch in UTC.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    date = YTime::DateTime::UnixEpoch();
    return false;
  }
  date = GetDateTimeFromTimestamp(seconds);
  return true;
}

YTime::DateTime GameUtil::ParseToDateTime(std::string_view text, YTime::DateTime fallback) {
  return YTime::DateTime::Parse(text).value_or(fallback);
}

std::string GameUtil::ComputeMD5FromBytes(std::span<const uint8_t> bytes, bool toBase64) {
  if (bytes.empty()) return {};
  const std::string hex = Game::Md5Hex(bytes);
  if (!toBase64) return hex;
  // Base64 is made from the 16 raw digest bytes, not from the 32 hex digits, so each pair of
  // digits is turned back into a byte: "a3" gives 163.
  std::vector<uint8_t> digest(hex.size() / 2);
  for (size_t i = 0; i < digest.size(); ++i) {
    std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, digest[i], 16);
  }
  return Game::Base64Encode(digest);
}

void GameUtil::ClearMemory(bool) {
  // Nothing to run, with or without the unloading of unused assets. The asset store hands out weak handles and counts
  // no users, so it cannot tell an unused asset from one that a widget still shows; the pictures' textures, the memory
  // that matters, live in the reference-counted caches, which free an entry once it has stood idle. Nor is there a
  // collector: memory goes back as its owners let go.
}

glm::vec2 GameUtil::GetUICanvasSize() {
  engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::InstanceNotAutoCreate();
  return manager ? manager->GetCanvasActiveSize() : engine::Screen::Size();
}

float GameUtil::GetProportion_DesignSizeAndCanvasSize() {
  engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::InstanceNotAutoCreate();
  const glm::vec2 design = manager ? manager->GetCanvasDesignResolution() : engine::Screen::Size();
  const glm::vec2 canvas = GetUICanvasSize();
  // A design width of 1080 on a canvas 1200 wide gives 0.9; a canvas narrower than 1 gives 1,
  // which avoids dividing by zero.
  return canvas.x >= 1 ? design.x / canvas.x : 1.0f;
}

glm::vec2 GameUtil::GetCanvasRatio() { return GetUICanvasSize() / kDesignCanvas; }

glm::vec2 GameUtil::GetPadCanvasRatio() { return GetUICanvasSize() / kPadDesignCanvas; }

float GameUtil::GetCurAspect() { return engine::Screen::Width() / engine::Screen::Height(); }

bool GameUtil::IsIPhoneX() { return engine::CanvasScaler::HasNotch(); }

bool GameUtil::IsIPad() {
  const glm::vec2 canvas = GetUICanvasSize();
  // The shape of the canvas decides first, so a wide window counts as a pad on any device; the SDK
  // is asked only when the shape does not settle it.
  if (canvas.y > 0 && canvas.x / canvas.y >= kPadAspect) return true;
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  return sdk && sdk->IsTablet();
}

bool GameUtil::IsWifi() {
  return engine::Device::Reachability() == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

void GameUtil::ShowSystemMessageBox(const std::string& title, const std::string& content) {
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->ShowSystemMsgWindow(title, content);
}

engine::Ref<Game::UI::UICamera> GameUtil::GetUICamera() {
  engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::InstanceNotAutoCreate();
  if (!manager || !manager->RootCanvas()) return {};
  return manager->uiCamera();
}

glm::vec2 GameUtil::TransformUIWorldPos_To_ScreenPos(glm::vec3 uiWorld) {
  engine::Ref<engine::Canvas> canvas = RootCanvas();
  return canvas ? canvas->WorldToScreen(uiWorld) : glm::vec2(uiWorld);
}

glm::vec3 GameUtil::TransformScreenPos_To_UIWorldPos(glm::vec2 screen) {
  engine::Ref<engine::Canvas> canvas = RootCanvas();
  return canvas ? canvas->ScreenToWorld(screen) : glm::vec3(screen, 0);
}

glm::vec3 GameUtil::TransformWorldPos_To_UIWorldPos(glm::vec3 world, engine::Ref<engine::Camera> camera) {
  if (!camera) camera = engine::Camera::Main();
  if (!camera) return world;
  // Only screen x and y go on; the depth seen by the world camera is dropped.
  return TransformScreenPos_To_UIWorldPos(glm::vec2(camera->WorldToScreenPoint(world)));
}

glm::vec2 GameUtil::ScreenSizeToWorldSize(glm::vec2 screenSize, glm::vec3 worldPos,
                                          engine::Ref<engine::Camera> camera) {
  if (!camera) return screenSize;
  // Two screen points that far apart, at the depth of the world position, measured again in the world.
  const glm::vec3 centre = camera->WorldToScreenPoint(worldPos);
  const glm::vec3 a = camera->ScreenToWorldPoint(centre);
  const glm::vec3 b = camera->ScreenToWorldPoint(centre + glm::vec3(screenSize, 0));
  // With an orthographic camera that shows 10 units over 1000 pixels, a 100-pixel side gives 1.
  // The absolute value keeps the size positive when an axis runs the other way in the world.
  return {std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void GameUtil::SetLayerDeep(engine::Ref<engine::Node> node, int layer) {
  if (!node) return;
  node->SetLayer(layer);
  // Inactive children are visited too, so a node shown later already has the layer.
  for (size_t i = 0; i < node->ChildCount(); ++i) SetLayerDeep(engine::Ref<engine::Node>(&node->ChildAt(i)), layer);
}

void GameUtil::LayoutAllChildPos(engine::Ref<engine::Node> parent, float spacing, bool useTextSize) {
  if (!parent) return;
  std::vector<std::pair<engine::Node*, float>> row;
  float width = 0;
  for (size_t i = 0; i < parent->ChildCount(); ++i) {
    engine::Node& child = parent->ChildAt(i);
    if (!child.ActiveSelf()) continue;
    const float childWidth = ChildSize(child, useTextSize).x;
    width += (row.empty() ? 0 : spacing) + childWidth;
    row.emplace_back(&child, childWidth);
  }
  // The row is centred on 0, which is why the widths are added up in a first pass. Widths 100 and
  // 50 with spacing 10 make 160: the row starts at -80, and with pivots of 0.5 the children land
  // at -30 and 55.
  float x = -width / 2;
  for (const auto& [child, childWidth] : row) {
    child->SetAnchoredPosition({x + childWidth * child->Pivot().x, child->AnchoredPosition().y});
    x += childWidth + spacing;
  }
}

void GameUtil::LayoutAllChildFromLeftToRight(engine::Ref<engine::Node> parent, float spacing, float leftPadding,
                                             bool useTextSize) {
  if (!parent) return;
  float x = leftPadding;
  for (size_t i = 0; i < parent->ChildCount(); ++i) {
    engine::Node& child = parent->ChildAt(i);
    if (!child.ActiveSelf()) continue;
    const glm::vec2 size = ChildSize(child, useTextSize);
    // The pivot's share of the width turns a left edge into an anchored position: with padding 20,
    // a first child 100 wide with a pivot of 0.5 goes to 70. Its y is kept.
    child.SetAnchoredPosition({x + size.x * child.Pivot().x, child.AnchoredPosition().y});
    x += size.x + spacing;
  }
}

// Fades the node through its canvas group, added if missing, and, unless they are skipped, each
// skeleton found through a group of its own. The tweens are inserted at 0 of the sequence, so they
// run together and alongside whatever a passed sequence already holds there; the start alpha is
// set at once, before the sequence runs. A null node adds nothing.
engine::Sequence GameUtil::DoFadeAnim(engine::Ref<engine::Node> node, float from, float to, float duration,
                                      std::optional<engine::Sequence> sequence, bool skipSkeletons) {
  engine::Sequence timeline = sequence ? *sequence : engine::Sequence::Create(node);
  if (!node) return timeline;
  auto fade = [&](engine::Ref<engine::CanvasGroup> group, bool restoreInput) {
    group->SetAlpha(from);
    engine::Tween tween = engine::Tween::To<float>(
        group, [group] { return group ? group->Alpha() : 0.0f; },
        [group](float alpha) {
          if (group) group->SetAlpha(alpha);
        },
        to, duration);
    // Input comes back only after a fade to full alpha; after a fade to 0 the node stays
    // non-interactive.
    if (restoreInput && to >= kFullAlpha) {
      tween.OnComplete([group] {
        if (group) group->SetInteractable(true);
      });
    }
    timeline.Insert(0, tween);
  };
  engine::Ref<engine::CanvasGroup> group = node->GetComponent<engine::CanvasGroup>();
  if (!group) group = node->AddComponent<engine::CanvasGroup>();
  group->SetInteractable(false);
  fade(group, true);
  if (!skipSkeletons) {
    for (const engine::Ref<engine::SkeletonGraphic>& skeleton :
         node->GetComponentsInChildren<engine::SkeletonGraphic>()) {
      engine::Ref<engine::Node> owner = skeleton->NodeRef();
      engine::Ref<engine::CanvasGroup> own = owner->GetComponent<engine::CanvasGroup>();
      if (!own) own = owner->AddComponent<engine::CanvasGroup>();
      own->SetAlpha(1);
      // A skeleton's group ignores the groups above it, or both fades would multiply: at half
      // alpha, 0.5 times 0.5 would show it at 0.25.
      own->SetIgnoreParentGroups(true);
      fade(own, false);
    }
  }
  return timeline;
}

}  // namespace Tessary
