#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "framework/windows/ui_window_context_data.h"

namespace Game::UI {

class BaseWindow;

/// What a component inside a window implements to follow the window's lifecycle. The window finds its listeners
/// when it is initialised, inactive ones included, and calls them after its own hook of the same step.
class IWindowListener {
 public:
  virtual ~IWindowListener() = default;
  virtual engine::Ref<BaseWindow> window() const = 0;
  virtual void window(engine::Ref<BaseWindow> owner) = 0;
  virtual void OnWindowInit() = 0;
  virtual void OnWindowInitEnd() = 0;
  virtual void OnWindowBeforeShow(const UIWindowContextData& showData) = 0;
  virtual void OnWindowShow(const UIWindowContextData& showData) = 0;
  virtual void OnWindowAfterShow(const UIWindowContextData& showData) = 0;
  virtual void OnWindowBeforeHide(const UIWindowContextData& hideData) = 0;
  virtual void OnWindowHide(const UIWindowContextData& hideData) = 0;
  virtual void OnWindowAfterHide(const UIWindowContextData& hideData) = 0;
  virtual void OnWindowReset(const UIWindowContextData& data) = 0;
};

/// The base of listener components: it keeps its window, and every hook does nothing until overridden.
class WindowListener : public engine::Component, public IWindowListener {
 public:
  engine::Ref<BaseWindow> window() const override { return m_Window; }
  void window(engine::Ref<BaseWindow> owner) override { m_Window = owner; }
  void OnWindowInit() override {}
  void OnWindowInitEnd() override {}
  void OnWindowBeforeShow(const UIWindowContextData&) override {}
  void OnWindowShow(const UIWindowContextData&) override {}
  void OnWindowAfterShow(const UIWindowContextData&) override {}
  void OnWindowBeforeHide(const UIWindowContextData&) override {}
  void OnWindowHide(const UIWindowContextData&) override {}
  void OnWindowAfterHide(const UIWindowContextData&) override {}
  void OnWindowReset(const UIWindowContextData&) override {}

 private:
  engine::Ref<BaseWindow> m_Window;
};

}  // namespace Game::UI
