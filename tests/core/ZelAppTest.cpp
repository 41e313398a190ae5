/*
 * Drives the app shell through a real engine and a simulated device, and checks what comes out:
 * dialogs, started activities, trace lines, log lines and files. Requests go in as direct calls or
 * as messages posted to the "ZelApp" object, and take effect as frames run. Dialogs appear on a
 * separate UI thread, so the fixture waits for that thread after each frame, and an answer needs
 * one more frame to get back. Much of the device and shell state is shared by the whole process,
 * so the fixture resets it around each test. The last test uses the shared service without an
 * engine.
 */
#include "app/StandardModules.h"
#include "core/Main.h"
#include "core/app/ZelApp.h"
#include "core/app/ZelAppTrunkInterface.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Trace.h"
#include "platform/device/Activity.h"
#include "platform/device/AlertDialog.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/UiThread.h"
#include "platform/localisation/Localisation.h"
#include "ui/cUIManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "TestTempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::AlertDialog;
// A quarter second is exact in binary, so frame counts turn into times without rounding: 12 frames
// are exactly 3 s.
constexpr float kFrame = 0.25f;

// Gives an empty string when the file cannot be opened, so a missing file and an empty one look
// alike here.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// One engine with the app shell on its "ZelApp" object, a headless device, and
// the trace and log captured.
class ZelAppTest : public ::testing::Test {
protected:
  // The device, dialogs and translations are reached through static calls and outlive a test, so
  // whatever an earlier one changed is put back before the engine gets its modules.
  void SetUp() override {
    // The install id file lives below this path, so it must point at the test's own directory
    // before an id is asked for.
    engine::Application::SetPersistentDataPath(TestTempDir("zelapp"));
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    auto activity = platform::Activity::Current();
    activity->getPackageManager()->SetAppPackageName(ZelApp::GetBundleIdentifier());
    activity->getPackageManager()->Reset();
    activity->getNotificationManager()->SetNotificationsEnabled(true);
    activity->ClearStartedActivities();
    AlertDialog::DismissAll();
    platform::Localisation::ClearTranslations();
    platform::DeviceEvents::Flush();
    engine::Trace::CaptureTo(&trace);
    // Only modules these tests can do without are switched off: no input, physics or navigation.
    AddStandardModules(engine, {.input = false, .physics = false, .navigation = false});
    // The sink captures this fixture, so its id is kept for TearDown to remove it.
    sink = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) { logs.push_back(line); });
  }
  // The fixture's members are destroyed in reverse order, logs and trace before the engine. The
  // sink and the capture therefore have to be detached here, or a line written while the engine
  // shuts down would land in a destroyed vector.
  void TearDown() override {
    platform::UiThread::WaitIdle();  // nothing of this test may reach the next engine
    AlertDialog::DismissAll();
    // The override is process-wide; left set, it would decide what later tests see of the network.
    platform::Reachability::SetOverride(std::nullopt);
    engine::Log::RemoveSink(sink);
    engine::Trace::CaptureTo(nullptr);
  }

  // Without versionXml the record stays unassigned, which is the configuration error one test
  // looks for. With translate false the shell is told to keep to its built-in texts.
  ZelApp& MakeApp(std::optional<std::string> versionXml = std::nullopt, bool translate = true) {
    // Kept open until the fields below are filled in. The shell has already looked at its version
    // record when MakeApp returns, so a field set by the caller afterwards could come too late.
    engine::Engine::BuildScope scope;
    app = engine::GameObject::Create("ZelApp")->AddComponent<ZelApp>();
    if (versionXml) app->m_VersionXML = std::make_shared<const std::string>(*versionXml);
    app->m_UseLocTransalation = translate;
    app->m_GameName = "Touchdown Runner";
    return *app;
  }

  // Frames until the UI thread has shown what the last frame asked for.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Frame(kFrame);
      platform::UiThread::WaitIdle();
    }
  }
  // Answers the topmost dialog. A failed ASSERT leaves only this helper, not the calling test,
  // which then goes on with the dialog unanswered.
  void Press(int which) {
    ASSERT_TRUE(AlertDialog::PressOnTop(which));
    platform::UiThread::WaitIdle();
    Frames(1);  // the answer arrives as a native message on the next frame
  }
  // Collects every link opened since SetUp, in order, so a test with several answers sees the sum
  // of them.
  std::vector<std::string> OpenedUrls() const {
    std::vector<std::string> urls;
    for (const auto& line : trace)
      if (line["kind"] == "open_url") urls.push_back(line["url"]);
    return urls;
  }
  // Matches a whole log line, not a part of one.
  bool Logged(const std::string& text) const { return std::find(logs.begin(), logs.end(), text) != logs.end(); }

  engine::Engine engine;
  // Null until MakeApp runs; the install id tests use only static functions and never set it.
  ZelApp* app = nullptr;
  // Filled by the engine while captured. Each entry is a JSON object whose "kind" says what
  // happened.
  std::vector<nlohmann::json> trace;
  std::vector<std::string> logs;
  int sink = 0;
};

