/*
 * Holds one download's listeners and results across its attempts. AddCallback gathers the callers,
 * ReportProgress and OnFinish call them, and PrepareRetry clears the outcome for another attempt
 * while the listener list stays.
 */
#include "net/http/net_load_request.h"

#include <cctype>
#include <cmath>

namespace Tessary::FD::Net {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

NetLoadRequest::NetLoadRequest(std::shared_ptr<NetUrl> url, LoadPriority priority, NetLoadType loadType,
                               NetLoadTimeoutInfo timeoutInfo)
    : m_Url(std::move(url)), m_Priority(priority), m_LoadType(loadType), m_TimeoutInfo(timeoutInfo) {}

std::optional<std::string> NetLoadRequest::ResponseHeader(std::string_view name) const {
  // Searched from the back, so of two headers with the same name the later one wins.
  for (auto it = m_RequestHeadersDict.rbegin(); it != m_RequestHeadersDict.rend(); ++it) {
    if (SameLetters(it->first, name)) return it->second;
  }
  return std::nullopt;
}

bool NetLoadRequest::IsEncrypt() const {
  const std::optional<std::string> value = ResponseHeader("is-encryption");
  return value && *value == "true";
}

void NetLoadRequest::AddCallback(FinishCallbackDelegate finish, ProgressCallback progress, int callbackID) {
  if (!finish && !progress) return;
  for (const CallbackInfo& info : m_CallbackList) {
    // The ID is part of the comparison: one callback added with IDs 3 and 4 is called twice, but
    // added twice with 3 only once.
    if (info.finishCallback == finish && info.progressCallback == progress && info.callbackID == callbackID) return;
  }
  m_CallbackList.push_back({std::move(finish), std::move(progress), callbackID});
}

void NetLoadRequest::ReportProgress(float progress) const {
  // A progress listener may add another listener to this request, which can reallocate
  // m_CallbackList, so the loop runs on a copy.
  const std::vector<CallbackInfo> listeners = m_CallbackList;
  for (const CallbackInfo& info : listeners) info.progressCallback(progress);
}

void NetLoadRequest::OnFinish(std::vector<uint8_t> bytes, engine::Ref<engine::Texture> texture,
                              engine::Ref<engine::Bundle> bundle, std::string error) {
  // Results and the done flag are set before any listener runs, because listeners read them from
  // the request.
  m_Bytes = std::move(bytes);
  m_Texture = texture;
  m_Assetbundle = bundle;
  m_Error = std::move(error);
  m_IsDone = true;
  constexpr float kSameProgress = 1e-5f;
  // A success whose last progress was 0.8 still reports 1; one that already reached 1 is not
  // reported again, and a failure gets no final report.
  if (m_Error.empty() && std::fabs(m_LastProgress - 1.0f) > kSameProgress) ReportProgress(1.0f);
  // Listeners may submit or abort requests, even for this address, so they run on a copy of the list.
  const std::vector<CallbackInfo> listeners = m_CallbackList;
  for (size_t i = 0; i < listeners.size(); ++i) {
    listeners[i].finishCallback(*this, static_cast<int>(i), listeners[i].callbackID);
  }
}

void NetLoadRequest::PrepareRetry() {
  m_ReferenceCount = 1;
  m_IsAbort = false;
  m_IsTimeout = false;
  m_IsDone = false;
  m_Error.clear();
  m_Bytes.clear();
  m_StartTime = 0;
  m_LastReceiveTime = 0;
  m_LastProgress = 0;
  ++m_RetryCount;
  m_Url->ChangeCDN();
  m_RequestHeadersDict.clear();
}

}  // namespace Tessary::FD::Net
