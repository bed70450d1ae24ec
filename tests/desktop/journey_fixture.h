#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "desktop/drive/driver.h"
#include "desktop/drive/script.h"
#include "desktop/host.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/io/file.h"
#include "engine/io/image.h"
#include "framework/json/json_value.h"

namespace desktop::journey {

/// The picture in a PNG or JPEG file, or none when it is missing or does not decode.
inline std::optional<engine::Image> ReadImage(const std::filesystem::path& file) {
  auto bytes = engine::ReadFile(file);
  if (!bytes) return std::nullopt;
  auto image = engine::DecodeImage(*bytes, file.string());
  if (!image) return std::nullopt;
  return std::move(*image);
}

/// Whether two RGBA pixels show about the same colour: red, green and blue each within 40, whatever the alpha.
inline bool SameColour(const uint8_t* a, const uint8_t* b) {
  constexpr int kMostDifference = 40;
  return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])}) <= kMostDifference;
}

/// Runs the driver on `script` in a process of its own, the script kept as `folder`/`name`.drive and the game's data in
/// `folder`/data; answers what it printed, and its wait status through `status` (-1 when it could not start).
inline std::string RunDrive(const std::filesystem::path& folder, const std::string& name, const std::string& script,
                            const std::string& options, int& status) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / (name + ".drive");
  std::ofstream(file) << script;
  const std::string command = std::string(VEYRIN_DRIVE) + " --data-dir " + (folder / "data").string() + " " + options +
                              " " + file.string() + " 2>&1";
  status = -1;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return "cannot start " + command;
  std::string printed;
  std::array<char, 4096> buffer{};
  while (size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) printed.append(buffer.data(), read);
  status = ::pclose(pipe);
  return printed;
}

/// As `RunDrive`; a run that fails, or ends other than by its script's end, fails the test with what it printed.
inline std::string RunDriveToEnd(const std::filesystem::path& folder, const std::string& name,
                                 const std::string& script, const std::string& options = "") {
  int status = 0;
  std::string printed = RunDrive(folder, name, script, options, status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << " failed:\n" << printed;
  return printed;
}

/// One line of a server's request log: what was asked and the status it was answered with.
struct LoggedRequest {
  std::string method;
  std::string path;
  std::map<std::string, std::string> query;
  std::map<std::string, std::string> form;
  int64_t status = 0;
};

/// The requests that the server keeping its data in `data_dir` has logged, oldest first; none without a log.
inline std::vector<LoggedRequest> ReadRequestLog(const std::filesystem::path& data_dir) {
  std::vector<LoggedRequest> requests;
  std::ifstream file(data_dir / "server" / "requests.jsonl", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A line that the server is writing while it is read waits for the next reading.
  text.erase(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
  std::istringstream in(text);
  auto pairs = [](const Game::JsonValue* object) {
    std::map<std::string, std::string> values;
    if (!object || !object->IsObject()) return values;
    for (const auto& member : object->members()) {
      if (const std::string* text = member.value.GetString()) values[member.key] = *text;
    }
    return values;
  };
  for (std::string line; std::getline(in, line);) {
    auto json = Game::JsonValue::Parse(line);
    if (!json) {
      ADD_FAILURE() << "a request log line that is not JSON: " << line;
      continue;
    }
    LoggedRequest request;
    if (const Game::JsonValue* method = json->Find("method"); method && method->GetString()) {
      request.method = *method->GetString();
    }
    if (const Game::JsonValue* path = json->Find("path"); path && path->GetString()) request.path = *path->GetString();
    request.query = pairs(json->Find("query"));
    request.form = pairs(json->Find("form"));
    if (const Game::JsonValue* status = json->Find("status")) request.status = status->GetInt64().value_or(0);
    requests.push_back(std::move(request));
  }
  return requests;
}

/// The logged calls of one method ("daily", "galleries", "generateCode"), whatever its version and service.
inline std::vector<LoggedRequest> CallsTo(const std::vector<LoggedRequest>& requests, std::string_view method) {
  std::vector<LoggedRequest> calls;
  for (const LoggedRequest& request : requests) {
    if (request.path.ends_with("/" + std::string(method))) calls.push_back(request);
  }
  return calls;
}

/// A date written as the API writes it ("20261229") moved by `days`, in the same form; empty when it is no date.
inline std::string ShiftDate(const std::string& yyyymmdd, int days) {
  if (yyyymmdd.size() != 8) return {};
  const int year = std::stoi(yyyymmdd.substr(0, 4));
  const auto day = std::chrono::year{year} / std::stoi(yyyymmdd.substr(4, 2)) / std::stoi(yyyymmdd.substr(6, 2));
  if (!day.ok()) return {};
  const std::chrono::year_month_day moved{std::chrono::sys_days{day} + std::chrono::days{days}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(moved.year()), static_cast<unsigned>(moved.month()),
                static_cast<unsigned>(moved.day()));
  return text;
}

/// The whole game on a fresh data folder of its own test, with its local server, driven as a player would.
class JourneyTest : public testing::Test {
 public:
  /// Runs the script's lines one by one and leaves the game running.
  static engine::Status Play(drive::Driver& driver, const std::string& text) {
    std::istringstream in(text);
    auto script = drive::ParseScript(in, "journey");
    if (!script) return script.error();
    for (const drive::Line& line : *script) {
      if (engine::Status status = driver.Execute(line.command); !status) {
        return engine::Error{"line " + std::to_string(line.number) + ": " + line.text + ": " + status.message()};
      }
    }
    return {};
  }
  /// Runs the whole script, whose end quits the game, and hands back what it printed through `printed`.
  static engine::Status Drive(Host& host, const std::string& text, std::string* printed = nullptr) {
    std::istringstream in(text);
    auto script = drive::ParseScript(in, "journey");
    if (!script) return script.error();
    std::ostringstream out;
    drive::Driver driver(host, out);
    engine::Status ran = driver.Run(*script);
    if (printed) *printed = out.str();
    return ran;
  }

 protected:
  void SetUp() override {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() / ("veyrin-" + std::string(test->test_suite_name()) + "-" +
                                                        test->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    options_.data_dir = folder_ / "data";
  }
  void TearDown() override {
    engine::Settings::Clear();
    std::filesystem::remove_all(folder_);
  }

  /// Game time from now on moves one driver frame a step, as under a script.
  static void FixedFrames() { engine::Time::SetFixedStep(drive::Driver::kFrameSeconds); }
  /// Steps the game until `ready` holds or `seconds` of real time are up, leaving real time between the frames for
  /// the local server's and the companion's answers. Game time keeps the pace that is set.
  static bool StepUntil(Host& host, const std::function<bool()>& ready, double seconds = 60) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!ready() && std::chrono::steady_clock::now() < giveUp) {
      if (!host.Step()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return ready();
  }
  /// A script line that saves the screen as NAME.png in VEYRIN_RENDER_SHOTS, or nothing when no folder is named.
  static std::string Shot(std::string_view name) {
    const char* shots = std::getenv("VEYRIN_RENDER_SHOTS");
    return shots ? "shot " + std::string(shots) + "/" + std::string(name) + ".png\n" : std::string();
  }

  std::filesystem::path folder_;
  Options options_;
};

/// A journey about other screens: the flip-card activity's tip, which would cover the home, is kept away.
class QuietHomeJourneyTest : public JourneyTest {
 protected:
  void SetUp() override {
    JourneyTest::SetUp();
    options_.server_config["flip_activity"] = "A";
  }
};

}  // namespace desktop::journey
