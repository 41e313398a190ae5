/*
 * Turns a text of JSON lines into a list of input events ordered by frame, and holds the code that
 * carries each event out. A table row ties a kind's name to a validating function and a performing
 * one. Parsing runs the validator before an entry is stored, and the performers rely on that: they
 * read required fields and dereference lookups without checking again. A performer hands its event
 * to the engine's input, the game's managers or the platform layer, then returns a JSON report of
 * what happened. A missing target, such as no open keyboard, ends up in that report instead of
 * raising an error.
 */
#include "app/InputScript.h"

#include "core/Main.h"
#include "core/app/cDeepLinkManager.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/ui/Button.h"
#include "platform/device/Activity.h"
#include "platform/device/AlertDialog.h"
#include "platform/device/NotificationReceiver.h"
#include "platform/device/VeltoPlayer.h"
#include "run/level/cLevelManager.h"
#include "ui/cButton.h"
#include "ui/hud/cGameplayControlButtonsListener.h"
#include "ui/cUIManager.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

// Always returns false, so a validator can set the message and refuse the entry in one return
// statement. A null error pointer just drops the message.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// A whole number from `least` that an int holds: taken as 64 bits first, since a number past
// int would wrap onto another (a level, a finger) when read.
bool IsWholeNumberFrom(const nlohmann::json& value, int least) {
  // A number written with a fraction, even 3.0, is parsed as floating point and refused here.
  if (!value.is_number_integer()) return false;
  // Unsigned values are bounded before the signed read below. 18446744073709551615 would otherwise
  // turn into -1 there and pass whenever `least` is negative, as it is for a touch finger.
  if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
    return false;
  const int64_t number = value.get<int64_t>();
  return number >= least && number <= std::numeric_limits<int>::max();
}

// ------------------------------------------------------------ back

bool ValidateBack(const nlohmann::json&, std::string*) { return true; }

// With no input instance nothing is pressed, and the report says so with "delivered" false.
nlohmann::json PerformBack(const nlohmann::json&) {
  engine::Input* input = engine::Input::Instance();
  if (input) input->PressBack();
  return {{"delivered", input != nullptr}};
}

// ------------------------------------------------------------ touch

constexpr std::array<const char*, 5> kPhases = {"began", "moved", "stationary", "ended", "canceled"};

// Gives nothing for a missing, non-text or unknown phase. ValidateTouch uses that as its test, and
// PerformTouch calls this again to get the value.
std::optional<engine::TouchPhase> PhaseOf(const nlohmann::json& entry) {
  // value() would throw on a phase of another type: the script is refused instead.
  const auto it = entry.find("phase");
  const std::string phase = it != entry.end() && it->is_string() ? it->get<std::string>() : "";
  // The index in kPhases is cast straight to the enum, so the names must stand in the order of
  // engine::TouchPhase. "ended", at index 3, becomes the phase with value 3.
  for (size_t i = 0; i < kPhases.size(); ++i)
    if (phase == kPhases[i]) return static_cast<engine::TouchPhase>(i);
  return std::nullopt;
}

bool ValidateTouch(const nlohmann::json& entry, std::string* error) {
  if (!PhaseOf(entry)) return Fail(error, "touch needs \"phase\": began, moved, stationary, ended or canceled");
  // contains() comes first because the entry is const: operator[] with an absent key is undefined
  // on a const JSON object.
  if (!entry.contains("x") || !entry["x"].is_number() || !entry.contains("y") || !entry["y"].is_number())
    return Fail(error, "touch needs numbers \"x\" and \"y\" (pixels from the bottom left)");
  // The finger is optional and may be negative. The lower bound is the smallest int, so the check
  // only keeps out fractions, other types and numbers too large or too small for an int.
  if (entry.contains("finger") && !IsWholeNumberFrom(entry["finger"], std::numeric_limits<int>::min()))
    return Fail(error, "touch \"finger\" must be a whole number");
  return true;
}

