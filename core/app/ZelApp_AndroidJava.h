#pragma once
// The app shell's Android side: Java classes by name through the app's own class
// loader, the current activity, calls that may return nothing, the Android log, and
// the native alerts and share sheet. Alerts and shares are made on the main thread,
// queued under the queue's lock and shown on the UI thread, one request per task;
// alert buttons answer "onNativeAlertCallback" to "ZelApp".
#include "platform/device/Activity.h"
#include "platform/device/AlertDialog.h"
#include "platform/device/JavaClass.h"

#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <string>

class ZelApp_AndroidJava {
public:
  using JavaObjectPtr = std::shared_ptr<platform::JavaObject>;
  using JavaClassPtr = std::shared_ptr<platform::JavaClass>;

  struct NativeAlertRequest {
    std::string title, message, cancelButton;
    std::optional<std::string> otherButton;  // none: one button
  };
  struct ShareSheetRequest {
    std::optional<std::string> text, subject, imagePath;
    std::array<std::string, 3> chooserTitles;  // other, image, text
  };

  static constexpr const char* kShareImageFolder = "images";
  static constexpr const char* kShareImageName = "screenshot_image.png";

  static JavaClassPtr NewJavaClass(const std::string& className);
  static JavaClassPtr GetVeltoPlayerClass();
  static std::shared_ptr<platform::Activity> GetCurrentActivity();
  // Object-returning calls whose Java null comes back as none; other failures pass on.
  static JavaObjectPtr CallNullableMethod(const JavaObjectPtr& obj, const std::string& methodName,
                                          const platform::JavaArgs& args);
  static JavaObjectPtr CallNullableStaticMethod(const JavaClassPtr& obj, const std::string& methodName,
                                                const platform::JavaArgs& args);
  static bool isJavaObjectNullPtrException(const platform::JavaException& e);
  static JavaObjectPtr getMainClassLoader();
  static void TimestampLog(const std::string& tag, const std::string& message);

  // Main thread. An empty otherButton means a one-button alert.
  static void ShowNativeAlert(const std::string& title, const std::string& message, const std::string& cancelButton,
                              std::optional<std::string> otherButton);
  // Main thread. Empty texts count as not given; an empty image means no image.
  static void ShowShareSheet(const std::string& title, const std::string& subject,
                             std::span<const uint8_t> encodedImage, const std::string& url);
  // UI thread.
  static void showNativeAlertOnUiThread();
  static void showShareSheetOnUiThread();
  static std::optional<std::string> getFileProviderAuthority();

  // Java interface proxies of the alert buttons: `data` is the button code as text.
  class NativeAlertCallback {
  public:
    explicit NativeAlertCallback(int code) : data(std::to_string(code)) {}
    virtual ~NativeAlertCallback() = default;
    void call() const;
    std::string data;
  };
  class NativeAlertClickCallback : public NativeAlertCallback, public platform::AlertDialog::OnClickListener {
  public:
    using NativeAlertCallback::NativeAlertCallback;
    void onClick(platform::AlertDialog&, int) override { call(); }
  };
  class NativeAlertCancelCallback : public NativeAlertCallback, public platform::AlertDialog::OnCancelListener {
  public:
    using NativeAlertCallback::NativeAlertCallback;
    void onCancel(platform::AlertDialog&) override { call(); }
  };

private:
  template <class T>
  struct LockedQueue {
    std::mutex lock;
    std::deque<T> requests;
  };
  struct Statics {
    JavaObjectPtr gClassLoader;
    JavaClassPtr gClassClass;
    JavaClassPtr gLogClass;
    LockedQueue<NativeAlertRequest> m_NativeAlertQueue;
    LockedQueue<ShareSheetRequest> m_ShareSheetQueue;
  };
  // Made on first use, alive for the process (the UI thread reads them too).
  static Statics& Get();
};
