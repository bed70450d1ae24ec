#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace Tessary::FD {

/// A queue over one list, head first, that also takes items at the front or at any index, so that it can be kept in
/// priority order. `Dequeue`, `Peek` and the finders answer T's empty value when nothing is there.
template <typename T>
class CustomQueue {
 public:
  using Match = std::function<bool(const T&)>;

  T& operator[](size_t index) { return m_List[index]; }
  const T& operator[](size_t index) const { return m_List[index]; }
  size_t Count() const { return m_List.size(); }

  void Enqueue(T obj) { m_List.push_back(std::move(obj)); }
  void InsertToFirst(T obj) { m_List.insert(m_List.begin(), std::move(obj)); }
  /// Before the item at `index`; at the end when `index` is `Count()`.
  void Insert(size_t index, T item) {
    m_List.insert(m_List.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_List.size())), std::move(item));
  }
  T Dequeue() {
    if (m_List.empty()) return T{};
    T front = std::move(m_List.front());
    m_List.erase(m_List.begin());
    return front;
  }
  T Peek() const { return m_List.empty() ? T{} : m_List.front(); }
  void Clear() { m_List.clear(); }
  bool Exist(const Match& match) const { return std::any_of(m_List.begin(), m_List.end(), match); }
  T Find(const Match& match) const {
    auto it = std::find_if(m_List.begin(), m_List.end(), match);
    return it == m_List.end() ? T{} : *it;
  }
  T FindAndRemove(const Match& match) {
    auto it = std::find_if(m_List.begin(), m_List.end(), match);
    if (it == m_List.end()) return T{};
    T found = std::move(*it);
    m_List.erase(it);
    return found;
  }

 private:
  std::vector<T> m_List;
};

}  // namespace Tessary::FD