// ---------------------------------------------------------------- version record

struct VersionCase {
  const char* xml;
  int p4;
  // The whole display text, empty when no record could be read.
  const char* text;
};

class VersionRecord : public ZelAppTest, public ::testing::WithParamInterface<VersionCase> {};

// The text is major.minor, then .build only when the build is not 0, then the TestFlight number in
// brackets: 1, 4, 0, 7 reads "1.4 (7)", and build 2 makes it "1.4.2 (7)".
TEST_P(VersionRecord, GivesBuildNumberAndVersionText) {
  ZelApp& shell = MakeApp(std::string(GetParam().xml));
  EXPECT_EQ(shell.GetP4Version(), GetParam().p4);
  EXPECT_EQ(shell.GetBundleVersion(), GetParam().text);
}

// Spaces around a number are accepted, as in " 2 ". A wrong root element or XML that breaks off
// gives no version at all: number 0 and empty text, not "0.0 (0)".
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionRecord,
    ::testing::Values(
        VersionCase{"<Version><P4>123</P4><StringVersionMajor>1</StringVersionMajor><StringVersionMinor>4"
                    "</StringVersionMinor><StringVersionBuild>0</StringVersionBuild><TestFlightVersion>7"
                    "</TestFlightVersion></Version>",
                    123, "1.4 (7)"},
        VersionCase{"<Version><P4>123</P4><StringVersionMajor>1</StringVersionMajor><StringVersionMinor>4"
                    "</StringVersionMinor><StringVersionBuild>2</StringVersionBuild><TestFlightVersion>7"
                    "</TestFlightVersion></Version>",
                    123, "1.4.2 (7)"},
        // Missing or unparsable numbers read 0.
        VersionCase{"<Version><P4>x</P4><StringVersionMajor> 2 </StringVersionMajor></Version>", 0, "2.0 (0)"},
        VersionCase{"<Versions><P4>123</P4></Versions>", 0, ""},
        VersionCase{"<Version><P4>1", 0, ""}));

// The error is logged but not fatal: the shell still registers itself in Main and answers with
// build number 0.
TEST_F(ZelAppTest, MissingVersionRecordIsAConfigurationError) {
  MakeApp();
  EXPECT_TRUE(Logged("Unable to read Versions XML! Ensure this is assigned in the ZelApp component"));
  EXPECT_EQ(app->GetP4Version(), 0);
  EXPECT_TRUE(Main::ZelApp.get() == app);
}

// Reads the record from the game's own content. Only a positive number and some text are asked
// for, so a new release does not break the test.
TEST_F(ZelAppTest, ShippedVersionRecordReads) {
  auto shipped = engine::Resources::LoadText("app/version.xml");
  ASSERT_TRUE(shipped);
  MakeApp(*shipped);
  EXPECT_GT(app->GetP4Version(), 0);
  EXPECT_FALSE(app->GetBundleVersion().empty());
}

// The number is taken from the last word up to its first dot, so "iPhone OS 12.4.1" gives 12. A
// description that does not end in a number gives -1.
TEST(ZelAppVersion, MajorVersionAtTheEndOfTheSystemDescription) {
  EXPECT_EQ(ZelApp::MajorVersionAtEnd("iPhone OS 12.4.1"), 12);
  EXPECT_EQ(ZelApp::MajorVersionAtEnd("Android 9"), 9);
  EXPECT_EQ(ZelApp::MajorVersionAtEnd("Linux"), -1);
  EXPECT_EQ(ZelApp::MajorVersionAtEnd("OS 99999999999.1"), -1);  // too big for a whole number
}

