#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/loading/load_types.h"
#include "engine/core/routine.h"
#include "engine/io/http.h"
#include "framework/singleton/engine_singleton.h"
#include "net/api/net_load_response.h"
#include "net/api/net_request_params.h"
#include "net/http/net_load_types.h"
#include "net/net_callback.h"

namespace Tessary::FD {

namespace Net {
class NetLoadRequest;
}  // namespace Net

/// The one transport of remote-configuration calls: builds the address, refuses calls while offline or while a
/// method cools down after an empty answer, sends through the HTTP loader, decrypts an encrypted body, reads the
/// envelope, hands the server time to the clock and answers with a result type and the payload as a JSON tree.
/// Every call is answered exactly once, on the main thread; offline, empty-method and cooling calls at once.
class NetDataLoader final : public Game::EngineSingleton<NetDataLoader> {
 public:
  using OnFinish = NetCallback<const NetDataLoadResponse&>;

  enum class MethodStatus : int { Normal = 0, Cooling = 1 };
  struct MethodInfo {
    MethodStatus status = MethodStatus::Normal;
    /// Seconds of refusal after an answer that failed the data check.
    int coolingTime = 300;
    int timer = 0;
  };
  enum class DataTag : int { Normal = 0, Error = 1, Nothing = 2 };

  /// One call of an API method. `param` goes into the query; a form makes it a POST. `isNeedCheck` answers
  /// JsonDataError, and cools the method down, when the envelope says error or the payload is missing or empty.
  void LoadNetConfigData(std::string method, std::string methodVersion, NetRequestParams param,
                         std::optional<engine::FormFields> formParam, LoadPriority priority,
                         Net::NetLoadTimeoutInfo netLoadTimeout, bool isNeedCheck, bool retry, OnFinish onFinish);
  /// The same, first at priority Config; a successful answer whose payload is no JSON is asked for once more, and
  /// only that second answer is handed on.
  void LoadNetConfigDataWithAutoRetryOnce(std::string method, std::string methodVersion, NetRequestParams param,
                                          std::optional<engine::FormFields> formParam, LoadPriority priority,
                                          Net::NetLoadTimeoutInfo netLoadTimeout, bool isNeedCheck, bool retry,
                                          OnFinish onFinish);
  /// The envelope handling for a full address of another service, without data check, cooling or clock.
  void LoadExternalNetConfigData(std::string url, std::optional<engine::FormFields> formParam, LoadPriority priority,
                                 Net::NetLoadTimeoutInfo netLoadTimeout, bool retry, OnFinish onFinish);

  bool IsCooling(const std::string& method) const;
  static DataTag CheckData(const NetLoadResponse& response);

 private:
  /// The internal answer of one call, before conversion.
  using OnResponse = NetCallback<NetLoadResponseType, const NetLoadResponse&>;

  void OnInit() override;
  void StartCall(std::string method, std::string methodVersion, const NetRequestParams& param,
                 std::optional<engine::FormFields> formParam, LoadPriority priority,
                 Net::NetLoadTimeoutInfo netLoadTimeout, bool isNeedCheck, bool retry, OnResponse onResponse);
  /// Steps 1 to 4 of handling an answer: the envelope and the result before any check.
  static std::pair<NetLoadResponseType, NetLoadResponse> ReadAnswer(const Net::NetLoadRequest& request,
                                                                    double startMilliseconds);
  static NetDataLoadResponse Convert(const std::string& what, NetLoadResponseType result,
                                     const NetLoadResponse& response);
  void StartCooling(const std::string& method);
  engine::Routine CoolingTimer();

  std::map<std::string, MethodInfo, std::less<>> m_methodDic;
  bool m_isSendUtcMTime = false;
  engine::Seconds m_oneSecond{1.0};
};

}  // namespace Tessary::FD