// Dereferences PhaseOf and reads both coordinates unchecked, so the entry must have passed
// ValidateTouch. A missing finger counts as finger 0, and the report shows the number used.
nlohmann::json PerformTouch(const nlohmann::json& entry) {
  engine::Input* input = engine::Input::Instance();
  const int finger = entry.value("finger", 0);
  if (input)
    input->PushTouch(finger, *PhaseOf(entry), {entry["x"].get<float>(), entry["y"].get<float>()},
                     engine::Time::unscaledTimeAsDouble());
  return {{"delivered", input != nullptr}, {"finger", finger}, {"phase", entry["phase"]}};
}

// ------------------------------------------------------------ tilt

bool ValidateTilt(const nlohmann::json& entry, std::string* error) {
  // Each axis may be left out, and an entry with none of them is still valid.
  for (const char* axis : {"x", "y", "z"})
    if (entry.contains(axis) && !entry[axis].is_number())
      return Fail(error, "tilt \"x\", \"y\" and \"z\" must be numbers (the device's acceleration in g)");
  return true;
}

// The device's acceleration from that frame on; a missing axis is the phone lying flat.
nlohmann::json PerformTilt(const nlohmann::json& entry) {
  engine::Input* input = engine::Input::Instance();
  // Defaults are filled in per axis and do not come from an earlier tilt. {"x": 0.5} gives (0.5,
  // 0, -1), and a following {"y": 0.2} gives (0, 0.2, -1), with x back at 0.
  const glm::vec3 acceleration{entry.value("x", 0.0f), entry.value("y", 0.0f), entry.value("z", -1.0f)};
  if (input) input->SetAcceleration(acceleration);
  return {{"delivered", input != nullptr}, {"x", acceleration.x}, {"y", acceleration.y}, {"z", acceleration.z}};
}

// ------------------------------------------------------------ button

bool ValidateButton(const nlohmann::json& entry, std::string* error) {
  // The name must resolve here, because PerformButton dereferences the result of the same lookup.
  if (!entry.contains("button") || !entry["button"].is_string() ||
      !cButton::ButtonFromName(entry["button"].get<std::string>()))
    return Fail(error, "button needs \"button\": a button id name such as \"SET_GAME_STATE\"");
  // A state is accepted with any button id, since it also narrows the search among the buttons on
  // screen.
  if (entry.contains("state") &&
      (!entry["state"].is_string() || !cGameManager::StateFromName(entry["state"].get<std::string>())))
    return Fail(error, "button \"state\" must be a game-flow state name such as \"LEVEL_SELECT\"");
  // Levels are counted from 1 in a script. PerformButton subtracts one before it hands the number
  // on.
  if (entry.contains("level") && !IsWholeNumberFrom(entry["level"], 1))
    return Fail(error, "button \"level\" must be a level number of 1 or more");
  return true;
}

// The topmost shown button with that id (and target state, when given).
engine::Button* FindButton(cButton::eButton id, std::optional<cGameManager::eState> state, bool* found) {
  *found = false;
  if (!Main::UIManager) return nullptr;
  const auto& pages = Main::UIManager->GetPageList();
  std::vector<cPage*> shown;
  for (const auto& p : pages)
    if (p && p->IsPageActive()) shown.push_back(p.get());
  // The highest sibling index comes first, so the search below meets the front page before those
  // behind it. Pages with equal indexes keep their order from the page list.
  std::stable_sort(shown.begin(), shown.end(), [](cPage* a, cPage* b) {
    return a->transform().GetSiblingIndex() > b->transform().GetSiblingIndex();
  });
  for (cPage* page : shown)
    for (const auto& b : page->m_ButtonComponents) {
      // An active page can still hold hidden buttons. Those are passed over, so an entry cannot
      // press something that is not shown.
      if (!b || !b->gameObject().activeInHierarchy()) continue;
      auto* button = b->GetComponent<cButton>();
      // Without a state the first button with the id matches, whatever its target. With one, a
      // button of the same id that leads to another state is skipped and the search goes on.
      if (!button || button->m_Button != id || (state && button->m_ToGameState != *state)) continue;
      *found = true;
      return b.get();
    }
  return nullptr;
}

