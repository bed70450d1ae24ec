/*
 * Turns two key presses into showing and hiding one window, with the keys and the window's name
 * taken from the scene fields. Update checks both keys and calls Open or Close, which look the
 * window class up anew on each press and hand it to the UI manager. No class or window is held
 * between presses, so a changed name takes effect at the next one.
 */
#include "device/packages/ui_test_open.h"

#include "engine/core/log.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "framework/windows/ui_manager.h"
#include "framework/windows/window_class.h"

namespace Tessary {

ENGINE_COMPONENT(UITestOpen);
ENGINE_ENUM(engine::Key, {{"Escape", engine::Key::Escape},
                          {"Backspace", engine::Key::Backspace},
                          {"Delete", engine::Key::Delete},
                          {"Return", engine::Key::Return},
                          {"Tab", engine::Key::Tab},
                          {"Left", engine::Key::Left},
                          {"Right", engine::Key::Right},
                          {"Up", engine::Key::Up},
                          {"Down", engine::Key::Down},
                          {"Home", engine::Key::Home},
                          {"End", engine::Key::End},
                          {"A", engine::Key::A},
                          {"D", engine::Key::D}});

void UITestOpen::Bind(engine::Fields& fields) {
  fields("namespaceName", namespaceName)("windowClass", windowClass);
  fields("openKeyCode", openKeyCode)("closeKeyCode", closeKeyCode);
}

const Game::UI::WindowClass* UITestOpen::FindWindowClass() const {
  if (windowClass.empty()) return nullptr;
  using Game::UI::WindowClass;
  // The exact name is tried first and wins when both exist: "Flip" without a namespace is looked
  // up as "Flip", then as "Panel_Flip".
  if (namespaceName.empty()) {
    if (const WindowClass* found = WindowClass::FindByName(windowClass)) return found;
    if (const WindowClass* found = WindowClass::FindByName("Panel_" + windowClass)) return found;
    engine::LogWarning("没有找到Panel, windowClass = {}", windowClass);
    return nullptr;
  }
  // The prefix goes between namespace and class: "Game" and "Flip" give "Game.Flip", then
  // "Game.Panel_Flip".
  if (const WindowClass* found = WindowClass::FindByName(namespaceName + "." + windowClass)) return found;
  if (const WindowClass* found = WindowClass::FindByName(namespaceName + ".Panel_" + windowClass)) return found;
  engine::LogWarning("没有找到Panel, namespaceName = {}, windowClass = {}", namespaceName, windowClass);
  return nullptr;
}

void UITestOpen::Open() {
  const Game::UI::WindowClass* type = FindWindowClass();
  if (!type) return;
  // The manager is fetched and tested per call, so a key pressed while there is none does nothing.
  if (engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::Instance()) manager->ShowWindow(type);
}

void UITestOpen::Close() {
  const Game::UI::WindowClass* type = FindWindowClass();
  if (!type) return;
  if (engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::Instance()) manager->HideWindow(type);
}

void UITestOpen::Update() {
  // The two tests are independent: when both keys go down in one frame, or both fields hold the
  // same key, Open runs first and Close right after it.
  if (engine::Input::KeyDown(openKeyCode)) Open();
  if (engine::Input::KeyDown(closeKeyCode)) Close();
}

}  // namespace Tessary
