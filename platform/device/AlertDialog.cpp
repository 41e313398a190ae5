/*
 * Shows alerts in one of two ways: as a blocking SDL message box when a window is open, or by
 * keeping them in a mutex-guarded list until an answer arrives. show() picks the way and falls
 * back to the list if the box fails. PressOnTop and CancelOnTop check the newest listed dialog on
 * the calling thread, then post the answer to the UI thread, where the dialog leaves the list and
 * its listener runs.
 */
#include "platform/device/AlertDialog.h"

#include "platform/device/Activity.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/DeviceWindow.h"
#include "platform/device/UiThread.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {
struct OpenList {
  std::mutex lock;
  std::vector<std::shared_ptr<AlertDialog>> dialogs;  // oldest first
};
// Allocated once and not deleted, so no static destructor can take the list away from a thread
// still running at exit.
OpenList& Open() {
  static OpenList* list = new OpenList;
  return *list;
}

// Left to right, as Android lays the buttons out.
int Order(int which) {
  switch (which) {
    case AlertDialog::BUTTON_NEGATIVE: return 0;
    case AlertDialog::BUTTON_NEUTRAL: return 1;
    default: return 2;
  }
}

// The lock covers just the removal. The caller runs the listener after it is released, because a
// listener that calls show() may take this same non-recursive mutex.
std::shared_ptr<AlertDialog> TakeTop() {
  auto& open = Open();
  std::lock_guard guard(open.lock);
  if (open.dialogs.empty()) return nullptr;
  auto top = open.dialogs.back();
  open.dialogs.pop_back();
  return top;
}
}  // namespace

AlertDialog::Builder::Builder(std::shared_ptr<Activity> context)
    : JavaObject("android.app.AlertDialog$Builder"), m_Context(std::move(context)) {}

std::shared_ptr<AlertDialog> AlertDialog::Builder::create() const { return std::make_shared<AlertDialog>(); }

AlertDialog::AlertDialog() : JavaObject("android.app.AlertDialog") {}

void AlertDialog::setButton(int which, std::string text, std::shared_ptr<OnClickListener> listener) {
  // A second call for the same button replaces the first, so each value of which occurs at most
  // once.
  std::erase_if(m_Buttons, [which](const Button& b) { return b.which == which; });
  m_Buttons.push_back({which, std::move(text), std::move(listener)});
  // Setting -1, -2 and -3 in that order gives ranks 2, 0 and 1, so the buttons end up as -2, -3,
  // -1.
  std::stable_sort(m_Buttons.begin(), m_Buttons.end(),
                   [](const Button& a, const Button& b) { return Order(a.which) < Order(b.which); });
}

AlertDialog::Shown AlertDialog::Describe() const {
  Shown shown{m_Title, m_Message, {}};
  for (const Button& b : m_Buttons) shown.buttons.emplace_back(b.which, b.text);
  return shown;
}

void AlertDialog::show() {
  nlohmann::json buttons = nlohmann::json::array();
  for (const Button& b : m_Buttons) buttons.push_back({{"which", b.which}, {"text", b.text}});
  // Posted before the box opens, since the box blocks and its answer event must come after this
  // one.
  DeviceEvents::Post("alert_shown", {{"title", m_Title}, {"message", m_Message}, {"buttons", buttons}});
  if (DeviceWindow::IsOpen() && ShowMessageBox()) return;
  auto& open = Open();
  std::lock_guard guard(open.lock);
  // The list shares ownership, so the dialog outlives its creator's pointer. shared_from_this()
  // needs the dialog to be held by a shared_ptr already, as create() does.
  open.dialogs.push_back(std::static_pointer_cast<AlertDialog>(shared_from_this()));
}

// A modal desktop message box on the UI thread; false when SDL cannot show one.
bool AlertDialog::ShowMessageBox() {
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (size_t i = 0; i < m_Buttons.size(); ++i) {
    Uint32 flags = 0;
    if (m_Buttons[i].which == BUTTON_POSITIVE) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    // The button id is the index, not which: SDL reports a closed box as -1, which would be
    // mistaken for BUTTON_POSITIVE.
    buttons.push_back({flags, static_cast<int>(i), m_Buttons[i].text.c_str()});
  }
  const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, nullptr, m_Title.c_str(), m_Message.c_str(),
                                static_cast<int>(buttons.size()), buttons.data(), nullptr};
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) return false;
  if (pressed >= 0 && pressed < static_cast<int>(m_Buttons.size()))
    Click(m_Buttons[static_cast<size_t>(pressed)].which);
  else
    Cancel();  // the box was closed: the desktop's way of backing out
  return true;
}

void AlertDialog::Click(int which) {
  DeviceEvents::Post("alert_answered", {{"title", m_Title}, {"which", which}});
  for (const Button& b : m_Buttons)
    if (b.which == which && b.listener) b.listener->onClick(*this, which);
}

void AlertDialog::Cancel() {
  DeviceEvents::Post("alert_answered", {{"title", m_Title}, {"cancelled", true}});
  if (m_OnCancel) m_OnCancel->onCancel(*this);
}

bool AlertDialog::PressOnTop(int which) {
  {
    auto& open = Open();
    std::lock_guard guard(open.lock);
    if (open.dialogs.empty()) return false;
    const auto& buttons = open.dialogs.back()->m_Buttons;
    // Checked here so that the caller gets its answer at once, although the listener runs later.
    if (std::none_of(buttons.begin(), buttons.end(), [which](const Button& b) { return b.which == which; }))
      return false;
  }
  UiThread::Post([which] {
    if (auto top = TakeTop()) top->Click(which);
  });
  return true;
}

bool AlertDialog::CancelOnTop() {
  {
    auto& open = Open();
    std::lock_guard guard(open.lock);
    if (open.dialogs.empty() || !open.dialogs.back()->m_bCancelable) return false;
  }
  UiThread::Post([] {
    if (auto top = TakeTop()) top->Cancel();
  });
  return true;
}

std::vector<AlertDialog::Shown> AlertDialog::OpenDialogs() {
  auto& open = Open();
  std::lock_guard guard(open.lock);
  std::vector<Shown> shown;
  for (const auto& d : open.dialogs) shown.push_back(d->Describe());
  return shown;
}

// Drops the dialogs without running a listener or posting an answer event.
void AlertDialog::DismissAll() {
  auto& open = Open();
  std::lock_guard guard(open.lock);
  open.dialogs.clear();
}

}  // namespace platform
