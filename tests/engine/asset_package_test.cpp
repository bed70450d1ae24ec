/*
 * Tests downloadable asset packages against a small host made of temporary files, which one test
 * puts behind a local web server. The usual path is to create a package by name, initialise it
 * with functions that turn file names into addresses, ask for the version, fetch the manifest of
 * that version, download what the cache lacks, and load assets through handles. Each step needs
 * the result of the one before, and the network steps finish later and must be waited for. The
 * cache folder outlives a package object, so some tests destroy the package and make it again to
 * see what carries over.
 */
#include "engine/io/asset_package.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "engine/io/bundle_writer.h"
#include "engine/io/resources.h"
#include "engine/io/text_asset.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Returns the bytes it was given so that the fixture can keep them for sizes and hashes. The
// stream is a temporary, so the file is closed and complete by the next statement.
std::vector<uint8_t> Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return bytes;
}
std::vector<uint8_t> Write(const fs::path& file, std::string_view text) {
  return Write(file, std::vector<uint8_t>(text.begin(), text.end()));
}

// Gives up after 5000 sleeps of a millisecond or more, so a stuck operation fails the test instead
// of hanging it. It runs no frames and so suits only work that finishes without them; the web test
// has its own wait.
template <typename T>
bool WaitFor(T& operation) {
  for (int i = 0; i < 5000 && !operation.IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return operation.IsDone();
}

class AssetPackageTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folders.
    // Whatever an earlier process with the same id left there is removed first.
    base_ = fs::temp_directory_path() / ("veyrin-packages-" + std::to_string(getpid()));
    fs::remove_all(base_);
    cdn_ = base_ / "cdn/easter/3";
    AssetPackages::SetCacheFolder(base_ / "cache");
    Resources::SetRoot(base_ / "assets");
    Resources::Install();
    Layouts::SetStyleFiles({});

    BundleWriter ui("easter_ui");
    // The panel includes "part", which sits in the same bundle but is never listed as an asset in
    // the manifest. Loading the panel therefore also tests that includes are found inside a
    // bundle.
    ASSERT_TRUE(ui.Add("Panel_Egg.xml", R"(<Node name="Panel_Egg"><include path="part" id="part"/></Node>)"));
    ASSERT_TRUE(ui.Add("part.xml", R"(<Node name="Part"/>)"));
    BundleWriter sounds("easter_sounds");
    ASSERT_TRUE(sounds.Add("crack.txt", "crack"));
    ui_ = Write(cdn_ / "easter_ui.bundle", *ui.Finish());
    sounds_ = Write(cdn_ / "easter_sounds.bundle", *sounds.Finish());
    // The line break at the end is deliberate data: the version read back is expected to be just
    // "3".
    Write(cdn_ / "easter.version", "3\n");
    WriteManifest("3", "easter_ui.bundle");
  }
  // Assets and nodes are let go before the folder they came from is deleted.
  void TearDown() override {
    Resources::UnloadAll();
    Scenes::Clear();
    Frame::Clear();
    DestroyAllKept();
    fs::remove_all(base_);
  }

  // Writes the manifest for a version, replacing any earlier one. By default it tells the truth
  // about both bundles; tests pass another file name or hash for the first to make it lie. An
  // empty hash means the real one.
  void WriteManifest(const std::string& version, const std::string& ui_name, std::string ui_md5 = {}) {
    PackageManifest manifest{"easter", version, {}};
    manifest.files.push_back(PackageFile{
        ui_name, ui_.size(), ui_md5.empty() ? Md5Hex(ui_) : ui_md5, {{"Panel_Egg", "Panel_Egg.xml", {"ui", "egg"}}}});
    manifest.files.push_back(
        PackageFile{"easter_sounds.bundle", sounds_.size(), Md5Hex(sounds_), {{"Crack", "crack.txt", {"sound"}}}});
    Write(cdn_ / ("easter_" + version + ".manifest"), PackageManifestText(manifest));
  }

  // The address functions capture their strings by value, as the package calls them long after
  // this returns. Without an argument no fallback is set at all.
  PackageServices Services(std::string fallback = {}) {
    const std::string host = "file://" + cdn_.string();
    PackageServices services;
    services.main_url = [host](std::string_view file) { return host + "/" + std::string(file); };
    if (!fallback.empty()) {
      services.fallback_url = [fallback](std::string_view file) { return fallback + "/" + std::string(file); };
    }
    return services;
  }

  /// Initialises, asks for the version, takes its manifest and downloads what is missing.
  Ref<AssetPackage> Ready() {
    Ref<AssetPackage> package = AssetPackages::Create("easter");
    // The ASSERT macros can only be used in functions returning void, so this helper uses EXPECT
    // and goes on after a failure; the caller checks the package it gets.
    EXPECT_TRUE(package->InitializeHosted(Services())->Succeeded());
    std::shared_ptr<PackageOperation> version = package->RequestVersion(true);
    EXPECT_TRUE(WaitFor(*version));
    // The version goes on as the host gave it, since it forms part of the manifest's file name.
    std::shared_ptr<PackageOperation> manifest = package->UpdateManifest(version->Text());
    EXPECT_TRUE(WaitFor(*manifest));
    std::shared_ptr<PackageDownloader> downloader = package->CreateDownloader(20, 5);
    downloader->Start();
    EXPECT_TRUE(WaitFor(*downloader));
    EXPECT_TRUE(downloader->Succeeded()) << downloader->Error();
    return package;
  }

  fs::path base_;
  fs::path cdn_;
  // The bundles exactly as written to the host; the sizes and hashes in the manifests are worked
  // out from them.
  std::vector<uint8_t> ui_;
  std::vector<uint8_t> sounds_;
};