// ---------------------------------------------------------------- install id

TEST_F(ZelAppTest, NewInstallIdIsKeptInItsFile) {
  const fs::path file = fs::path(engine::Application::persistentDataPath()) / "zauid.txt";
  const std::string id = ZelApp::GetUniqueID();
  // A random GUID in lower case: the third group starts with the version digit 4, the fourth with
  // 8, 9, a or b.
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
  EXPECT_EQ(ReadFile(file), id + "\n");
  // The second call must return the stored id; a new one each time would make every start look
  // like a new install.
  EXPECT_EQ(ZelApp::GetUniqueID(), id);
}

struct IdFileCase {
  const char* content;
  const char* expected;  // null: a new id replaces the file
};

class InstallIdFile : public ZelAppTest, public ::testing::WithParamInterface<IdFileCase> {};

// Whatever form the file holds, the id comes back as lower case with dashes and no brackets. Only
// unusable content leads to a new id, and that one has to be written back for the second call to
// agree.
TEST_P(InstallIdFile, IsKeptInAnyGuidFormOrReplaced) {
  const fs::path file = fs::path(engine::Application::persistentDataPath()) / "zauid.txt";
  { std::ofstream(file) << GetParam().content; }
  const std::string id = ZelApp::GetUniqueID();
  if (GetParam().expected) {
    EXPECT_EQ(id, GetParam().expected);
    EXPECT_EQ(ReadFile(file), GetParam().content);  // a good file is left as it is
  } else {
    // 32 hex digits and 4 dashes.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(ReadFile(file), id + "\n");
  }
  EXPECT_EQ(ZelApp::GetUniqueID(), id);
}

// Accepted forms are plain, in braces, in parentheses and without dashes, in either case. Only the
// first line counts, so "more" below it does no harm, and a carriage return is ignored. An opening
// brace closed by a parenthesis is not a GUID.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstallIdFile,
    ::testing::Values(IdFileCase{"0f8fad5b-d9cb-469f-a165-70867728950e\n", "0f8fad5b-d9cb-469f-a165-70867728950e"},
                      IdFileCase{"{0F8FAD5B-D9CB-469F-A165-70867728950E}\r\n", "0f8fad5b-d9cb-469f-a165-70867728950e"},
                      IdFileCase{"(0f8fad5b-d9cb-469f-a165-70867728950e)", "0f8fad5b-d9cb-469f-a165-70867728950e"},
                      IdFileCase{"0F8FAD5BD9CB469FA16570867728950E\nmore", "0f8fad5b-d9cb-469f-a165-70867728950e"},
                      IdFileCase{"touchdown\n", nullptr}, IdFileCase{"", nullptr},
                      IdFileCase{"{0f8fad5b-d9cb-469f-a165-70867728950e)", nullptr}));

TEST_F(ZelAppTest, UnreadableInstallIdFileIsReplacedOnce) {
  const fs::path file = fs::path(engine::Application::persistentDataPath()) / "zauid.txt";
  fs::create_directory(file);  // there, but no file to read
  const std::string id = ZelApp::GetUniqueID();
  // The directory has given way to a real file, and the next call reads the id from it instead of
  // making another.
  EXPECT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(ZelApp::GetUniqueID(), id);
}

// ---------------------------------------------------------------- connectivity

