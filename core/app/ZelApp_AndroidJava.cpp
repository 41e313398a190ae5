/*
 * Looks up Java classes by name and uses them to show native alerts and share sheets. The class
 * loader, the looked-up classes and both request queues live in one state object behind Get(). A
 * show call builds a request, queues it and posts a task to the current activity; the task takes
 * one request from the front and builds the dialog or intent from it. An alert button comes back
 * as a message to the "ZelApp" object, while a share reports no result. When the picture cannot be
 * written or offered, the share continues without it.
 */
#include "core/app/ZelApp_AndroidJava.h"

#include "engine/Log.h"
#include "platform/device/ClassLoader.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/FileProvider.h"
#include "platform/device/JavaFile.h"
#include "platform/device/PackageManager.h"
#include "platform/device/VeltoPlayer.h"
#include "platform/localisation/Localisation.h"

#include <filesystem>
#include <fstream>

namespace {
std::string Translate(const std::string& term) {
  std::string text;
  platform::Localisation::TryGetTranslation(term, text);
  return text;
}

// Moves the front request out while holding the lock, so the caller builds its dialog or intent
// with the lock already released. An empty queue gives no value.
template <class T>
std::optional<T> TakeOldest(std::mutex& lock, std::deque<T>& queue) {
  std::lock_guard guard(lock);
  if (queue.empty()) return std::nullopt;
  T request = std::move(queue.front());
  queue.pop_front();
  return request;
}

std::shared_ptr<platform::JavaClass> ForName(const platform::JavaClass& classClass,
                                             const std::shared_ptr<platform::JavaObject>& loader,
                                             const std::string& className) {
  // Calls Java's three-argument Class.forName: true also initialises the class, and the explicit
  // loader keeps the lookup from depending on the calling thread's default one.
  auto found = classClass.CallObject("forName", {className, true, loader});
  return std::static_pointer_cast<platform::JavaClass>(found);
}
}  // namespace

ZelApp_AndroidJava::Statics& ZelApp_AndroidJava::Get() {
  // The lambda runs once, even if two threads arrive together. The object is never deleted, so a
  // late UI task cannot find its queue destroyed during process exit.
  static Statics* statics = [] {
    auto* s = new Statics;
    s->gClassLoader = platform::ClassLoader::Main();
    s->gClassClass = platform::JavaClass::ForName("java.lang.Class");
    // Needs the loader and class object set just above. NewJavaClass cannot be used here: it calls
    // Get(), which would re-enter this unfinished initialisation.
    s->gLogClass = ForName(*s->gClassClass, s->gClassLoader, "android.util.Log");
    return s;
  }();
  return *statics;
}

ZelApp_AndroidJava::JavaClassPtr ZelApp_AndroidJava::NewJavaClass(const std::string& className) {
  auto& s = Get();
  return ForName(*s.gClassClass, s.gClassLoader, className);
}

ZelApp_AndroidJava::JavaClassPtr ZelApp_AndroidJava::GetVeltoPlayerClass() {
  return NewJavaClass(platform::VeltoPlayer::kClassName);
}

std::shared_ptr<platform::Activity> ZelApp_AndroidJava::GetCurrentActivity() {
  auto field = GetVeltoPlayerClass()->GetStatic("currentActivity");
  // Gives null when the field holds no object or when the object is not an Activity. The field is
  // read anew on each call, so no activity is cached here.
  auto* object = std::get_if<JavaObjectPtr>(&field);
  return object ? std::dynamic_pointer_cast<platform::Activity>(*object) : nullptr;
}

bool ZelApp_AndroidJava::isJavaObjectNullPtrException(const platform::JavaException& e) {
  // A null result is recognised by its exact message text alone, so that constant and the text
  // thrown must stay identical.
  return std::string_view(e.what()) == platform::JavaObject::kNullResultMessage;
}

ZelApp_AndroidJava::JavaObjectPtr ZelApp_AndroidJava::CallNullableMethod(const JavaObjectPtr& obj,
                                                                         const std::string& methodName,
                                                                         const platform::JavaArgs& args) {
  try {
    return obj->CallObject(methodName, args);
  } catch (const platform::JavaException& e) {
    if (isJavaObjectNullPtrException(e)) return nullptr;
    // Rethrows the original exception, so real Java failures are not mistaken for a null result.
    throw;
  }
}