TEST_F(AssetPackageTest, PackagesAreMadeFoundAndDestroyedByName) {
  AssetPackages::Initialize();
  EXPECT_TRUE(AssetPackages::Initialized());
  Ref<AssetPackage> package = AssetPackages::Create("easter");
  ASSERT_TRUE(package);
  EXPECT_FALSE(AssetPackages::Create("easter")) << "a name is taken once";
  EXPECT_TRUE(AssetPackages::Exists("easter"));
  EXPECT_TRUE(AssetPackages::Find("easter") == package);
  EXPECT_EQ(package->InitializeStatus(), AssetPackage::InitStatus::None);
  AssetPackages::Destroy("easter");
  EXPECT_FALSE(AssetPackages::Find("easter"));
  // Destroy frees the name at once, but the object itself goes only with this flush, after which
  // the old reference turns false.
  FlushDestroyed();
  EXPECT_FALSE(package);
  EXPECT_TRUE(AssetPackages::Create("easter")) << "a destroyed package can be made again";
  // A package's name is also the name of its folder in the cache, so a name that is empty, climbs
  // up or holds a separator is refused. So is one with a space.
  for (const char* name : {"", "..", "a/b", "../cache", "x y"}) EXPECT_FALSE(AssetPackages::Create(name)) << name;
}