// Tries a real button on screen first, then two direct routes for actions that can be done without
// one, and otherwise reports that nothing was pressed. The entry must have passed ValidateButton.
nlohmann::json PerformButton(const nlohmann::json& entry) {
  const auto id = *cButton::ButtonFromName(entry["button"].get<std::string>());
  std::optional<cGameManager::eState> state;
  if (entry.contains("state")) state = cGameManager::StateFromName(entry["state"].get<std::string>());
  nlohmann::json result = {{"button", entry["button"]}};
  bool found = false;
  if (engine::Button* b = FindButton(id, state, &found)) {
    // Once a matching button is found, its answer is final. If it refuses the click, the entry is
    // reported as ignored and the direct routes below are not tried. "level" is not read on this
    // path either.
    const bool clicked = b->Click();
    result["pressed"] = clicked;
    result["object"] = b->name();
    if (!clicked) result["ignored"] = "not interactable";
  } else if (id == cButton::eButton::SET_GAME_STATE && state) {
    // No such button on screen: the state request a SET_GAME_STATE button would make.
    cButton::PerformAction(id, *state, "input script");
    // A null "object" marks a request made without a button, while a real click reports the
    // button's name.
    result["pressed"] = true;
    result["object"] = nullptr;
  } else if (id == cButton::eButton::LEVEL_SELECT_NODE_PLAY && entry.contains("level") && Main::LevelManager) {
    // No side panel on screen: what its Play does for that level (set it, then load it).
    result["level"] = entry["level"];
    // Level 7 in the script is passed as 6. Loading is requested only after SetLevel accepts the
    // number, so a refused level leaves the game state alone.
    if (Main::LevelManager->SetLevel(entry["level"].get<int>() - 1)) {
      cButton::PerformAction(cButton::eButton::SET_GAME_STATE, cGameManager::eState::LEVEL_LOADING, "input script");
      result["pressed"] = true;
      result["object"] = nullptr;
    } else {
      result["pressed"] = false;
      result["ignored"] = "no such level";
    }
  } else {
    // Also reached when a direct route lacks what it needs: SET_GAME_STATE without "state", or
    // LEVEL_SELECT_NODE_PLAY without "level" or without a level manager.
    result["pressed"] = false;
    result["ignored"] = "no button on screen";
  }
  return result;
}

// ------------------------------------------------------------ native message

bool ValidateNativeMessage(const nlohmann::json& entry, std::string* error) {
  // Both texts must be present and non-empty. The argument checked below may be missing, in which
  // case an empty text is sent.
  for (const char* field : {"object", "method"})
    if (!entry.contains(field) || !entry[field].is_string() || entry[field].get<std::string>().empty())
      return Fail(error, "native_message needs texts \"object\" and \"method\", such as \"ZelApp\" and "
                         "\"onReachabilityChanged\"");
  if (entry.contains("argument") && !entry["argument"].is_string())
    return Fail(error, "native_message \"argument\" must be a text");
  return true;
}

// Sent the way the device sends it, so it is delivered with this frame's native messages.
nlohmann::json PerformNativeMessage(const nlohmann::json& entry) {
  // The message is only handed over here, so the report repeats the target and makes no claim
  // about delivery.
  platform::VeltoPlayer::VeltoSendMessage(entry["object"], entry["method"], entry.value("argument", ""));
  return {{"object", entry["object"]}, {"method", entry["method"]}};
}

// ------------------------------------------------------------ deep link

bool ValidateDeepLink(const nlohmann::json& entry, std::string* error) {
  if (!entry.contains("tag") || !entry["tag"].is_string()) return Fail(error, "deep_link needs a text \"tag\"");
  // Reading "launch" through value() would throw on a present field of another type, so that is
  // refused beforehand.
  if (entry.contains("launch") && !entry["launch"].is_boolean())
    return Fail(error, "deep_link \"launch\" must be true (the link opened the app) or false");
  return true;
}

// A tapped link: announced at once, or kept as the launch tag.
nlohmann::json PerformDeepLink(const nlohmann::json& entry) {
  const bool launch = entry.value("launch", false);
  // Without a deep link manager the tag is dropped and "delivered" is false.
  if (Main::DeepLinkManager) Main::DeepLinkManager->SetDeepLinkTag(entry["tag"], launch);
  return {{"delivered", static_cast<bool>(Main::DeepLinkManager)}, {"tag", entry["tag"]}, {"launch", launch}};
}