TEST_F(ZelAppTest, FirstPollAfterThreeSecondsFindsTheNetwork) {
  platform::Reachability::SetOverride(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  std::vector<std::pair<ZelApp::eOnlineStatus, bool>> raised;
  // The event is static and the handler writes to a local vector, so it has to be removed before
  // the test returns.
  const int handler = ZelApp::OnReachabilityChanged.Add(
      [&raised](ZelApp::eOnlineStatus status, bool wasOffline) { raised.emplace_back(status, wasOffline); });
  MakeApp();
  Frames(11);  // 2.75 s
  EXPECT_EQ(app->GetOnlineStatus(), ZelApp::ONLINE_STATUS_NONE);
  // 13 frames make 3.25 s, just past the first poll. Until then the status stays at none although
  // the network is there.
  Frames(2);
  EXPECT_EQ(app->GetOnlineStatus(), ZelApp::ONLINE_STATUS_WIFI);
  EXPECT_TRUE(app->IsOnline());
  Frames(24);  // later polls see no change
  platform::Reachability::SetOverride(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  // Another 3.25 s, long enough for a poll to notice the change made just before.
  Frames(13);
  platform::Reachability::SetOverride(platform::NetworkReachability::NotReachable);
  Frames(13);
  ZelApp::OnReachabilityChanged.Remove(handler);
  // The flag tells whether the shell was offline before the change, not after: true for the first
  // connection, false for going offline from 3G.
  const std::vector<std::pair<ZelApp::eOnlineStatus, bool>> expected = {
      {ZelApp::ONLINE_STATUS_WIFI, true}, {ZelApp::ONLINE_STATUS_3G, false}, {ZelApp::ONLINE_STATUS_NONE, false}};
  EXPECT_EQ(raised, expected);
}

TEST_F(ZelAppTest, ReachabilityMessageSetsKnownKindsOnly) {
  std::vector<std::pair<ZelApp::eOnlineStatus, bool>> raised;
  const int handler = ZelApp::OnReachabilityChanged.Add(
      [&raised](ZelApp::eOnlineStatus status, bool wasOffline) { raised.emplace_back(status, wasOffline); });
  MakeApp();
  // Kinds arrive as text, 2 for 3G and 0 for none. Empty, non-numeric and out-of-range texts raise
  // nothing.
  for (const char* text : {"2", "2", "", "wifi", "7", "-1", "0"}) engine.PostMessage("ZelApp", "onReachabilityChanged", text);
  // All seven messages are handled in this one frame, and at 0.25 s no poll of the shell's own is
  // due yet to add to the list.
  Frames(1);
  ZelApp::OnReachabilityChanged.Remove(handler);
  // Every known kind is announced, changed or not; the rest are dropped.
  const std::vector<std::pair<ZelApp::eOnlineStatus, bool>> expected = {
      {ZelApp::ONLINE_STATUS_3G, true}, {ZelApp::ONLINE_STATUS_3G, false}, {ZelApp::ONLINE_STATUS_NONE, false}};
  EXPECT_EQ(raised, expected);
  EXPECT_TRUE(Logged("[ZelApp] (onReachabilityChanged) Unknown connection kind 7 ignored"));
}

// ---------------------------------------------------------------- safe area

struct SafeAreaCase {
  // Comma-separated, in the order top, bottom, left, right.
  const char* text;
  std::array<float, 4> expected;  // top, bottom, left, right afterwards
};

class SafeAreaMessage : public ZelAppTest, public ::testing::WithParamInterface<SafeAreaCase> {};

TEST_P(SafeAreaMessage, PassesExactlyFourNumbersToThePageFramework) {
  // Borders of 1 mark the state beforehand, so a refused message shows as four untouched ones.
  cUIManager::SetSafeAreas(1, 1, 1, 1);
  MakeApp();
  engine.PostMessage("ZelApp", "onSafeAreaChanged", GetParam().text);
  Frames(1);
  EXPECT_EQ((std::array<float, 4>{cUIManager::m_SafeBorderTop, cUIManager::m_SafeBorderBottom,
                                  cUIManager::m_SafeBorderLeft, cUIManager::m_SafeBorderRight}),
            GetParam().expected);
  // The borders are static, so they go back to 0 for whatever runs next.
  cUIManager::SetSafeAreas(0, 0, 0, 0);
}

// Spaces, fractions and negative numbers pass. Three or five parts, or an empty part as in
// "1,,2,3", refuse the whole message; no border is changed on its own.
INSTANTIATE_TEST_SUITE_P(Cases, SafeAreaMessage,
                         ::testing::Values(SafeAreaCase{"10,20,0,0", {10, 20, 0, 0}},
                                           SafeAreaCase{"1.5, 2,3 ,-4", {1.5f, 2, 3, -4}},
                                           SafeAreaCase{"10,20,0", {1, 1, 1, 1}},
                                           SafeAreaCase{"10,20,0,0,0", {1, 1, 1, 1}},
                                           SafeAreaCase{"", {1, 1, 1, 1}},
                                           SafeAreaCase{"a,b,c,d", {1, 1, 1, 1}},
                                           SafeAreaCase{"1,,2,3", {1, 1, 1, 1}}));

// ---------------------------------------------------------------- alerts

TEST_F(ZelAppTest, ForceUpdateShowsOnceAndAnyAnswerOpensTheStore) {
  MakeApp();
  app->ShowVersionForceUpdate();
  app->ShowVersionForceUpdate();
  Frames(1);
  auto open = AlertDialog::OpenDialogs();
  // The second request came while the first alert was still up, so it adds no dialog.
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].title, "New Version");
  EXPECT_EQ(open[0].message, "A new version is available. Update now?");
  EXPECT_EQ(open[0].buttons, (std::vector<std::pair<int, std::string>>{{AlertDialog::BUTTON_POSITIVE, "OK"}}));
  EXPECT_EQ(app->GetLastShownNativeMessage(), ZelApp::NATIVE_MESSAGE_FORCE_UPDATE_VERSION);

  Press(AlertDialog::BUTTON_POSITIVE);  // the only button answers "0"
  EXPECT_TRUE(Logged("Button pressed = 0"));
  EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"market://details?id=com.zelmont.touchdownrunner"});
  EXPECT_FALSE(app->IsShowingNativeMessage());
  // Once answered, the alert may be shown again: the block lasts only while one is up.
  app->ShowVersionForceUpdate();
  Frames(1);
  EXPECT_EQ(AlertDialog::OpenDialogs().size(), 1u);
}

