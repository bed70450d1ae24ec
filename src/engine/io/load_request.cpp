/*
 * Carries a load from its worker to the main thread. `Start` queues the work with a state shared
 * between the two sides, and `Drive` wraps a source that is polled instead. Nothing calls back by
 * itself: the accessors that go through `Settle` notice the end of the work and run the finish, at
 * most once. Texture finishes may be put off to a later frame by a budget common to all requests.
 */
#include "engine/io/load_request.h"

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/io_threads.h"

namespace engine {
namespace {

/// Requests whose work is queued or running on the I/O threads.
std::atomic<size_t> in_flight{0};

/// The main thread's turns at making textures: the budget, and what the current frame has spent of it.
struct TextureTurns {
  LoadRequest::TextureBudget budget;
  uint64_t frame = 0;
  int taken = 0;
  std::chrono::microseconds spent{0};

  bool Limited() const { return budget.per_frame.count() > 0 || budget.hurried; }

  LoadRequest::TextureBudget::Clock::time_point Now() const {
    return budget.clock ? budget.clock() : LoadRequest::TextureBudget::Clock::now();
  }

  // The first texture of a frame passes whatever the limits, so loads get on even in hurried
  // frames. With a budget of 2 ms and textures of 1.5 ms, the second starts at 1.5 ms spent and
  // the third, at 3 ms, waits.
  bool Take() {
    if (!Limited()) return true;
    if (const uint64_t now = Time::FrameCount(); now != frame) {
      frame = now;
      taken = 0;
      spent = {};
    }
    if (taken > 0) {
      if (budget.hurried && budget.hurried()) return false;
      if (budget.per_frame.count() > 0 && spent >= budget.per_frame) return false;
    }
    ++taken;
    return true;
  }

  void Spend(LoadRequest::TextureBudget::Clock::duration duration) {
    spent += std::chrono::duration_cast<std::chrono::microseconds>(duration);
  }
};

TextureTurns& Turns() {
  static TextureTurns turns;
  return turns;
}

}  // namespace

std::shared_ptr<LoadRequest> LoadRequest::Start(std::string what, std::function<void(detail::LoadState&)> work,
                                                Finish finish, FinishCost cost) {
  auto request = std::make_shared<LoadRequest>(std::move(what));
  request->state_ = std::make_shared<detail::LoadState>();
  request->finish_ = std::move(finish);
  request->cost_ = cost;
  // Counted before posting, or a quick worker could decrement first and wrap the unsigned count.
  ++in_flight;
  // The job holds the state itself, so an abort that drops the request's pointer leaves the
  // worker's memory alive.
  detail::IoThreads::Post([state = request->state_, work = std::move(work)] {
    if (!state->aborted) work(*state);
    state->finished = true;
    --in_flight;
  });
  return request;
}

size_t LoadRequest::InFlight() { return in_flight.load(); }

void LoadRequest::SetTextureBudget(TextureBudget budget) { Turns() = TextureTurns{.budget = std::move(budget)}; }

std::shared_ptr<LoadRequest> LoadRequest::Finished(Ref<Object> asset, std::string error) {
  auto request = std::make_shared<LoadRequest>(asset ? asset->Name() : std::string());
  request->done_ = true;
  request->asset_ = asset;
  request->error_ = std::move(error);
  return request;
}

std::shared_ptr<LoadRequest> LoadRequest::Drive(std::string what, Driver driver) {
  auto request = std::make_shared<LoadRequest>(std::move(what));
  request->driver_ = std::move(driver);
  return request;
}

void LoadRequest::Settle() {
  if (!done_ && driver_.poll) {
    bool ended = false;
    try {
      ended = driver_.poll(*this);
    } catch (const std::exception& failure) {
      LogException("load of '{}' failed: {}", what_, failure.what());
      error_ = failure.what();
      ended = true;
    }
    if (ended) {
      done_ = true;
      // Releases whatever the driver's functions captured.
      driver_ = {};
    }
    return;
  }
  if (done_ || !state_ || !state_->finished) return;
  std::string error;
  {
    std::lock_guard lock(state_->mutex);
    error = state_->error;
  }
  const bool finishes = error.empty() && finish_;
  const bool texture = finishes && cost_ == FinishCost::Texture;
  // Returns with the state and finish untouched, so the next ask tries again.
  if (texture && !Turns().Take()) return;  // A later frame makes it.
  // Set before the finish runs, so that a finish which asks this request anything does not enter
  // it a second time.
  done_ = true;
  std::shared_ptr<detail::LoadState> state = std::move(state_);
  Finish finish = std::move(finish_);
  error_ = std::move(error);
  if (!finishes) return;
  const bool measured = texture && Turns().Limited();
  const auto began = measured ? Turns().Now() : TextureBudget::Clock::time_point{};
  try {
    finish(*this, *state);
  } catch (const std::exception& failure) {
    LogException("load of '{}' failed: {}", what_, failure.what());
    error_ = failure.what();
  }
  if (measured) Turns().Spend(Turns().Now() - began);
}

float LoadRequest::Progress() {
  Settle();
  if (done_) return 1;
  // Capped at 0.99 because 1 means done: a source that reports 1 shows 0.99 until its request has
  // settled.
  if (driver_.progress) return std::clamp(driver_.progress(), 0.f, 0.99f);
  return state_ ? std::clamp(state_->progress.load(), 0.f, 0.99f) : 0.f;
}

bool LoadRequest::IsDone() {
  Settle();
  return done_;
}

const std::string& LoadRequest::Error() {
  Settle();
  return error_;
}

Ref<Object> LoadRequest::Asset() {
  Settle();
  return asset_;
}

const std::vector<uint8_t>& LoadRequest::Bytes() {
  Settle();
  return bytes_;
}

const Image& LoadRequest::DecodedImage() {
  Settle();
  return image_;
}

void LoadRequest::Abort() {
  if (done_) return;
  if (driver_.abort) driver_.abort();
  driver_ = {};
  // The worker sees this flag through its own pointer; a job still in the queue then skips its
  // work.
  if (state_) state_->aborted = true;
  state_.reset();
  finish_ = nullptr;
  done_ = true;
  aborted_ = true;
  error_ = kAbortedText;
}

}  // namespace engine
