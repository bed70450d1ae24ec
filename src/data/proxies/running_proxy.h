#pragma once

namespace Tessary::FD {

/// The proxy of one kind that the data managers now run. The managers sit above every service and own all the
/// proxies; a service that needs one of them asks here, through the proxy's own header, instead of reaching up to
/// the manager. A manager puts its proxies in place as it starts and takes them back as it ends, so `Get` answers
/// null before that, after it and in a test that builds a proxy without its manager. Main thread.
///
///   if (NetPictureDataProxy* gallery = RunningProxy<NetPictureDataProxy>::Get()) gallery->GetNetPictureList(0);
template <class T>
class RunningProxy {
 public:
  static T* Get() { return current_; }
  /// The managers' own: their proxy as they start, null as they end.
  static void Set(T* proxy) { current_ = proxy; }

 private:
  static inline T* current_ = nullptr;
};

}  // namespace Tessary::FD
