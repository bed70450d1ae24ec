/*
 * Drives the file layer against a real disk: writes that are killed, run out of space or lack a
 * folder, the digest that skips repeated bytes, and the Base64 and JSON records built on top.
 * Several tests make a call fail, check what is left behind, then remove the cause and repeat the
 * call. The usual way to make a write fail is to leave out the target's folder, because the
 * writers do not create it. A write that fails on disk may still be answered by the SDK manager's
 * native writer, and that answer becomes the result.
 */
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "data/files/file_helper.h"
#include "data/files/file_util.h"
#include "data/files/serialize_util.h"
#include "data/records/md5_config_save_data.h"
#include "data/records/picture_save_data.h"
#include "data_fixture.h"
#include "engine/core/call_bridge.h"
#include "engine/core/device.h"
#include "engine/io/image.h"
#include "framework/crypto/base64.h"
#include "framework/json/json_helper.h"
#include "framework/threading/main_loop.h"
#include "platform/android/sdk_android.h"

namespace Tessary::testing {
namespace {

class FileUtilTest : public DataTest {};

/// Counts the disk-full events.
struct DiskFullListener : engine::Object {
  // Goes up by one for each event, so a test can tell one report from two.
  int count = 0;
  void OnDiskFull() { ++count; }
};

TEST_F(FileUtilTest, AProcessKilledAtAnyMomentOfAWriteLeavesTheOldOrTheNewFileWhole) {
  const std::string path = root + "/user.player";
  // The two contents differ in length (3 MiB and 2 MiB) as well as in every byte, so a cut-off or
  // half-replaced file equals neither of them.
  const std::vector<uint8_t> first(3 << 20, 'A');
  const std::vector<uint8_t> second(2 << 20, 'B');
  ASSERT_TRUE(FileUtil::WriteAllBytes(path, first));
  // The constant seed gives the same series of delays on every run with the same standard library.
  std::mt19937 random(7);
  for (int round = 0; round < 12; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child writes the second content on even turns and the first on odd ones, without end.
      // It leaves this loop only by being killed, so it never runs the rest of the test or the
      // parent's teardown.
      for (int i = 0;; ++i) FileUtil::WriteAllBytes(path, i % 2 ? first : second, true, false);
    }
    // A delay of 0.2 to 30 milliseconds lets the kill land at different points of a write from
    // round to round.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(200, 30000)(random)));
    kill(child, SIGKILL);
    // Waiting for the child's end makes sure that nothing is still writing when the file is read,
    // and leaves no zombie behind. The file is not reset between rounds, so each round starts from
    // what the last kill left.
    waitpid(child, nullptr, 0);
    auto bytes = engine::ReadFile(path);
    ASSERT_TRUE(bytes) << bytes.message();
    const bool wholeOld = *bytes == first;
    const bool wholeNew = *bytes == second;
    EXPECT_TRUE(wholeOld || wholeNew) << "round " << round << ": " << bytes->size() << " bytes of a mix";
  }
}

// Mounting needs privileges, so the test is skipped where the process may not have its own mount
// namespace. The namespace must come first and its mounts be made private after it; otherwise the
// small file system could spread to the rest of the machine.
TEST_F(FileUtilTest, AFullDiskRaisesTheEventOnceAndKeepsTheOldFile) {
  // A tiny file system of our own, seen by this process only.
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    GTEST_SKIP() << "no mount namespace here";
  }
  const std::string folder = root + "/small";
  std::filesystem::create_directories(folder);
  // 64 KiB hold the 14 bytes of the old record easily, but not the 256 KiB written later, so only
  // the large write runs out of space.
  ASSERT_EQ(mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k"), 0);
  auto listener = engine::New<DiskFullListener>();
  FileUtil::onDiskFullErrorMessageReceived.Add(listener.Get(), &DiskFullListener::OnDiskFull);

  const std::string path = folder + "/userProp.player";
  ASSERT_TRUE(FileUtil::WriteAllText(path, "the old record"));
  const std::vector<uint8_t> large(256 << 10, 'x');
  EXPECT_FALSE(FileUtil::WriteAllBytes(path, large));
  EXPECT_EQ(listener->count, 1);
  EXPECT_EQ(Read(path), "the old record");
  // The same bytes are offered again. Had the failed write left its digest, this call could be
  // skipped as unchanged; instead it reaches the disk, fails and raises the event a second time.
  EXPECT_FALSE(FileUtil::WriteAllBytes(path, large)) << "a failed write is not remembered as done";
  EXPECT_EQ(listener->count, 2);
  // The unmount has to come before TearDown, because remove_all cannot delete a folder that is
  // still a mount point.
  umount(folder.c_str());
}

// CanWrite answers false only when the bytes match the last ones written to that path and the file
// still exists. The steps below break one condition at a time: other bytes, a deleted file, and an
// empty write in between.
TEST_F(FileUtilTest, TheDigestSkipsOnlyUnchangedBytesOfAFileThatIsStillThere) {
  const std::string path = root + "/pst.sd";
  ASSERT_TRUE(FileUtil::WriteAllText(path, "one"));
  EXPECT_FALSE(FileUtil::CanWrite(Bytes("one"), path)) << "the same bytes are skipped";
  EXPECT_TRUE(FileUtil::CanWrite(Bytes("two"), path));

  std::filesystem::remove(path);  // Deleted by other means, as the storage cleaner does.
  EXPECT_TRUE(FileUtil::CanWrite(Bytes("one"), path));
  ASSERT_TRUE(FileUtil::WriteAllText(path, "one"));
  EXPECT_EQ(Read(path), "one") << "the same bytes reach the disk again";

  // The order "one", "", "one" matters. If the digest of the first "one" outlived the empty write,
  // the third write would be skipped and the file would stay empty.
  ASSERT_TRUE(FileUtil::WriteAllText(path, ""));
  EXPECT_EQ(Read(path), "") << "empty bytes are never skipped";
  ASSERT_TRUE(FileUtil::WriteAllText(path, "one"));
  EXPECT_EQ(Read(path), "one") << "an empty write forgot the digest";
}

// A missing folder and an empty path both make the write return false, but neither may reach the
// disk-full listeners, whose count stays 0.
TEST_F(FileUtilTest, AFailedWriteIsNoDiskFullAndIsTriedAgain) {
  auto listener = engine::New<DiskFullListener>();
  FileUtil::onDiskFullErrorMessageReceived.Add(listener.Get(), &DiskFullListener::OnDiskFull);
  const std::string path = root + "/missing/folder/file";
  EXPECT_FALSE(FileUtil::WriteAllText(path, "text"));
  EXPECT_FALSE(FileUtil::WriteAllText("", "text"));
  EXPECT_EQ(listener->count, 0);
  std::filesystem::create_directories(root + "/missing/folder");
  EXPECT_TRUE(FileUtil::WriteAllText(path, "text")) << "the failure left no digest behind";
}

// The folder stays missing throughout, so the direct write fails both times and only the native
// writer can turn the result into true. The fake Java class stands in for it and records the
// Base64 text and the path it is handed.
TEST_F(FileUtilTest, AWriteThatFailsGetsTheNativeWritersTryOnceTheBridgeExists) {
  const std::string java(SDK::SDK_Android::kJavaClassName);
  std::vector<std::string> written;
  engine::CallBridge::RegisterStatic(java, "getInstance", [java] { return engine::CallBridge::NewObject(java); });
  engine::CallBridge::Register(java, "WriteFile", [&written](const std::string& base64, const std::string& path) {
    written.push_back(base64 + " " + path);
    return true;
  });
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  const std::string path = root + "/missing/folder/file";
  EXPECT_FALSE(FileUtil::WriteAllText(path, "text")) << "no bridge yet: nothing to ask";
  // Asking for the instance is what brings the SDK manager into being here. The write before it
  // had nobody to turn to, which is why the list below holds one entry and not two.
  ASSERT_TRUE(SDK::SDKManager::Instance());
  EXPECT_TRUE(FileUtil::WriteAllText(path, "text")) << "the native writer's answer";
  EXPECT_EQ(written, std::vector<std::string>{Game::Base64Encode(Bytes("text")) + " " + path});
  // The registered function refers to the local list, so it must be removed before the test
  // returns. The reset takes back the Android platform set above.
  engine::CallBridge::Clear();
  engine::Device::Reset();
}

/// A native writer that breaks instead of answering.
class BrokenWriterSdk final : public SDK::SDKManager {
 public:
  // The text of this exception must turn up at the end of the logged line, after "msg = ".
  bool WriteFileByNative(const std::string&, std::span<const uint8_t>) override {
    throw std::runtime_error("no storage service");
  }
};

TEST_F(FileUtilTest, ANativeWriterThatBreaksIsLoggedAndTheWriteFails) {
  // The component sits on a node with the manager's own object name, so Instance() finds this one
  // and the failed write is passed to it.
  engine::Node::Create(std::string(SDK::SDKManager::kObjectName))->AddComponent<BrokenWriterSdk>();
  ASSERT_TRUE(SDK::SDKManager::Instance());
  // A threaded listener may be called from whichever thread logs, so the list is guarded both when
  // it is filled and when it is searched.
  std::mutex mutex;
  std::vector<std::string> errors;
  const int listener = engine::log::AddThreadedListener([&](const engine::LogLine& line) {
    std::lock_guard guard(mutex);
    if (line.type == engine::LogType::Error) errors.push_back(line.text);
  });
  EXPECT_FALSE(FileUtil::WriteAllText(root + "/missing/folder/file", "text"));
  // The listener refers to the local mutex and list, so it has to go before they do.
  engine::log::RemoveListener(listener);
  std::lock_guard guard(mutex);
  EXPECT_NE(
      std::find(errors.begin(), errors.end(),
                "FileUtil: WriteAllBytes(): SDKManager.Instance.WriteFileByNative() error! msg = no storage service"),
      errors.end());
}

// Both save calls return the path they wrote, or nothing when the write failed, so a caller can
// never store a path without a file behind it. The same calls are made before and after the
// folders exist.
TEST_F(FileUtilTest, AStepRecordOrPaintingThatWasNotWrittenHasNoPath) {
  PictureSaveData record;
  record.picNameID = "fox";
  const engine::Image painted = engine::Image::Blank(4, 4, engine::PixelFormat::RGBA32);
  // Neither folder exists yet, so both writes fail.
  EXPECT_FALSE(FileHelper::SavePicData(record));
  EXPECT_FALSE(FileHelper::SavePaintedTexture("fox", PicTextureType::Paint_Low, PicAspectType::Normal, painted));

  std::filesystem::create_directories(std::filesystem::path(PathDefine::GetPicSaveDataPath("fox")).parent_path());
  std::filesystem::create_directories(
      std::filesystem::path(PathDefine::GetPicTexturePath("fox", PicTextureType::Paint_Low, PicAspectType::Normal))
          .parent_path());
  EXPECT_EQ(FileHelper::SavePicData(record), PathDefine::GetPicSaveDataPath("fox"));
  EXPECT_EQ(FileHelper::SavePaintedTexture("fox", PicTextureType::Paint_Low, PicAspectType::Normal, painted),
            PathDefine::GetPicTexturePath("fox", PicTextureType::Paint_Low, PicAspectType::Normal));
  // The same image was just saved as Paint_Low, so this refusal comes from the kind and not from
  // the disk.
  EXPECT_FALSE(FileHelper::SavePaintedTexture("fox", PicTextureType::NoPaint_Low, PicAspectType::Normal, painted))
      << "only painted kinds are saved";
}

TEST_F(FileUtilTest, ASavedPaintingDecodesToThePixelsItWasGiven) {
  engine::Image painted = engine::Image::Blank(9, 6, engine::PixelFormat::RGBA32);
  // Groups of three pixels (12 bytes) share a colour, and the four channels differ: byte 13 is 1 *
  // 37 + 1 = 38. Larger values wrap at 256. Alpha varies as well, so a codec that drops or
  // premultiplies it would be noticed.
  for (size_t i = 0; i < painted.pixels.size(); ++i) painted.pixels[i] = static_cast<uint8_t>(i / 12 * 37 + i % 4);
  const std::string path = PathDefine::GetPicTexturePath("fox", PicTextureType::Paint_High, PicAspectType::Wallpaper);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  ASSERT_EQ(FileHelper::SavePaintedTexture("fox", PicTextureType::Paint_High, PicAspectType::Wallpaper, painted), path);

  const std::optional<std::vector<uint8_t>> bytes = FileUtil::ReadAllBytes(path);
  ASSERT_TRUE(bytes);
  engine::Result<engine::Image> back = engine::DecodeImage(*bytes, path);
  ASSERT_TRUE(back.ok()) << back.message();
  EXPECT_EQ(back->width, 9);
  EXPECT_EQ(back->height, 6);
  EXPECT_EQ(back->pixels, painted.pixels);
}

TEST_F(FileUtilTest, ContainersGoOnAPoolThreadAndTheVideoCacheKeepsItsNewestThree) {
  Game::MainLoop::Init();
  int finished = 0;
  // With nothing to delete the callback runs inside the call itself, so callers must be ready for
  // it before the call returns.
  FileHelper::DeleteNpicFileAsync({}, [&] { ++finished; });
  EXPECT_EQ(finished, 1) << "an empty list answers before the call returns";

  const std::vector<std::string> names = {"fox", "owl"};
  for (const std::string& name : names) {
    const std::string path = PathDefine::GetDownloadedImageDataPath(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(FileUtil::WriteAllText(path, "npic"));
  }
  bool allGone = false;
  FileHelper::DeleteNpicFileAsync(names, [&] {
    ++finished;
    // The check is made inside the callback, which shows that both files were gone when it ran and
    // not merely some time later.
    allGone = !FileHelper::IsImageDataFileExist("fox") && !FileHelper::IsImageDataFileExist("owl");
  });
  // No frame has run since the call, so the callback is still waiting even if the pool thread has
  // already deleted the files.
  EXPECT_EQ(finished, 1) << "answered on the main thread only";
  // Real time has to pass for the pool thread, hence the sleep. The limit of 2000 frames ends the
  // wait if the callback never comes.
  for (int frame = 0; frame < 2000 && finished < 2; ++frame) {
    Frames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(allGone) << "after every deletion";

  const std::string videos = PathDefine::VideoCacheFolderPath();
  std::filesystem::create_directories(videos);
  // Each call opens a new iterator, because a directory iterator can be walked only once.
  auto count = [&] {
    return std::distance(std::filesystem::directory_iterator(videos), std::filesystem::directory_iterator());
  };
  // Five videos are left alone; the sixth sets off the trimming, which goes down to three and not
  // merely back to five. The gap means that not every new video causes deletions.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(FileUtil::WriteAllText(videos + "/v" + std::to_string(i) + ".mp4", "v"));
  FileHelper::CheckVideoCacheFileAndDeleteSomeIfNeed();
  EXPECT_EQ(count(), 5);
  ASSERT_TRUE(FileUtil::WriteAllText(videos + "/v5.mp4", "v"));
  FileHelper::CheckVideoCacheFileAndDeleteSomeIfNeed();
  EXPECT_EQ(count(), 3);
}

// The flag picks the table: true is the local one, false the server's. The Entry calls add a
// record when the name is new, while the Find calls only look it up and give null for an unknown
// name.
TEST_F(FileUtilTest, TheTwoVersionTablesKeepToTheirOwnFilesAsBase64OfTheirJson) {
  std::filesystem::create_directories(PathDefine::PicNetConfigDataFolderPath());
  EXPECT_FALSE(FileHelper::LoadMD5Info(true)) << "nothing saved yet";
  FD::MD5ConfigSaveData local;
  local.PictureEntry("fox")->md5_npic = "A";
  local.BundleEntry("fa_line_fox.aba")->md5 = "B";
  FD::MD5ConfigSaveData server;
  server.UiImageEntry("banner_1")->md5 = "C";
  FileHelper::SaveMD5Info(local, true);
  FileHelper::SaveMD5Info(server, false);

  auto json = FD::SerializeUtil::DecodeFromBase64String(Read(PathDefine::GetConfigMD5DataPath(true)));
  ASSERT_TRUE(json) << "the file is Base64";
  EXPECT_EQ(*json, Game::JsonHelper::ToJson(local));
  auto loaded = FileHelper::LoadMD5Info(true);
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(loaded->FindPicture("fox")) << "the lookups are rebuilt";
  EXPECT_EQ(loaded->FindPicture("fox")->md5_npic, "A");
  ASSERT_TRUE(loaded->FindBundle("fa_line_fox.aba"));
  EXPECT_FALSE(loaded->FindUiImage("banner_1")) << "the server's table is not the local one";
  auto backup = FileHelper::LoadMD5Info(false);
  ASSERT_TRUE(backup && backup->FindUiImage("banner_1"));
  EXPECT_EQ(backup->FindUiImage("banner_1")->md5, "C");

  // One text fails at the Base64 step and the other at the JSON step. Both must load as nothing,
  // just like the file that did not exist yet.
  for (const char* broken : {"not base64!", "bm90IGpzb24="}) {  // The second is "not json".
    ASSERT_TRUE(FileUtil::WriteAllText(PathDefine::GetConfigMD5DataPath(true), broken));
    EXPECT_FALSE(FileHelper::LoadMD5Info(true)) << broken;
  }
}

// An empty text decodes to a present but empty result, which keeps it apart from invalid Base64,
// which gives no result at all.
TEST_F(FileUtilTest, EmptyTextsAndBytesStayEmptyThroughTheSerialiser) {
  EXPECT_EQ(FD::SerializeUtil::EncodeToBase64String(""), "");
  auto decoded = FD::SerializeUtil::DecodeFromBase64String("");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, "");
  EXPECT_FALSE(FD::SerializeUtil::DecodeFromBase64String("not base64!"));
  // The old text shows that the call resets the error. Empty bytes give no object and no error,
  // broken JSON gives no object and a message, so the caller can tell "nothing stored" from
  // "damaged".
  std::string error = "stale";
  EXPECT_FALSE(FD::SerializeUtil::ToObject<PictureSaveData>({}, error));
  EXPECT_EQ(error, "");
  EXPECT_FALSE(FD::SerializeUtil::ToObject<PictureSaveData>(Bytes("{broken"), error));
  EXPECT_NE(error, "");
}

TEST_F(FileUtilTest, FoldersAreMadeAndEmptiedButAMissingOneIsNotCreated) {
  const std::string folder = root + "/a/b/";
  // Neither "a" nor "b" exists yet, so one call has to make both levels.
  FileUtil::CreateDirectoryIfNeed(folder, true);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  ASSERT_TRUE(FileUtil::WriteAllText(folder + "f", "x"));
  EXPECT_TRUE(FileUtil::DeleteFolderContentRecursive(folder));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_FALSE(std::filesystem::exists(folder + "f"));
  ASSERT_TRUE(FileUtil::WriteAllText(folder + "f", "x")) << "the digest went with the folder's content";
  // Emptying a missing folder reports false and must not create it as a side effect.
  EXPECT_FALSE(FileUtil::DeleteFolderContentRecursive(root + "/nothing"));
  EXPECT_FALSE(std::filesystem::exists(root + "/nothing"));
}

}  // namespace
}  // namespace Tessary::testing
