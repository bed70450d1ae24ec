/*
 * Writes a throwaway content and CDN tree to disk, starts a LocalServer over it inside the test
 * process and points the game's three host settings at that server. The order in SetUp matters:
 * the tree is written and the settings are declared before Serve starts the server and sets the
 * hosts. Tests advance the engine themselves with Pump or Frames, since nothing here runs frames
 * in the background. TearDown stops the server first, then clears the engine's shared state and
 * deletes both folders, so that the next test in the process starts afresh.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "data/paths/path_define.h"
#include "desktop/server/local_server.h"
#include "engine/core/device.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/extensions/y_tools.h"
#include "framework/threading/main_loop.h"

namespace desktop::server::testing {

/// A small world for the server: six pictures (a jigsaw pair and a wallpaper among them), one of each authored
/// list, and CDN files whose bytes name them.
inline void WriteContent(const std::filesystem::path& root) {
  // Paths are relative to the root, and their parent folders are made first because an output
  // stream does not create missing folders.
  auto write = [&](const std::filesystem::path& relative, const std::string& text) {
    std::filesystem::create_directories((root / relative).parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and is complete before the next write. Binary mode keeps the bytes the same on every
    // platform.
    std::ofstream(root / relative, std::ios::binary) << text;
  };
  // The jigsaw pair's picOrder runs against its names: piece_b is 1 and piece_a is 2, so sorting
  // by name gives a different result from sorting by order. The fox belongs to two classes at
  // once, "2,5".
  write("content/catalogue.json", R"({"pictures": [
    {"picName": "oldest", "picClass": "2"},
    {"picName": "piece_b", "picClass": "5", "picJigsawId": "jig", "picOrder": 1},
    {"picName": "piece_a", "picClass": "5", "picJigsawId": "jig", "picOrder": 2},
    {"picName": "tall", "picClass": "90", "wallpaper": true},
    {"picName": "fox", "picClass": "2,5", "videoLocked": true},
    {"picName": "newest", "picClass": "5"}]})");
  write("content/server/classes.json",
        R"([{"id": 0, "name": "All"}, {"id": 29, "name": "Jigsaw"}, {"id": 90, "name": "Wallpaper"},
            {"id": 2, "name": "Animal"}, {"id": 5, "name": "Nature"}, {"id": 18, "name": "Mosaic"},
            {"id": 999, "name": "Bonus"}])");
  write("content/server/config.json", R"({"recommend_test": "B", "inter_cd": "300"})");
  // The themes cover the edge cases: t0 lists "gone", which is neither in the catalogue nor on the
  // CDN, t1 has no pictures, and t2 has a negative unlockDay.
  write("content/server/themes.json", R"([
    {"featureId": "t0", "titleKey": "Zero", "listPic": "cover", "detailPic": "cover", "authorPic": "face",
     "unlockDay": 0, "pics": [{"picName": "fox"}, {"picName": "tall", "vipOnly": true}, {"picName": "gone"}]},
    {"featureId": "t1", "titleKey": "One", "listPic": "cover", "unlockDay": 3, "pics": []},
    {"featureId": "t2", "titleKey": "Two", "listPic": "cover", "unlockDay": -2, "pics": [{"picName": "newest"}]}])");
  write("content/server/news.json",
        R"([{"eventId": 7, "picId": "cover", "title": "News", "deepLink": "featured|veyrin|https://a.example/n"}])");
  write("content/server/banners.json", R"([
    {"id": 1, "bannerType": "show", "picId": "cover", "buttonColor": "255,116,168"},
    {"id": 2, "bannerType": "dailybanner", "picId": "cover"}])");
  write("content/server/avatars.json", R"([{"uuid": "frame_first", "avatar": "cover", "desc": "First",
    "conditions": [{"op": ">=", "field": "finish_cnt", "logic": "and", "value": "1"}]}])");
  write("content/server/offers.json", R"([{"id": "bundle", "productId": "p", "type": "consume", "windowPic": "cover",
    "shopPic": "cover", "endDay": 6, "rewards": [{"rewardType": "Hint", "rewardCount": 5}]}])");
  // The bonus picture's id differs from its source: CDN files are written for "fox" but none for
  // "bonus_fox".
  write("content/server/deeplinks.json", R"([{"eventId": "gift", "eventType": "bonus", "showPic": "cover",
    "pics": [{"picId": "bonus_fox", "source": "fox"}],
    "rewardInfo": {"isPrivate": 1, "rewardList": [{"rewardType": "Hint", "rewardCount": 3}]}}])");
  write("content/server/flips.json", R"([{"id": 1, "content": {"title_key": "Flip"}, "trigger": [],
    "pics": ["fox", "newest"], "rewardImgs": ["tall"]}])");
  write("content/server/texts.json", R"({"English": {"version": "3", "language": {"Flip": "Flip and find"}}})");
  // The prefix tells the three kinds of file apart: fox gets "npic-fox", "line-fox" and
  // "colour-fox". These are plain text, not image data, so they suit checks of which file arrived,
  // not decoding.
  for (const char* name : {"oldest", "piece_b", "piece_a", "tall", "fox", "newest"}) {
    write(std::string("cdn/release/1.0/ImageDatas/") + name + ".npic", std::string("npic-") + name);
    write(std::string("cdn/release/1.0/Thumbnails/") + name + ".png", std::string("line-") + name);
    write(std::string("cdn/release/1.0/Thumbnails_Colored/") + name + ".png", std::string("colour-") + name);
  }
  write("cdn/release/1.0/Event/TitleIcon/cover.png", "cover");
  write("cdn/release/1.0/Event/TitleIcon/face.png", "face");
}

/// The local server on a free loopback port over that world, the game's host settings pointing at it, frames at a
/// fixed step and a data folder of the test's own.
class ServerTest : public ::testing::Test {
 protected:
  // Must stay equal to the api.client_key value declared in SetUp, as the server is given this one
  // and the game's settings the other. The payload key is likewise written in two places, SetUp
  // and Serve.
  static constexpr const char* kClientKey = "QWERT";

  void SetUp() override {
    Game::YTools::Init();
    Game::MainLoop::Init();
    engine::Time::SetFixedStep(1.0 / 60);
    // The process id keeps test processes that run side by side out of each other's content
    // folder; the removal below clears what an earlier process with the same id may have left.
    folder_ = std::filesystem::temp_directory_path() / ("veyrin-server-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    WriteContent(folder_);
    std::filesystem::remove_all(Tessary::PathDefine::persistentDataPath());
    std::filesystem::create_directories(Tessary::PathDefine::persistentDataPath() + "/NetConfig");
    // A failure here leaves SetUp at once, so Serve is not reached and the test body does not run,
    // but TearDown still does, with a null server.
    ASSERT_TRUE(engine::Settings::DeclareText(R"({
      "api.url": {"value": ""}, "cdn.urls": {"value": []}, "promo.url": {"value": ""},
      "api.payload_key": {"value": "0123456789abcdef", "secret": true},
      "api.client_key": {"value": "QWERT", "secret": true}})",
                                              "test"));
    Serve(folder_);
  }

  /// Serves the "content" and "cdn" folders under `root`, `pageSize` pictures a page, in place of the server that
  /// ran, and points the game's hosts at it.
  void Serve(const std::filesystem::path& root, int pageSize = ServerOptions().pageSize) {
    // The old server goes before the new one is started, so the two never overlap, and after a
    // failed start the pointer stays null.
    server.reset();
    ServerOptions options;
    options.contentDir = root / "content";
    options.cdnDir = root / "cdn";
    options.clientKey = kClientKey;
    options.payloadKey = "0123456789abcdef";
    options.pageSize = pageSize;
    auto started = LocalServer::Start(options);
    ASSERT_TRUE(started) << started.message();
    server = std::move(*started);
    // Repeated on every call because a new server may listen on another port. A failed assertion
    // returns only from Serve, so a test that calls it directly has to check for fatal failures
    // itself.
    for (const char* key : {"api.url", "cdn.urls", "promo.url"}) {
      ASSERT_TRUE(engine::Settings::Set(key, server->BaseUrl()));
    }
  }

  void TearDown() override {
    server.reset();
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::DestroyAllKept();
    engine::Settings::Clear();
    engine::Device::Reset();
    engine::Time::SetTimeScale(1);
    std::filesystem::remove_all(folder_);
    std::filesystem::remove_all(Tessary::PathDefine::persistentDataPath());
  }

  /// Runs frames until `done` answers true or `frames` have run; the network gets a moment between frames.
  static bool Pump(const std::function<bool()>& done, int frames = 600) {
    // The condition is asked before each frame, so one that already holds costs no frame, and once
    // more after the last, so that what the final frame brought still counts. At a step of 1/60 s
    // the default 600 frames make 10 s of game time.
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      engine::Frame::Run(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  static void Frames(int count) {
    // Runs the full count whatever happens, which suits checks that something does not occur; zero
    // or less runs nothing.
    for (int i = 0; i < count; ++i) {
      engine::Frame::Run(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Null before the first successful Serve and again after TearDown.
  std::unique_ptr<LocalServer> server;
  std::filesystem::path folder_;
};

}  // namespace desktop::server::testing
