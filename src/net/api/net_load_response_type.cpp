/*
 * Maps a load result to a fixed name through a switch with one case per enumerator and no default,
 * so a compiler can warn when a new enumerator lacks its case. The views point at string literals
 * and stay valid for the whole run.
 */
#include "net/api/net_load_response_type.h"

namespace Tessary {

std::string_view NetLoadResponseTypeName(NetLoadResponseType type) {
  switch (type) {
    case NetLoadResponseType::None:
      return "None";
    case NetLoadResponseType::Success:
      return "Success";
    case NetLoadResponseType::EditorCloseNetwork:
      return "EditorCloseNetwork";
    case NetLoadResponseType::MethodIsNull:
      return "MethodIsNull";
    case NetLoadResponseType::MethodIsCooling:
      return "MethodIsCooling";
    case NetLoadResponseType::Failed:
      return "Failed";
    case NetLoadResponseType::DataIsEnd:
      return "DataIsEnd";
    case NetLoadResponseType::DataIsUnload:
      return "DataIsUnload";
    case NetLoadResponseType::Loading:
      return "Loading";
    case NetLoadResponseType::NoNetwork:
      return "NoNetwork";
    case NetLoadResponseType::Error404:
      return "Error404";
    case NetLoadResponseType::Unknown:
      return "Unknown";
    case NetLoadResponseType::Timeout:
      return "Timeout";
    case NetLoadResponseType::JsonDataError:
      return "JsonDataError";
    case NetLoadResponseType::GameDataError:
      return "GameDataError";
  }
  // Reached only by a value outside the enumerators, such as 15 cast to the type; its text then
  // equals that of Unknown.
  return "Unknown";
}

}  // namespace Tessary