// Answers are numbered by button position. With two buttons "Not Now" answers 0 and "OK" answers
// 1, so the 0 that opens the store for a forced update must not open it here.
TEST_F(ZelAppTest, SuggestedUpdateOpensTheStoreOnlyFromItsOtherButton) {
  MakeApp();
  app->ShowVersionUpdate();
  app->ShowVersionUpdate();
  Frames(1);
  auto open = AlertDialog::OpenDialogs();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].buttons, (std::vector<std::pair<int, std::string>>{{AlertDialog::BUTTON_NEGATIVE, "Not Now"},
                                                                      {AlertDialog::BUTTON_POSITIVE, "OK"}}));
  Press(AlertDialog::BUTTON_NEGATIVE);
  EXPECT_TRUE(Logged("Button pressed = 0"));
  EXPECT_TRUE(OpenedUrls().empty());

  app->ShowVersionUpdate();
  Frames(1);
  Press(AlertDialog::BUTTON_POSITIVE);
  EXPECT_TRUE(Logged("Button pressed = 1"));
  EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"market://details?id=com.zelmont.touchdownrunner"});
}

TEST_F(ZelAppTest, JunkAlertAnswerIsLoggedAndStillClosesTheAlert) {
  MakeApp();
  app->ShowVersionForceUpdate();
  // The flag is set by the request itself, before any frame has put the dialog on screen.
  EXPECT_TRUE(app->IsShowingNativeMessage());
  // Posted straight to the shell in place of a button press, since a real dialog answers with a
  // number.
  engine.PostMessage("ZelApp", "onNativeAlertCallback", "yes");
  Frames(1);
  EXPECT_TRUE(Logged("Can't determine the button press"));
  EXPECT_FALSE(app->IsShowingNativeMessage());
  // An answer that cannot be read clears the flag, so later alerts are not held back, but it does
  // not count as consent to open the store.
  EXPECT_TRUE(OpenedUrls().empty());
}

TEST_F(ZelAppTest, BlockedNotificationsOfferTheSettingsAfterFourSeconds) {
  platform::Activity::Current()->getNotificationManager()->SetNotificationsEnabled(false);
  platform::Localisation::SetTranslation("System/SYS_NOTIF_02_GP", "Let [GameName] remind you.");
  MakeApp();
  app->RegisterUserNotificationService(true);
  // The offer waits four seconds: 15 frames are too early, and two more make 4.25 s.
  Frames(15);  // 3.75 s
  EXPECT_TRUE(AlertDialog::OpenDialogs().empty());
  Frames(2);
  auto open = AlertDialog::OpenDialogs();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].title, "Notifications");
  // [GameName] in a translated text is replaced by the shell's m_GameName.
  EXPECT_EQ(open[0].message, "Let Touchdown Runner remind you.");
  EXPECT_EQ(app->GetLastShownNativeMessage(), ZelApp::NATIVE_MESSAGE_GO_TO_SETTINGS);
  Press(AlertDialog::BUTTON_POSITIVE);
  auto started = platform::Activity::Current()->StartedActivities();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0]->getAction(), "android.settings.SETTINGS");
}