ZelApp_AndroidJava::JavaObjectPtr ZelApp_AndroidJava::CallNullableStaticMethod(const JavaClassPtr& obj,
                                                                               const std::string& methodName,
                                                                               const platform::JavaArgs& args) {
  return CallNullableMethod(obj, methodName, args);
}

ZelApp_AndroidJava::JavaObjectPtr ZelApp_AndroidJava::getMainClassLoader() { return platform::ClassLoader::Main(); }

void ZelApp_AndroidJava::TimestampLog(const std::string& tag, const std::string& message) {
  Get().gLogClass->CallStatic("i", {tag, message});
}

void ZelApp_AndroidJava::NativeAlertCallback::call() const {
  // The code travels as text: "0" for cancel, "1" for the second button.
  GetVeltoPlayerClass()->CallStatic("VeltoSendMessage",
                                    {std::string("ZelApp"), std::string("onNativeAlertCallback"), data});
}

// ---------------------------------------------------------------- alerts

void ZelApp_AndroidJava::ShowNativeAlert(const std::string& title, const std::string& message,
                                         const std::string& cancelButton, std::optional<std::string> otherButton) {
  auto activity = GetCurrentActivity();
  NativeAlertRequest request{title, message, cancelButton, std::move(otherButton)};
  auto& queue = Get().m_NativeAlertQueue;
  {
    // The request is queued before its task is posted, so the task finds something to show. The
    // inner scope ends the lock first, because runOnUiThread runs the task at once when already on
    // the UI thread, and that task takes the same non-recursive mutex.
    std::lock_guard guard(queue.lock);
    queue.requests.push_back(std::move(request));
  }
  activity->runOnUiThread(&ZelApp_AndroidJava::showNativeAlertOnUiThread);
}

void ZelApp_AndroidJava::showNativeAlertOnUiThread() {
  auto& queue = Get().m_NativeAlertQueue;
  auto request = TakeOldest(queue.lock, queue.requests);
  if (!request) return;
  using platform::AlertDialog;
  auto dialog = AlertDialog::Builder(GetCurrentActivity()).create();
  dialog->setTitle(request->title);
  dialog->setMessage(request->message);
  if (request->otherButton) {
    // With two buttons, cancel takes the negative place and answers 0, and the other button takes
    // the positive place and answers 1.
    dialog->setButton(AlertDialog::BUTTON_NEGATIVE, request->cancelButton,
                      std::make_shared<NativeAlertClickCallback>(0));
    dialog->setButton(AlertDialog::BUTTON_POSITIVE, *request->otherButton,
                      std::make_shared<NativeAlertClickCallback>(1));
  } else {
    // A single button sits in the positive place but still answers 0, so the code follows the
    // button's meaning and not its position.
    dialog->setButton(AlertDialog::BUTTON_POSITIVE, request->cancelButton,
                      std::make_shared<NativeAlertClickCallback>(0));
  }
  // The back key cannot dismiss the alert, so the player has to choose a button. Should the dialog
  // be cancelled in another way, the listener answers 0, the same as the cancel button.
  dialog->setCancelable(false);
  dialog->setOnCancelListener(std::make_shared<NativeAlertCancelCallback>(0));
  dialog->show();
}

// ---------------------------------------------------------------- share sheet

