#pragma once
// android.app.AlertDialog: made, filled and shown on the UI thread. With a window
// open it is a real message box (the UI thread waits on it); without one it stays
// open until the player's answer comes from the input script (PressOnTop), like a
// dialog on a phone nobody is holding. Listeners run on the UI thread.
#include "platform/device/JavaObject.h"

#include <mutex>

namespace platform {

class Activity;

class AlertDialog : public JavaObject {
public:
  static constexpr int BUTTON_POSITIVE = -1;
  static constexpr int BUTTON_NEGATIVE = -2;
  static constexpr int BUTTON_NEUTRAL = -3;

  class OnClickListener {
  public:
    virtual ~OnClickListener() = default;
    virtual void onClick(AlertDialog& dialog, int which) = 0;
  };
  class OnCancelListener {
  public:
    virtual ~OnCancelListener() = default;
    virtual void onCancel(AlertDialog& dialog) = 0;
  };

  // android.app.AlertDialog$Builder
  class Builder : public JavaObject {
  public:
    explicit Builder(std::shared_ptr<Activity> context);
    std::shared_ptr<AlertDialog> create() const;

  private:
    std::shared_ptr<Activity> m_Context;
  };

  AlertDialog();

  void setTitle(std::string title) { m_Title = std::move(title); }
  void setMessage(std::string message) { m_Message = std::move(message); }
  void setButton(int which, std::string text, std::shared_ptr<OnClickListener> listener);
  void setCancelable(bool cancelable) { m_bCancelable = cancelable; }
  void setOnCancelListener(std::shared_ptr<OnCancelListener> listener) { m_OnCancel = std::move(listener); }
  void show();

  // What an open dialog shows: buttons from left to right (negative, neutral, positive).
  struct Shown {
    std::string title, message;
    std::vector<std::pair<int, std::string>> buttons;
  };
  // Main thread, headless: the player presses a button of the topmost (newest) open
  // dialog, or backs out of it; the listener runs on the UI thread. False when no
  // dialog is open or it has no such button (or is not cancelable).
  static bool PressOnTop(int which);
  static bool CancelOnTop();
  static std::vector<Shown> OpenDialogs();
  static void DismissAll();

private:
  struct Button {
    int which;
    std::string text;
    std::shared_ptr<OnClickListener> listener;
  };
  Shown Describe() const;
  void Click(int which);
  void Cancel();
  bool ShowMessageBox();

  std::string m_Title, m_Message;
  std::vector<Button> m_Buttons;
  bool m_bCancelable = true;
  std::shared_ptr<OnCancelListener> m_OnCancel;
};

}  // namespace platform