TEST_F(ZelAppTest, AlertTextsStayEnglishWithoutTranslationAndNameTheGame) {
  // A translation is present on purpose: the title must stay "Error" because the shell was told
  // not to translate, not because nothing was found.
  platform::Localisation::SetTranslation("System/SYS_ERR_01", "Fehler");
  MakeApp(std::nullopt, /*translate=*/false);
  engine.PostMessage("ZelApp", "onImageSaveFailed", "");
  Frames(1);
  EXPECT_TRUE(Logged("Image Save Failed"));
  auto open = AlertDialog::OpenDialogs();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].title, "Error");
  EXPECT_NE(open[0].message.find("ensure Touchdown Runner has permission"), std::string::npos);
  EXPECT_EQ(open[0].buttons.size(), 2u);  // settings can be opened from here
}

// The first answer is remembered even when it is no: installing the package changes nothing until
// a call passes true.
TEST_F(ZelAppTest, FacebookAppCheckIsCachedUntilForced) {
  MakeApp();
  EXPECT_FALSE(app->IsFacebookAppInstalled(false));
  platform::Activity::Current()->getPackageManager()->InstallPackage("com.facebook.katana");
  EXPECT_FALSE(app->IsFacebookAppInstalled(false));
  EXPECT_TRUE(app->IsFacebookAppInstalled(true));
  EXPECT_TRUE(app->m_HasCheckedForFacebookAppInstalled);
}

// ---------------------------------------------------------------- screenshot and share

TEST_F(ZelAppTest, ScreenshotKeepsOneTextureWhileTheSizeStays) {
  MakeApp();
  engine::Texture2D* first = app->TakeScreenshot();
  ASSERT_NE(first, nullptr);
  // The same pointer comes back, so a caller that keeps an earlier screenshot holds the very
  // texture used for the next one.
  EXPECT_EQ(app->TakeScreenshot(), first);
}

TEST_F(ZelAppTest, ShareWritesTheImageBelowTheCacheAndOffersItWithTheText) {
  MakeApp();
  app->ShowShareSheet("My score", "Touchdown", app->TakeScreenshot(), app->SHARE_APP_URL());
  Frames(1);
  const fs::path image = fs::path(engine::Application::temporaryCachePath()) / "images" / "screenshot_image.png";
  EXPECT_GT(fs::file_size(image), 0u);
  auto started = platform::Activity::Current()->StartedActivities();
  ASSERT_EQ(started.size(), 1u);
  // The started activity is the chooser; what is being shared sits in the intent it wraps.
  const auto& send = *started[0]->getTarget();
  EXPECT_EQ(send.getStringExtra(platform::Intent::EXTRA_TEXT),
            "My score http://play.google.com/store/apps/details?id=com.zelmont.touchdownrunner");
  EXPECT_EQ(send.getStringExtra(platform::Intent::EXTRA_SUBJECT), "Touchdown");
  // The picture is offered as a content address of the app's file provider, not as a file path,
  // because other Android apps cannot read this app's cache directly.
  EXPECT_EQ(send.getStringExtra(platform::Intent::EXTRA_STREAM),
            "content://com.zelmont.touchdownrunner.fileprovider/cache/images/screenshot_image.png");
  EXPECT_EQ(send.getType(), "image/png");
  EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [](const auto& line) { return line["kind"] == "share"; }));
}

struct ShareCase {
  const char* title;
  const char* url;
  bool image;
  // Whether the package declares a file provider; without one a picture cannot be offered.
  bool provider;
  const char* text;      // null: no text
  const char* chooser;   // which chooser title
};

class ShareSheet : public ZelAppTest, public ::testing::WithParamInterface<ShareCase> {};