// ------------------------------------------------------------ app

bool ValidateApp(const nlohmann::json& entry, std::string* error) {
  // A missing or non-text state becomes an empty text, which the next check refuses with the same
  // message as a wrong word.
  const std::string state = entry.contains("state") && entry["state"].is_string() ? entry["state"].get<std::string>() : "";
  if (state != "background" && state != "foreground") return Fail(error, "app needs \"state\": background or foreground");
  // Time away is accepted only on the way back, because SetAppInBackground moves the clock at that
  // moment.
  if (entry.contains("seconds") && (state != "foreground" || !IsWholeNumberFrom(entry["seconds"], 0)))
    return Fail(error, "app \"seconds\" (a whole number, the time spent away) goes with \"state\": foreground");
  return true;
}

// The app goes to the background or comes back, the clock moved on by the time away.
void SetAppInBackground(bool background, long long secondsAway) {
  engine::Engine* engine = engine::Engine::TryCurrent();
  // Asking for the state the app is already in does nothing, not even to the clock. A second
  // "foreground" entry with seconds therefore does not add its time.
  if (!engine || engine->isApplicationPaused() == background) return;
  // The clock moves before the app resumes, so whatever runs on resuming already sees the later
  // time. With "seconds": 3600 it finds the clock an hour further on.
  if (!background && secondsAway > 0) engine::Clock::Advance(std::chrono::seconds(secondsAway));
  engine->SetApplicationPaused(background);
}

nlohmann::json PerformApp(const nlohmann::json& entry) {
  engine::Engine* engine = engine::Engine::TryCurrent();
  const bool background = entry["state"] == "background";
  // Must be worked out before the call below. Afterwards the paused flag would already match the
  // request, and a real change would be reported as ignored.
  const bool changes = engine && engine->isApplicationPaused() != background;
  SetAppInBackground(background, entry.value("seconds", 0LL));
  nlohmann::json result = {{"state", entry["state"]}, {"delivered", changes}};
  if (entry.contains("seconds")) result["seconds"] = entry["seconds"];
  if (!changes) result["ignored"] = background ? "already in the background" : "already in front";
  return result;
}

// ------------------------------------------------------------ notification

bool ValidateNotification(const nlohmann::json& entry, std::string* error) {
  // The whole-number check runs first and cuts the condition short, so get<int>() is reached only
  // for a value that fits.
  if (entry.contains("id") && (!IsWholeNumberFrom(entry["id"], 0) || entry["id"].get<int>() > 255))
    return Fail(error, "notification \"id\" must be a notification id, 0 to 255");
  if (entry.contains("user_info")) {
    if (!entry["user_info"].is_object()) return Fail(error, "notification \"user_info\" must be an object of texts");
    // Looping over a JSON object yields its values, so the keys need no check of their own.
    for (const auto& value : entry["user_info"])
      if (!value.is_string()) return Fail(error, "notification \"user_info\" must be an object of texts");
  }
  // The two flags are equal when both fields are present or both are missing. Exactly one source
  // for the extras is therefore required.
  if (entry.contains("id") == entry.contains("user_info"))
    return Fail(error, "notification needs \"id\" (an alarm the game set) or \"user_info\" (a notification of its own)");
  if (entry.contains("launch") && !entry["launch"].is_boolean())
    return Fail(error, "notification \"launch\" must be true (the tap opens the app) or false");
  return true;
}

