#pragma once

#include <cstdint>
#include <memory>

namespace Tessary {

class Room;

/// The outcome of testing a tap against the picture.
struct PaintCheckResult {
  enum class Result : int32_t {
    NotHit = 0,
    NoSelectedGroup = 1,
    NotFindRoom = 2,
    AlreadyPaint = 3,
    WrongColor = 4,
    Success = 5
  };

  PaintCheckResult() = default;
  PaintCheckResult(std::shared_ptr<Room> room, int32_t gx, int32_t gy, Result result)
      : room(std::move(room)), gx(gx), gy(gy), result(result) {}

  std::shared_ptr<Room> room;
  int32_t gx = 0;
  int32_t gy = 0;
  Result result = Result::NotHit;

  /// `Success`, or also `AlreadyPaint` unless `successOnly`.
  bool IsCorrect(bool successOnly) const {
    return result == Result::Success || (!successOnly && result == Result::AlreadyPaint);
  }
};

}  // namespace Tessary