TEST_F(AssetPackageTest, VersionManifestAndDownloadThenLoadingByName) {
  Ref<AssetPackage> package = AssetPackages::Create("easter");
  ASSERT_TRUE(package->InitializeHosted(Services())->Succeeded());
  EXPECT_EQ(package->InitializeStatus(), AssetPackage::InitStatus::Succeeded);
  std::shared_ptr<PackageOperation> version = package->RequestVersion(true);
  ASSERT_TRUE(WaitFor(*version));
  ASSERT_TRUE(version->Succeeded()) << version->Error();
  EXPECT_EQ(version->Text(), "3");
  std::shared_ptr<PackageOperation> manifest = package->UpdateManifest("3");
  ASSERT_TRUE(WaitFor(*manifest));
  ASSERT_TRUE(manifest->Succeeded()) << manifest->Error();
  EXPECT_EQ(package->CurrentVersion(), "3");

  std::shared_ptr<PackageDownloader> downloader = package->CreateDownloader(20, 5);
  // Both bundles are missing from the new cache, so the plan holds the two of them and their full
  // sizes.
  EXPECT_EQ(downloader->TotalCount(), 2);
  EXPECT_EQ(downloader->TotalBytes(), ui_.size() + sounds_.size());
  std::vector<int> counts;
  // Bound before Start so that no report is missed. The second number counts finished files, which
  // makes it 1 and then 2.
  downloader->on_progress.Add(package.Get(), [&](int total, int current, uint64_t, uint64_t) {
    EXPECT_EQ(total, 2);
    counts.push_back(current);
  });
  downloader->Start();
  ASSERT_TRUE(WaitFor(*downloader));
  EXPECT_TRUE(downloader->Succeeded()) << downloader->Error();
  EXPECT_EQ(counts, (std::vector<int>{1, 2}));
  EXPECT_TRUE(fs::exists(base_ / "cache/easter/easter_ui.bundle"));
  // A new downloader compares the manifest with the cache, so it has nothing left to fetch.
  EXPECT_EQ(package->CreateDownloader(20, 5)->TotalCount(), 0) << "cached files are not fetched again";

  // "Crack" is the name given in the manifest, which leads to crack.txt inside the sounds bundle.
  // The type asked for must fit what is found there.
  std::shared_ptr<AssetHandle> crack = package->LoadAsset("Crack", typeid(TextAsset));
  ASSERT_TRUE(crack->IsValid());
  EXPECT_EQ(Cast<TextAsset>(crack->Asset())->Text(), "crack");
  std::shared_ptr<AssetHandle> panel = package->LoadAssetAsync("Panel_Egg", typeid(Layout));
  ASSERT_TRUE(WaitFor(*panel));
  ASSERT_TRUE(panel->IsValid());
  Result<Ref<Node>> copy = panel->Instantiate();
  ASSERT_TRUE(copy) << copy.message();
  EXPECT_EQ((*copy)->Name(), "Panel_Egg(Clone)");
  EXPECT_TRUE((*copy)->FindChild("part"));
  // A failed load still returns a handle, only an invalid one, so the result can be asked without
  // a null check.
  EXPECT_FALSE(package->LoadAsset("Nothing", typeid(TextAsset))->IsValid());
  EXPECT_FALSE(package->LoadAsset("Crack", typeid(Layout))->IsValid()) << "a text is no layout";

  std::vector<PackageAsset> ui = package->AssetsWithTag("ui");
  ASSERT_EQ(ui.size(), 1u);
  EXPECT_EQ(ui[0].path, "Panel_Egg.xml");

  // This reference only watches the asset. Handles are what keeps it loaded, so once the one
  // handle is released the unload below may take it.
  Ref<Object> text = crack->Asset();
  crack->Release();
  EXPECT_FALSE(crack->IsValid());
  package->UnloadUnusedAssets();
  FlushDestroyed();
  EXPECT_FALSE(text) << "what no handle holds goes";
  EXPECT_TRUE(panel->IsValid()) << "what a handle holds stays";
  package->ForceUnloadAllAssets();
  FlushDestroyed();
  // Unlike the unload of unused assets, the forced one takes the asset away from a handle that is
  // still held.
  EXPECT_FALSE(panel->IsValid());
}

TEST_F(AssetPackageTest, TheCachedManifestServesTheNextRun) {
  ASSERT_TRUE(Ready());
  AssetPackages::Destroy("easter");
  FlushDestroyed();
  // With the host gone, whatever works from here on comes from the cache alone: the version, the
  // list of files and the assets.
  fs::remove_all(base_ / "cdn");
  Ref<AssetPackage> again = AssetPackages::Create("easter");
  ASSERT_TRUE(again->InitializeHosted(Services())->Succeeded());
  EXPECT_EQ(again->CurrentVersion(), "3");
  EXPECT_EQ(again->CreateDownloader(20, 5)->TotalCount(), 0);
  EXPECT_TRUE(again->LoadAsset("Crack", typeid(TextAsset))->IsValid());
  std::shared_ptr<PackageOperation> offline = again->RequestVersion(true);
  ASSERT_TRUE(WaitFor(*offline));
  EXPECT_FALSE(offline->Succeeded());
}

TEST_F(AssetPackageTest, ManifestFileNamesNeverLeaveTheCache) {
  // One name for each way out of the folder: climbing up, an absolute path, climbing after a
  // harmless first part, and a backslash, which some systems read as a separator.
  for (const char* name : {"../../escaped.bundle", "/tmp/escaped.bundle", "a/../../escaped.bundle", "a\\b.bundle"}) {
    WriteManifest("4", name);
    Ref<AssetPackage> package = AssetPackages::Create("easter");
    ASSERT_TRUE(package->InitializeHosted(Services())->Succeeded());
    std::shared_ptr<PackageOperation> manifest = package->UpdateManifest("4");
    ASSERT_TRUE(WaitFor(*manifest));
    EXPECT_EQ(manifest->Error(), std::string("manifest 'easter 4': file name '") + name + "' leaves the package");
    // One bad name rejects the whole manifest, so the sound bundle listed beside it is not planned
    // either.
    EXPECT_EQ(package->CreateDownloader(20, 5)->TotalCount(), 0);
    AssetPackages::Destroy("easter");
    FlushDestroyed();
  }
  // Seen from cache/easter, the first name in the list would have ended up here.
  EXPECT_FALSE(fs::exists(base_ / "escaped.bundle"));
  Ref<AssetPackage> package = AssetPackages::Create("easter");
  ASSERT_TRUE(package->InitializeHosted(Services())->Succeeded());
  // The version becomes part of the manifest's file name, so it has to obey similar rules.
  for (const char* version : {"../4", "4/5", ""}) {
    EXPECT_FALSE(package->UpdateManifest(version)->Succeeded()) << version;
  }
}