// A tapped notification: its extras reach the launcher, and the app comes to the front.
nlohmann::json PerformNotification(const nlohmann::json& entry) {
  using platform::NotificationReceiver;
  std::shared_ptr<platform::Bundle> extras;
  nlohmann::json result;
  if (entry.contains("id")) {
    // The id is turned into the data text the alarm is looked up by: id 12 looks for "notify:12".
    const std::string data = "notify:" + std::to_string(entry["id"].get<int>());
    const auto alarm = platform::Activity::Current()->getAlarmManager()->FindByData(data);
    result["id"] = entry["id"];
    // Leaves before the launcher's extras are touched and before the app is paused or resumed, so
    // an unknown id changes nothing.
    if (!alarm) return {{"id", entry["id"]}, {"delivered", false}, {"ignored", "no alarm for " + data}};
    extras = alarm->operation->intent()->getExtras();
  } else {
    // The texts go into an inner bundle, which is then stored in an outer one under
    // kUserInfoExtra. {"a": "1"} becomes an outer bundle whose single entry holds a bundle with a
    // = 1.
    auto info = std::make_shared<platform::Bundle>();
    for (const auto& item : entry["user_info"].items()) info->Put(item.key(), item.value().get<std::string>());
    extras = std::make_shared<platform::Bundle>();
    extras->Put(NotificationReceiver::kUserInfoExtra, std::static_pointer_cast<platform::JavaObject>(info));
  }
  // Set before the app comes to the front, so the new extras are in place when the code that runs
  // on resuming looks for them.
  platform::LauncherActivity::SetIntentExtras(extras);
  result["extras"] = extras->ToJson();
  result["delivered"] = true;
  // Opening the app by it: the extras wait for the game's start. Otherwise the app comes
  // back from the background (the notification shade sends it there first).
  if (entry.value("launch", false)) return result;
  // An app in front is paused and then resumed. One already in the background skips this first
  // call and is only resumed. Zero seconds keeps the clock where it is.
  SetAppInBackground(true, 0);
  SetAppInBackground(false, 0);
  return result;
}

// ------------------------------------------------------------ move

using Listener = cGameplayControlButtonsListener;
// A move's script name with the listener methods it calls. A null `up` marks a tap: ValidateMove
// then asks for no "held", and PerformMove calls `down`.
struct MoveButton {
  const char* name;
  void (Listener::*down)();
  void (Listener::*up)();  // none for a tap
};
// Both validation and performing look moves up here. The error text in ValidateMove lists the
// names by hand, so a new row needs its name added there, and the array's count raised.
constexpr std::array<MoveButton, 9> kMoveButtons = {{
    {"truck", &Listener::TruckStart, &Listener::TruckEnd},
    {"sprint", &Listener::SprintStart, &Listener::SprintEnd},
    {"showboat", &Listener::ShowboatStart, &Listener::ShowboatEnd},
    {"jump", &Listener::Jump, nullptr},
    {"juke_left", &Listener::JukeLeft, nullptr},
    {"juke_right", &Listener::JukeRight, nullptr},
    {"spin_left", &Listener::SpinLeft, nullptr},
    {"spin_right", &Listener::SpinRight, nullptr},
    {"surge", &Listener::SurgemodeStart, nullptr},
}};

// The pointer leads into the constant table, so it stays valid and needs no freeing. Null means a
// missing, non-text or unknown name.
const MoveButton* MoveButtonOf(const nlohmann::json& entry) {
  const std::string name = entry.contains("move") && entry["move"].is_string() ? entry["move"].get<std::string>() : "";
  for (const MoveButton& b : kMoveButtons)
    if (name == b.name) return &b;
  return nullptr;
}

bool ValidateMove(const nlohmann::json& entry, std::string* error) {
  const MoveButton* button = MoveButtonOf(entry);
  if (!button)
    return Fail(error, "move needs \"move\": truck, sprint, showboat (held), jump, juke_left, juke_right, "
                       "spin_left, spin_right or surge");
  // "held" is required only for moves with a release. On a tap it is neither checked nor used, so
  // {"move": "jump", "held": false} still jumps.
  if (button->up && (!entry.contains("held") || !entry["held"].is_boolean()))
    return Fail(error, "move \"" + std::string(button->name) + "\" needs \"held\": true (pressed) or false (let go)");
  return true;
}