void ZelApp_AndroidJava::ShowShareSheet(const std::string& title, const std::string& subject,
                                        std::span<const uint8_t> encodedImage, const std::string& url) {
  auto activity = GetCurrentActivity();
  namespace fs = std::filesystem;
  // The path is the same for each share, so a new picture overwrites the previous one and files do
  // not pile up in the cache.
  const fs::path imagePath = fs::path(activity->getCacheDir()) / kShareImageFolder / kShareImageName;

  std::optional<std::string> image;
  if (!encodedImage.empty()) {
    // A picture that cannot be written is left out; the share goes on with its text.
    try {
      fs::create_directories(imagePath.parent_path());
      std::ofstream file(imagePath, std::ios::binary | std::ios::trunc);
      // Turning exceptions on throws at once if the stream has already failed, so a failed open
      // also ends in the catch below.
      file.exceptions(std::ios::failbit | std::ios::badbit);
      file.write(reinterpret_cast<const char*>(encodedImage.data()), static_cast<std::streamsize>(encodedImage.size()));
      // Closing flushes the remaining bytes and can fail too, so the path is stored only after it
      // succeeds.
      file.close();
      image = imagePath.string();
    } catch (const std::exception& e) {
      engine::Log::Warning("[ZelApp_AndroidJava] (ShowShareSheet) The share image could not be written: {0}", e.what());
    }
  }

  // Title "Hi" with link "x" gives "Hi x"; either one alone is used as it is; with both empty
  // there is no text extra at all.
  std::optional<std::string> text;
  if (!title.empty())
    text = url.empty() ? title : title + " " + url;
  else if (!url.empty())
    text = url;

  // The chooser titles are translated here, before the hand-over, so the UI task carries finished
  // strings and does not touch the localisation.
  ShareSheetRequest request{std::move(text), subject.empty() ? std::nullopt : std::optional<std::string>(subject),
                            std::move(image),
                            {Translate("System/SYS_SHARE_OTHER"), Translate("System/SYS_SHARE_IMAGE"),
                             Translate("System/SYS_SHARE_TEXT")}};
  auto& queue = Get().m_ShareSheetQueue;
  {
    std::lock_guard guard(queue.lock);
    queue.requests.push_back(std::move(request));
  }
  activity->runOnUiThread(&ZelApp_AndroidJava::showShareSheetOnUiThread);
}

void ZelApp_AndroidJava::showShareSheetOnUiThread() {
  auto& queue = Get().m_ShareSheetQueue;
  auto request = TakeOldest(queue.lock, queue.requests);
  if (!request) return;
  auto activity = GetCurrentActivity();

  std::optional<std::string> authority;
  // The authority is looked up only when there is a picture. Without one the picture is skipped,
  // since a content URI cannot be made.
  if (request->imagePath) authority = getFileProviderAuthority();
  // Points into the request, which lives until the end of this function.
  const std::string* chooserTitle = &request->chooserTitles[0];

  auto intent = std::make_shared<platform::Intent>(platform::Intent::ACTION_SEND);
  if (authority) {
    try {
      const auto file = std::make_shared<platform::JavaFile>(*request->imagePath);
      auto uriValue = NewJavaClass(platform::FileProvider::kClassName)
                          ->CallStatic("getUriForFile", {std::static_pointer_cast<platform::JavaObject>(activity),
                                                         *authority, std::static_pointer_cast<platform::JavaObject>(file)});
      const std::string uri = std::get<std::string>(uriValue);
      intent->setType(activity->getContentResolverType(uri));
      intent->putExtra(platform::Intent::EXTRA_STREAM, uri);
      // Lets the app the player picks read the content URI, which it could not open otherwise.
      intent->addFlags(platform::Intent::FLAG_GRANT_READ_URI_PERMISSION);
      // Set last, so an exception in the steps above leaves the general title in place for the
      // text check below.
      chooserTitle = &request->chooserTitles[1];
    } catch (const std::exception& e) {
      // No way to offer the picture: the share goes without it. The UI thread may
      // not log through the engine, so this goes to the device's log.
      platform::DeviceEvents::Post("android_log",
                                   {{"priority", "W"}, {"tag", "ZelApp"}, {"message", std::string("share image: ") + e.what()}});
    }
  }
  if (request->text) {
    intent->putExtra(platform::Intent::EXTRA_TEXT, *request->text);
    // The picture title wins: picture and text give title 1, text alone gives title 2, and neither
    // keeps title 0.
    if (chooserTitle == &request->chooserTitles[0]) chooserTitle = &request->chooserTitles[2];
  }
  if (request->subject) intent->putExtra(platform::Intent::EXTRA_SUBJECT, *request->subject);
  activity->startActivity(platform::Intent::createChooser(intent, *chooserTitle));
}

std::optional<std::string> ZelApp_AndroidJava::getFileProviderAuthority() {
  try {
    auto activity = GetCurrentActivity();
    // GET_PROVIDERS is what makes the package manager fill in the provider list.
    const auto info =
        activity->getPackageManager()->getPackageInfo(activity->getPackageName(), platform::PackageManager::GET_PROVIDERS);
    if (!info.providers) return std::nullopt;
    for (const auto& provider : *info.providers)
      if (provider.name == platform::FileProvider::kClassName) return provider.authority;
  } catch (const platform::JavaException&) {
  }
  return std::nullopt;
}