// Needs no fixture, as parsing works on text alone. The label passed in, "easter 4", is only used
// to name the manifest in messages.
TEST(PackageManifest, MalformedManifestsAreErrorsThatNameThem) {
  // Has the form of a hash, so the cases that use it get past that check and fail on the size or
  // the assets instead.
  const std::string md5(32, 'a');
  const struct {
    std::string text;
    const char* why;
  } cases[] = {
      {"", "not a JSON object"},
      {"{\"package\": \"easter\", ", "not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {R"({"package": "easter", "files": []})", "needs package, version and files"},
      {R"({"package": "easter", "version": "4", "files": {}})", "needs package, version and files"},
      {R"({"package": "easter", "version": "4", "files": [7]})", "a file is not an object"},
      {R"({"package": "easter", "version": "4", "files": [{"file": "a.bundle", "size": 3}]})",
       "file 'a.bundle' has no MD5"},
      {R"({"package": "easter", "version": "4", "files": [{"file": "a.bundle", "md5": ")" + md5 + R"(", "size": -3}]})",
       "file 'a.bundle' has no size"},
      {R"({"package": "easter", "version": "4", "files": [{"file": "a.bundle", "md5": ")" + md5 +
           R"(", "size": 3, "assets": ["Panel_Egg"]}]})",
       "an asset of 'a.bundle' needs a name and a path"},
  };
  for (const auto& test : cases) {
    Result<PackageManifest> manifest = ParsePackageManifest(test.text, "easter 4");
    ASSERT_FALSE(manifest) << test.text;
    EXPECT_EQ(manifest.message(), std::string("manifest 'easter 4': ") + test.why) << test.text;
  }
}

TEST_F(AssetPackageTest, FailedFilesAreTriedAgainThenReported) {
  // Gives the first bundle a hash that its bytes do not have, so each try arrives whole and is
  // still rejected.
  WriteManifest("3", "easter_ui.bundle", std::string(32, '0'));
  Ref<AssetPackage> package = AssetPackages::Create("easter");
  ASSERT_TRUE(package->InitializeHosted(Services())->Succeeded());
  ASSERT_TRUE(WaitFor(*package->UpdateManifest("3")));
  std::shared_ptr<PackageDownloader> downloader = package->CreateDownloader(20, 2);
  std::vector<std::string> errors;
  downloader->on_error.Add(
      package.Get(), [&](const std::string& file, const std::string& error) { errors.push_back(file + ": " + error); });
  downloader->Start();
  ASSERT_TRUE(WaitFor(*downloader));
  EXPECT_FALSE(downloader->Succeeded());
  // Two tries were allowed, but the file is reported once, after the last. The other bundle is
  // kept, so one failure does not stop the rest, though the download as a whole counts as failed.
  EXPECT_EQ(errors, (std::vector<std::string>{"easter_ui.bundle: 'easter_ui.bundle' arrived damaged"}));
  EXPECT_FALSE(fs::exists(base_ / "cache/easter/easter_ui.bundle")) << "a damaged file is never kept";
  EXPECT_TRUE(fs::exists(base_ / "cache/easter/easter_sounds.bundle"));

  // A file that the main address lacks comes from the fallback on the next try.
  WriteManifest("3", "easter_ui.bundle");
  const fs::path mirror = base_ / "mirror";
  fs::create_directories(mirror);
  // Moved, not copied, so the main address is sure to fail for this file and only the mirror can
  // supply it.
  fs::rename(cdn_ / "easter_ui.bundle", mirror / "easter_ui.bundle");
  AssetPackages::Destroy("easter");
  FlushDestroyed();
  Ref<AssetPackage> second = AssetPackages::Create("easter");
  ASSERT_TRUE(second->InitializeHosted(Services("file://" + mirror.string()))->Succeeded());
  std::shared_ptr<PackageOperation> manifest = second->UpdateManifest("3");
  ASSERT_TRUE(WaitFor(*manifest));
  ASSERT_TRUE(manifest->Succeeded()) << manifest->Error();
  std::shared_ptr<PackageDownloader> retry = second->CreateDownloader(20, 5);
  // The sound bundle stayed in the cache from the first package; the damaged one was thrown away
  // and is the only file to fetch.
  EXPECT_EQ(retry->TotalCount(), 1) << "what came whole before is not fetched again";
  retry->Start();
  ASSERT_TRUE(WaitFor(*retry));
  EXPECT_TRUE(retry->Succeeded()) << retry->Error();
  EXPECT_TRUE(second->LoadAsset("Panel_Egg", typeid(Layout))->IsValid());
}