// Text and link are joined by a space, and either may stand alone. The chooser title follows what
// is really sent: "image" with a picture attached, otherwise "text" if there is any, otherwise
// "other".
TEST_P(ShareSheet, PicksTextAndChooserTitle) {
  // Each key is translated to a distinct word, so the chooser title tells which key was used.
  platform::Localisation::SetTranslation("System/SYS_SHARE_OTHER", "other");
  platform::Localisation::SetTranslation("System/SYS_SHARE_IMAGE", "image");
  platform::Localisation::SetTranslation("System/SYS_SHARE_TEXT", "text");
  if (!GetParam().provider) platform::Activity::Current()->getPackageManager()->SetAppProviders(std::nullopt);
  MakeApp();
  // Just the first bytes of a PNG; the share passes them on without needing a whole picture.
  const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G'};
  ZelApp::_ShowShareSheet(GetParam().title, "", GetParam().image ? std::span<const uint8_t>(png) : std::span<const uint8_t>(),
                          GetParam().url);
  Frames(1);
  auto started = platform::Activity::Current()->StartedActivities();
  ASSERT_EQ(started.size(), 1u);
  const auto& send = *started[0]->getTarget();
  EXPECT_EQ(started[0]->getStringExtra(platform::Intent::EXTRA_TITLE), GetParam().chooser);
  // With neither text nor link the extra is absent, not empty.
  EXPECT_EQ(send.hasExtra(platform::Intent::EXTRA_TEXT), GetParam().text != nullptr);
  if (GetParam().text) {
    EXPECT_EQ(send.getStringExtra(platform::Intent::EXTRA_TEXT), GetParam().text);
  }
  EXPECT_EQ(send.hasExtra(platform::Intent::EXTRA_STREAM), GetParam().image && GetParam().provider);
  // The subject passed in is empty, so none is attached.
  EXPECT_FALSE(send.hasExtra(platform::Intent::EXTRA_SUBJECT));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShareSheet,
                         ::testing::Values(ShareCase{"Score", "http://x", true, true, "Score http://x", "image"},
                                           ShareCase{"Score", "http://x", false, true, "Score http://x", "text"},
                                           ShareCase{"Score", "", false, true, "Score", "text"},
                                           ShareCase{"", "http://x", false, true, "http://x", "text"},
                                           ShareCase{"", "", false, true, nullptr, "other"},
                                           ShareCase{"", "", true, true, nullptr, "image"},
                                           // no file provider: the picture is left out
                                           ShareCase{"Score", "", true, false, "Score", "text"}));

// ---------------------------------------------------------------- shared service

TEST(ZelAppTrunk, ThreeClientsStartPauseAndStopItOnce) {
  platform::DeviceEvents::Flush();
  std::vector<nlohmann::json> trace;
  engine::Trace::CaptureTo(&trace);
  ZelAppTrunkInterface::clientPause(true);  // no clients: nothing
  // Clients are counted: three awakes give a single "p", made for the first of them.
  for (int i = 0; i < 3; ++i) ZelAppTrunkInterface::clientAwake();
  ZelAppTrunkInterface::clientPause(false);  // already running: nothing
  ZelAppTrunkInterface::clientPause(true);
  // A repeated pause changes nothing, so only the first of the two is passed on.
  ZelAppTrunkInterface::clientPause(true);
  ZelAppTrunkInterface::clientPause(false);
  // The three destroys together add one "q(true)" and then one "r", although the clients were not
  // paused before leaving.
  ZelAppTrunkInterface::clientDestroy();
  ZelAppTrunkInterface::clientDestroy();
  ZelAppTrunkInterface::clientDestroy();
  platform::DeviceEvents::Flush();
  engine::Trace::CaptureTo(nullptr);
  std::vector<std::string> calls;
  for (const auto& line : trace)
    if (line["kind"] == "trunk") {
      std::string call = line["call"];
      if (line.contains("paused")) call += line["paused"].get<bool>() ? "(true)" : "(false)";
      calls.push_back(call);
    }
  EXPECT_EQ(calls, (std::vector<std::string>{"p", "q(true)", "q(false)", "q(true)", "r"}));
  // The count is static, so it must be back at 0 or the next first client would not be seen as the
  // first.
  EXPECT_EQ(ZelAppTrunkInterface::gNumClients, 0);
}

}  // namespace