// The HUD's move button, pressed (a tap) or held down and let go.
nlohmann::json PerformMove(const nlohmann::json& entry) {
  const MoveButton& button = *MoveButtonOf(entry);
  Listener* listener = nullptr;
  // The manager, the gameplay page and the listener may each be absent. In those cases no method
  // is called and the report has "delivered" false.
  if (cUIManager* ui = Main::UIManager.get())
    if (cPage* hud = ui->TryGetPage(cPage::ePage::GAMEPLAY_SCREEN)) listener = hud->GetComponentInChildren<Listener>(true);
  nlohmann::json result = {{"move", button.name}, {"delivered", listener != nullptr}};
  if (!listener) return result;
  // A tap counts as down without "held" being read, since it may not be there. For "truck", true
  // calls TruckStart and false calls TruckEnd.
  const bool down = !button.up || entry["held"].get<bool>();
  (listener->*(down ? button.down : button.up))();
  if (button.up) result["held"] = down;
  return result;
}

// ------------------------------------------------------------ alert

constexpr std::array<std::pair<const char*, int>, 3> kAlertButtons = {
    {{"positive", platform::AlertDialog::BUTTON_POSITIVE},
     {"negative", platform::AlertDialog::BUTTON_NEGATIVE},
     {"neutral", platform::AlertDialog::BUTTON_NEUTRAL}}};

bool ValidateAlert(const nlohmann::json& entry, std::string* error) {
  // "cancel" is tested apart from the table because it has no button constant. It dismisses the
  // alert through a call of its own.
  const std::string button = entry.contains("button") && entry["button"].is_string() ? entry["button"].get<std::string>() : "";
  if (button != "cancel" && std::none_of(kAlertButtons.begin(), kAlertButtons.end(),
                                         [&button](const auto& b) { return button == b.first; }))
    return Fail(error, "alert needs \"button\": positive, negative, neutral or cancel");
  return true;
}

// The player answers the topmost open alert; its answer reaches the game as a message.
nlohmann::json PerformAlert(const nlohmann::json& entry) {
  const std::string button = entry["button"];
  bool answered = false;
  if (button == "cancel") {
    answered = platform::AlertDialog::CancelOnTop();
  } else {
    // The names in the table differ, so at most one button is pressed. `answered` stays false when
    // that press is not taken.
    for (const auto& [name, which] : kAlertButtons)
      if (button == name) answered = platform::AlertDialog::PressOnTop(which);
  }
  nlohmann::json result = {{"button", button}, {"answered", answered}};
  if (!answered) result["ignored"] = "no open alert has that button";
  return result;
}

// ------------------------------------------------------------ text

bool ValidateText(const nlohmann::json& entry, std::string* error) {
  if (entry.contains("text") && !entry["text"].is_string()) return Fail(error, "text \"text\" must be a text");
  if (entry.contains("erase") && !IsWholeNumberFrom(entry["erase"], 0))
    return Fail(error, "text \"erase\" must be a whole number of characters");
  // These types are checked before the value() calls below, which would throw on a "done" or
  // "cancel" that is not a boolean.
  for (const char* key : {"done", "cancel"})
    if (entry.contains(key) && !entry[key].is_boolean()) return Fail(error, std::string("text \"") + key + "\" must be true or false");
  // A flag counts only when true, so {"done": false} alone is refused. "text" and "erase" count by
  // being present, even as an empty text or 0.
  if (!entry.contains("text") && !entry.contains("erase") && !entry.value("done", false) && !entry.value("cancel", false))
    return Fail(error, "text needs \"text\", \"erase\", \"done\" or \"cancel\"");
  return true;
}

// Typing on the open touch keyboard: erase first, then the text, then done or cancel.
nlohmann::json PerformText(const nlohmann::json& entry) {
  engine::TouchScreenKeyboard* keyboard = engine::TouchScreenKeyboard::current();
  if (!keyboard) return {{"delivered", false}, {"ignored", "no keyboard open"}};
  // Both calls are made for each entry, with 0 and an empty text standing in for missing fields.
  keyboard->Erase(entry.value("erase", 0));
  keyboard->TypeText(entry.value("text", ""));
  // When both flags are true, "done" wins and "cancel" is not looked at.
  if (entry.value("done", false)) keyboard->Submit();
  else if (entry.value("cancel", false)) keyboard->Cancel();
  // Read after the submit or cancel, so the report shows the text and the open state the entry
  // left behind.
  return {{"delivered", true}, {"text", keyboard->text()}, {"open", keyboard->active()}};
}