TEST_F(AssetPackageTest, WebHostsServeThePackageThroughWebRequests) {
  httplib::Server server;
  server.set_keep_alive_max_count(1);  // Idle kept-alive connections would hold up the stop.
  // The server answers on threads of its own, so the handler guards the counts and the noted query
  // with this lock.
  std::mutex mutex;
  std::map<std::string, int> hits;
  std::string version_query;
  server.Get("/easter/(.*)", [&](const httplib::Request& request, httplib::Response& response) {
    const std::string file = request.matches[1];
    // The count is copied out under the lock, so that the file is read and sent without holding up
    // other requests.
    int hit = 0;
    {
      std::lock_guard lock(mutex);
      hit = ++hits[file];
      if (file == "easter.version") version_query = request.get_param_value("t");
    }
    if (file == "easter_sounds.bundle" && hit == 1) {
      response.status = 503;  // Busy once: the downloader tries again.
      return;
    }
    std::ifstream in(cdn_ / file, std::ios::binary);
    if (!in) {
      response.status = 404;
      return;
    }
    response.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "application/octet-stream");
  });
  // Binding comes before the thread starts, so the port is known here and requests can be
  // addressed to it. The system picks a free one.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The order matters: the listening call returns only after stop, so joining first would wait for
  // ever. The thread has to be joined before its object is destroyed.
  const auto stop = [&] {
    server.stop();
    serving.join();
  };
  // The web requests move in the frame, so the waits run frames.
  const auto wait = [](auto& operation) {
    // Bounded like WaitFor, but each round also runs a frame, without which the requests would not
    // move on.
    for (int i = 0; i < 5000 && !operation.IsDone(); ++i) {
      Frame::Run(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return operation.IsDone();
  };

  Ref<AssetPackage> package = AssetPackages::Create("easter");
  PackageServices services;
  const std::string host = "http://127.0.0.1:" + std::to_string(port) + "/easter/";
  services.main_url = [host](std::string_view file) { return host + std::string(file); };
  ASSERT_TRUE(package->InitializeHosted(services)->Succeeded());
  std::shared_ptr<PackageOperation> version = package->RequestVersion(true);
  ASSERT_TRUE(wait(*version));
  EXPECT_TRUE(version->Succeeded()) << version->Error();
  EXPECT_EQ(version->Text(), "3");
  EXPECT_FALSE(version_query.empty()) << "the version is asked for with a time stamp";
  // Digits only, so the stamp is a plain number and needs no escaping in the address.
  EXPECT_TRUE(std::all_of(version_query.begin(), version_query.end(), [](char c) { return c >= '0' && c <= '9'; }));
  std::shared_ptr<PackageOperation> manifest = package->UpdateManifest("3");
  ASSERT_TRUE(wait(*manifest));
  ASSERT_TRUE(manifest->Succeeded()) << manifest->Error();
  std::shared_ptr<PackageDownloader> downloader = package->CreateDownloader(20, 5);
  downloader->Start();
  ASSERT_TRUE(wait(*downloader));
  EXPECT_TRUE(downloader->Succeeded()) << downloader->Error();
  // The first request was answered with 503 and the second brought the file, which shows that an
  // error status is tried again like a damaged file.
  EXPECT_EQ(hits["easter_sounds.bundle"], 2);
  EXPECT_TRUE(package->LoadAsset("Panel_Egg", typeid(Layout))->IsValid());

  // The host has no manifest for this version. The status line of the answer becomes the reason,
  // behind the manifest's name.
  std::shared_ptr<PackageOperation> missing = package->UpdateManifest("4");
  ASSERT_TRUE(wait(*missing));
  EXPECT_EQ(missing->Error(), "manifest 'easter 4': HTTP/1.1 404 Not Found");
  stop();
}

}  // namespace
}  // namespace engine
