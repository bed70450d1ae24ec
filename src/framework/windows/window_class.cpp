/*
 * Keeps the registry that lets window classes be looked up by id or by name, and puts a class's
 * component on a node. Each WindowClass enters itself in the shared map when constructed, so
 * lookups see a class once Of has run for it.
 */
#include "framework/windows/window_class.h"

#include <map>

#include "engine/scene/node.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace Game::UI {
namespace {

int HashOf(std::string_view text) {
  uint32_t hash = 2166136261u;  // FNV-1a: the same class gives the same id in every run.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<int>(hash);
}

// The map is built on first use, so a WindowClass made during static initialisation can already
// register.
std::map<int, const WindowClass*>& Known() {
  static std::map<int, const WindowClass*> known;
  return known;
}

}  // namespace

int WindowClass::GenerateWindowId(const std::type_info& type) { return HashOf(type.name()); }

const WindowClass* WindowClass::Find(int id) {
  auto found = Known().find(id);
  return found == Known().end() ? nullptr : found->second;
}

const WindowClass* WindowClass::FindByName(std::string_view name) {
  std::string wanted(name);
  // Each dot becomes "::" and the search resumes behind it: "Tessary.Panel_Setting" turns into
  // "Tessary::Panel_Setting" and is compared with full names.
  for (size_t dot = wanted.find('.'); dot != std::string::npos; dot = wanted.find('.', dot + 2)) {
    wanted.replace(dot, 1, "::");
  }
  const bool qualified = wanted.find("::") != std::string::npos;
  for (const auto& [id, type] : Known()) {
    if (qualified ? FullTypeName(type->Type()) == wanted : type->Name() == wanted) return type;
  }
  return nullptr;
}

WindowClass::WindowClass(const std::type_info& type, std::optional<std::string> res_path, IsInstanceFn is_instance,
                         AddFn add)
    : type_(&type),
      name_(ShortTypeName(type)),
      id_(HashOf(type.name())),
      res_path_(std::move(res_path)),
      is_instance_(is_instance),
      add_(add) {
  Known()[id_] = this;
}

engine::Ref<BaseWindow> WindowClass::GetOrBindScript(engine::Node& node) const {
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    engine::Component& component = node.ComponentAt(i);
    // A component already being destroyed is passed over, so the node gets a fresh one instead of
    // one about to vanish.
    if (!component.IsDestroying() && IsInstance(component)) {
      return engine::Ref<BaseWindow>(dynamic_cast<BaseWindow*>(&component));
    }
  }
  return engine::Ref<BaseWindow>(dynamic_cast<BaseWindow*>(add_(node)));
}

std::optional<std::string> UIAttributeTools::GetResourcePathFromAttribute(const WindowClass* type) {
  if (!type) return std::nullopt;
  return type->ResPath();
}

}  // namespace Game::UI