// The flag is true for the kinds delivered through engine::Input and false for the rest. A new
// kind needs a row here and a higher count in the array type; Parse then finds it by name.
const std::array<InputScript::Kind, 11> kKinds = {{
    {"back", true, ValidateBack, PerformBack},
    {"touch", true, ValidateTouch, PerformTouch},
    {"tilt", true, ValidateTilt, PerformTilt},
    {"button", false, ValidateButton, PerformButton},
    {"native_message", false, ValidateNativeMessage, PerformNativeMessage},
    {"deep_link", false, ValidateDeepLink, PerformDeepLink},
    {"alert", false, ValidateAlert, PerformAlert},
    {"text", false, ValidateText, PerformText},
    {"move", false, ValidateMove, PerformMove},
    {"app", false, ValidateApp, PerformApp},
    {"notification", false, ValidateNotification, PerformNotification},
}};

}  // namespace

// Names must match exactly, including case. The pointer leads into the constant table, so callers
// may keep it; null means an unknown kind.
const InputScript::Kind* InputScript::FindKind(const std::string& name) {
  for (const Kind& k : kKinds)
    if (name == k.name) return &k;
  return nullptr;
}

// All or nothing: the first bad line ends the parse, and no script is returned even if earlier
// lines were good. A text with only blank lines and # comments gives an empty script.
std::optional<InputScript> InputScript::Parse(const std::string& text, std::string* error) {
  InputScript script;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) -> std::optional<InputScript> {
    // `number` is captured by reference, so the message names the line being read. Skipped lines
    // are counted too, which keeps the number in step with the text.
    if (error) *error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++number;
    // The carriage return is among the skipped characters so that an empty line from a file with
    // Windows line endings still counts as blank.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    // With exceptions switched off, broken JSON comes back as a discarded value, which the next
    // check turns into an error for this line.
    nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
    if (entry.is_discarded() || !entry.is_object()) return fail("not a JSON object");
    // The upper bound fits an int, which lets the frame be stored as one below. An unsigned number
    // too large for long long reads as negative and fails the lower bound.
    if (!entry.contains("frame") || !entry["frame"].is_number_integer() || entry["frame"].get<long long>() < 1 ||
        entry["frame"].get<long long>() > 100000000)
      return fail("\"frame\" must be a whole number from 1");
    if (!entry.contains("kind") || !entry["kind"].is_string()) return fail("\"kind\" must be a text");
    const Kind* kind = FindKind(entry["kind"].get<std::string>());
    if (!kind) return fail("unknown kind \"" + entry["kind"].get<std::string>() + "\"");
    std::string why;
    if (!kind->validate(entry, &why)) return fail(why);
    // Values in braces are evaluated from left to right, so the frame is read before the entry is
    // moved away.
    script.m_Entries.push_back({entry["frame"].get<int>(), kind->name, std::move(entry), number});
  }
  // Lines may stand in any order, but those with the same frame must keep theirs, such as a touch
  // that begins and then moves. Frames 30, 10, 30 become 10, then the two 30s as written.
  std::stable_sort(script.m_Entries.begin(), script.m_Entries.end(),
                   [](const InputScriptEntry& a, const InputScriptEntry& b) { return a.frame < b.frame; });
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
  // A folder opens as a stream that reads nothing: it would run as an empty script.
  std::error_code ec;
  // The error-code form does not throw. A path that does not exist is simply no folder, and is
  // reported below when it cannot be opened.
  if (std::filesystem::is_directory(path, ec)) {
    if (error) *error = path + " is a folder, not a script";
    return std::nullopt;
  }
  std::ifstream file(path);
  std::stringstream text;
  // An empty file sets the failure flag on `text`, not on `file`, so it passes the check below and
  // parses as an empty script.
  if (file) text << file.rdbuf();
  if (!file || file.bad()) {
    if (error) *error = "cannot read " + path;
    return std::nullopt;
  }
  // From here on, errors carry a line number but not the path.
  return Parse(text.str(), error);
}
