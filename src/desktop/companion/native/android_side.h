#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/java_side.h"

namespace desktop::companion {

class Companion;

/// The Java singleton "seliqa.vx.sdk.SDKManager" that the Android binding calls: every method by its name and
/// argument kinds, answered from the companion's shared state.
class AndroidSide final : public SDK::JavaSide {
 public:
  using Args = std::span<const SDK::JavaValue>;
  using Method = std::function<engine::Result<SDK::JavaValue>(Args)>;

  explicit AndroidSide(Companion& companion);

  bool HasClass(std::string_view class_name) const override;
  engine::Result<SDK::JavaValue> Invoke(std::string_view class_name, bool is_static, std::string_view method,
                                        std::span<const SDK::JavaValue> args, std::string_view answer_kind) override;

 private:
  struct Entry {
    std::vector<std::string_view> kinds;
    std::string_view answer;
    Method method;
  };

  /// Lists one method: its argument kinds ("string", "int", ...), its answer kind and what it does.
  void Add(std::string name, std::vector<std::string_view> kinds, std::string_view answer, Method method);
  void AddDeviceMethods();
  void AddLinkMethods();
  void AddMediaMethods();
  void AddAdMethods();
  void AddStoreMethods();
  void AddAccountMethods();

  Companion& companion_;
  std::multimap<std::string, Entry, std::less<>> methods_;
};

}  // namespace desktop::companion
