/*
 * Keeps a process-wide table of native handlers and calls them by name. Registration stores a
 * handler under a text key made of class, method and argument kinds; a call builds its key from
 * the values passed, so the kinds must match exactly, with no conversion from int to long. One
 * mutex guards the table, and it is released before a handler runs. What a handler returns as an
 * error or throws comes back as an `Error` that names the key.
 */
#include "engine/core/call_bridge.h"

#include <exception>
#include <map>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct Method {
  std::string_view answer;
  CallBridge::Handler handler;
};

struct Registry {
  std::mutex mutex;
  std::set<std::string, std::less<>> classes;
  std::map<std::string, Method, std::less<>> methods;
  uint64_t next_object = 1;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Indexed by `BridgeValue::index()`, so the order must follow the variant's alternatives; the
// assertion below checks only the count. The spellings must equal those of `detail::kBridgeKind`,
// or calls would miss the registered keys.
constexpr std::string_view kKindNames[] = {"void",  "string", "boolean", "int",   "long",
                                           "float", "double", "byte[]",  "object"};
static_assert(std::size(kKindNames) == std::variant_size_v<BridgeValue>);

// Class "Shop", static method "buy" and kinds int and string give "Shop::buy(int, string)"; an
// instance method gives "Shop.buy(int, string)".
template <typename Kinds>
std::string Key(std::string_view class_name, bool is_static, std::string_view method, const Kinds& kinds) {
  std::string key = fmt::format("{}{}{}(", class_name, is_static ? "::" : ".", method);
  for (size_t i = 0; i < kinds.size(); ++i) key += fmt::format("{}{}", i ? ", " : "", kinds[i]);
  return key + ")";
}

}  // namespace

void CallBridge::Add(std::string class_name, std::string method, bool is_static, Wrapped wrapped) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  // Built before `class_name` is moved from below. Registering an equal key again replaces the
  // earlier handler.
  const std::string key = Key(class_name, is_static, method, wrapped.kinds);
  registry.classes.insert(std::move(class_name));
  registry.methods[key] = Method{wrapped.answer, std::move(wrapped.handler)};
}

BridgeObject CallBridge::NewObject(std::string class_name) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  // Ids start at 1 because 0 marks an empty `BridgeObject`; `Clear` leaves the counter running, so
  // old ids are not reused.
  return BridgeObject(std::move(class_name), registry.next_object++);
}

bool CallBridge::HasClass(std::string_view class_name) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  return registry.classes.contains(class_name);
}

void CallBridge::Clear() {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.classes.clear();
  registry.methods.clear();
}

Result<BridgeValue> CallBridge::Invoke(std::string_view class_name, bool is_static, std::string_view method,
                                       std::span<const BridgeValue> args, std::string_view answer_kind) {
  std::vector<std::string_view> kinds;
  for (const BridgeValue& arg : args) kinds.push_back(kKindNames[arg.index()]);
  const std::string key = Key(class_name, is_static, method, kinds);
  Handler handler;
  {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (!registry.classes.contains(class_name)) return Error{fmt::format("no class named '{}'", class_name)};
    const auto found = registry.methods.find(key);
    if (found == registry.methods.end()) return Error{fmt::format("no method {}", key)};
    // A caller that expects void accepts any answer, which `FromBridge` drops. Another mismatch
    // must stop here, since `std::get` there would throw.
    if (answer_kind != "void" && found->second.answer != answer_kind) {
      return Error{fmt::format("{} answers {}, not {}", key, found->second.answer, answer_kind)};
    }
    handler = found->second.handler;  // Called outside the lock: a handler may call across the bridge itself.
  }
  try {
    Result<BridgeValue> answer = handler(args);
    if (!answer) return Error{fmt::format("{} failed: {}", key, answer.message())};
    return answer;
  } catch (const std::exception& failure) {
    return Error{fmt::format("{} failed: {}", key, failure.what())};
  } catch (...) {
    return Error{fmt::format("{} failed", key)};
  }
}

Result<BridgeClass> BridgeClass::Find(std::string name) {
  if (!CallBridge::HasClass(name)) return Error{fmt::format("no class named '{}'", name)};
  return BridgeClass(std::move(name));
}

}  // namespace engine
