/*
 * Runs the wait between free gifts, draws the prizes and credits them. Awake settles the tables,
 * Start restores the wait from the player record, and Update counts it down. A draw only chooses
 * an item and amount; CreditPrize changes the balance, and CollectedFreeGift records the gift and
 * starts the next wait. Callers may take these steps apart, as the gift screen does, or have
 * GetAndAwardFreeGift do them all.
 */
#include "progression/freegift/cFreeGiftManager.h"

#include "core/Main.h"
#include "core/TextNumbers.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "progression/ZelStore.h"
#include "progression/cGlobalData.h"
#include "progression/cZelStoreManager.h"
#include "progression/freegift/cLocalNotificationRules.h"
#include "services/cRemoteDataManager.h"
#include "services/cUserNotificationManager.h"
#include "services/remote/cRemoteData.h"
#include "ui/topbar/cTapesDisplay.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

int Balance(const std::string& itemId) {
  const cZelStoreManager* store = Main::ZelStoreManager.get();
  return store ? store->GetItemBalance(itemId) : 0;
}

// Goes through the id table, so an id that is not listed there counts as not being keys.
bool IsLockerKeys(const std::string& itemId) {
  const auto it = cGlobalData::StringToStoreItemID.find(itemId);
  return it != cGlobalData::StringToStoreItemID.end() &&
         it->second == cGlobalData::eStoreItemID::LOCKER_KEYS_CURRENCY_ITEM_ID;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  // getline gives no last part when the text ends in the separator, so it is added here: "2|5|"
  // splits into "2", "5" and an empty part.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

}  // namespace

int cFreeGiftManager::cFreeGiftItems::GetRandomAmount() const {
  const int low = std::min(m_AmountMin, m_AmountMax);
  const int high = std::max(m_AmountMin, m_AmountMax);
  // The upper bound of a whole-number Range is left out, hence the + 1.
  return engine::Random::Range(low, high + 1);
}

cFreeGiftManager::cFreeGiftManager() {
  // Built in, for a content file that is missing or refused.
  m_FreeGiftTimeIntervals = {600, 3600, 14400};
  // With weights of 3 and 1, coins come up in three draws out of four.
  m_FreeGiftItems = {{ZelStore::COINS_CURRENCY_ITEM_ID, 3.0f, 10, 25}, {ZelStore::LOCKER_KEYS_CURRENCY_ITEM_ID, 1.0f, 1, 2}};
}

void cFreeGiftManager::Awake() {
  Main::Register(Main::FreeGiftManager, this, "FreeGiftManager");
  // The file is read before the remote names are made, because there is one name per row of the
  // tables finally in use.
  if (auto json = engine::Resources::LoadJson(kTablePath)) ReadTables(*json, kTablePath);
  m_RemoteDataEntries_Intervals.clear();
  m_RemoteDataEntries_Items.clear();
  for (size_t i = 0; i < m_FreeGiftTimeIntervals.size(); ++i)
    m_RemoteDataEntries_Intervals.push_back("freeGiftInterval_" + std::to_string(i));
  for (size_t i = 0; i < m_FreeGiftItems.size(); ++i) m_RemoteDataEntries_Items.push_back("freeGiftItem_" + std::to_string(i));
}

void cFreeGiftManager::Start() {
  m_RemoteHandler = cRemoteDataManager::RegisterComponent(
      [this](const cRemoteData& set, const std::string& name) { onRemoteDataProcessed(set, name); }, m_RemoteCRCName);
  GetTimeTillNextFreeGift(true);
}

// The registered callback holds this object's pointer, so it has to be withdrawn before the object
// goes.
void cFreeGiftManager::OnDestroy() { cRemoteDataManager::UnregisterComponent(m_RemoteHandler); }

void cFreeGiftManager::Update() {
  if (m_TimeRemaining > 0.0f) m_TimeRemaining = std::max(0.0f, m_TimeRemaining - engine::Time::deltaTime());
}

void cFreeGiftManager::OnApplicationPause(bool paused) {
  // Time went by in the background.
  if (!paused) GetTimeTillNextFreeGift(true);
}

// Everything is read into local lists and moved into place only at the end, so a refusal halfway
// through leaves the current tables whole.
bool cFreeGiftManager::ReadTables(const nlohmann::json& json, const std::string& source) {
  const auto intervals = json.find("intervals");
  const auto items = json.find("items");
  auto refuse = [&source](const char* why) {
    engine::Log::Error("[cFreeGiftManager] (ReadTables) {0}: {1}; the built-in tables stay", source, why);
    return false;
  };
  if (intervals == json.end() || !intervals->is_array() || intervals->empty()) return refuse("no intervals");
  if (items == json.end() || !items->is_array() || items->empty()) return refuse("no prizes");
  std::vector<int> readIntervals;
  for (const auto& v : *intervals) {
    // Checked as a long long first, so a number too large for an int is refused and not cut down.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 0x7fffffff)
      return refuse("an interval is not a whole number of seconds");
    readIntervals.push_back(v.get<int>());
  }
  std::vector<cFreeGiftItems> readItems;
  for (const auto& v : *items) {
    if (!v.is_object() || !v.contains("item") || !v["item"].is_string()) return refuse("a prize without its item");
    cFreeGiftItems item;
    item.m_StoreItemID = v["item"].get<std::string>();
    // Weight, min and max may each be left out; the item then keeps its default of 1.
    item.m_Weighting = v.value("weight", item.m_Weighting);
    item.m_AmountMin = v.value("min", item.m_AmountMin);
    item.m_AmountMax = v.value("max", item.m_AmountMax);
    readItems.push_back(item);
  }
  m_FreeGiftTimeIntervals = std::move(readIntervals);
  m_FreeGiftItems = std::move(readItems);
  return true;
}

float cFreeGiftManager::GetTimeTillNextFreeGift(bool getFromSaveData) {
  const auto* player = Main::SaveDataPlayer();
  if (!player) return 0.0f;
  // The running wait is cut to whole seconds, so this can answer 0 while IsFreeGiftReady is still
  // false.
  if (!getFromSaveData) return std::trunc(m_TimeRemaining);
  int last = 0, elapsed = 0, index = 0;
  player->GetLastFreeGiftData(last, elapsed, index);
  // Both values at -1 mean that no gift has been given yet, and the first one is ready at once.
  // Otherwise the elapsed time comes off the interval: with the built-in table, index 1 and 600
  // seconds gone leave 3000.
  if (last == -1 && index == -1) m_TimeRemaining = 0.0f;
  else m_TimeRemaining = static_cast<float>(std::max(0, GetNextTimeInterval(index) - elapsed));
  return m_TimeRemaining;
}

int cFreeGiftManager::GetNextTimeInterval(int lastIndexGiven) const {
  if (m_FreeGiftTimeIntervals.empty()) return 0;
  if (lastIndexGiven < 0) return m_FreeGiftTimeIntervals.front();
  // An index past the end uses the last interval, so a list that has become shorter than the
  // stored index still gives a wait.
  const size_t i = std::min(static_cast<size_t>(lastIndexGiven), m_FreeGiftTimeIntervals.size() - 1);
  return m_FreeGiftTimeIntervals[i];
}

void cFreeGiftManager::CollectedFreeGift() {
  auto* player = Main::SaveDataPlayer();
  if (!player) return;
  int last = 0, elapsed = 0, index = 0;
  player->GetLastFreeGiftData(last, elapsed, index);
  const int lastInterval = std::max(0, static_cast<int>(m_FreeGiftTimeIntervals.size()) - 1);
  // The step along the intervals stops at the last one. With three intervals -1 becomes 0, 0
  // becomes 1, and 2 stays 2.
  const int next = std::clamp(index + 1, 0, lastInterval);
  player->IncreaseFreeGiftRecieved();
  player->SetLastFreeGiftData(next);
  // Reads back the record just written, so it must follow SetLastFreeGiftData; before it, the old
  // index would set the wait.
  GetTimeTillNextFreeGift(true);
  if (cUserNotificationManager* notifications = Main::UserNotificationManager.get())
    if (auto* rules = dynamic_cast<cLocalNotificationRules*>(notifications->GetLocalNotificationRules())) rules->SetFreeGiftGiven();
}

// With weights 3 and 1, a draw of 2.9 gives index 0 and 3.0 gives index 1; 4.0 passes the loop and
// gives the last row. An empty table gives -1, so callers test for that before indexing.
int cFreeGiftManager::IndexForDraw(float r) const {
  float total = 0.0f;
  for (size_t i = 0; i < m_FreeGiftItems.size(); ++i) {
    total += m_FreeGiftItems[i].m_Weighting;
    if (r < total) return static_cast<int>(i);
  }
  return static_cast<int>(m_FreeGiftItems.size()) - 1;
}

int cFreeGiftManager::GetDefaultIndexToGive() const {
  float total = 0.0f;
  for (const cFreeGiftItems& item : m_FreeGiftItems) total += item.m_Weighting;
  return IndexForDraw(engine::Random::Range(0.0f, total));
}

// The count of gifts received picks the branch: coins first, then three keys, then the weighted
// table. That count moves only in CollectedFreeGift, so drawing without giving leaves the same
// branch for the next call.
void cFreeGiftManager::GetAndAwardFreeGift(std::string& storeItemId, int& amount, bool giveGift) {
  const auto* player = Main::SaveDataPlayer();
  const int received = player ? player->GetFreeGiftRecievedCount() : 0;
  if (received == 0) {
    storeItemId = ZelStore::COINS_CURRENCY_ITEM_ID;
    const int b = kFirstGiftTarget - Balance(ZelStore::COINS_CURRENCY_ITEM_ID);
    if (b > 0) {
      // A balance of 0 gives 100 to 105 coins; a balance of 95 lacks only 5 but still gets 15 to
      // 20.
      amount = std::max(15, b) + engine::Random::Range(0, 6);
    } else {
      amount = b;
      // The player already has the target, so up to five draws look for a coin row to take an
      // amount from. If none comes up, the amount stays at zero or below and the floor of 10
      // applies.
      for (int draw = 0; draw < 5 && !m_FreeGiftItems.empty(); ++draw) {
        const cFreeGiftItems& item = m_FreeGiftItems[static_cast<size_t>(GetDefaultIndexToGive())];
        if (item.m_StoreItemID == ZelStore::COINS_CURRENCY_ITEM_ID) {
          amount = item.GetRandomAmount();
          break;
        }
      }
      amount = std::max(10, amount) + engine::Random::Range(0, 6);
    }
  } else if (received == 1) {
    storeItemId = ZelStore::LOCKER_KEYS_CURRENCY_ITEM_ID;
    amount = 3;
  } else if (!m_FreeGiftItems.empty()) {
    const cFreeGiftItems& item = m_FreeGiftItems[static_cast<size_t>(GetDefaultIndexToGive())];
    storeItemId = item.m_StoreItemID;
    amount = item.GetRandomAmount();
  }
  if (IsLockerKeys(storeItemId)) {
    const int keys = Balance(storeItemId);
    // Cuts the amount to the free places but never below 1: with one place left three keys become
    // one, and with none left the amount is 1, which the credit then turns into nothing.
    if (keys + amount > cTapesDisplay::kMaxKeys) amount = std::max(1, cTapesDisplay::kMaxKeys - keys);
  }
  if (!giveGift) return;
  // Keys at the cap credit nothing: such a gift is not counted and the wait stays over.
  if (CreditPrize(storeItemId, amount) > 0) CollectedFreeGift();
}

int cFreeGiftManager::CreditPrize(const std::string& storeItemId, int amount) {
  cZelStoreManager* store = Main::ZelStoreManager.get();
  if (!store || amount <= 0) return 0;
  // The answer is the change in the balance and not the amount asked for, which is how callers
  // notice a prize that was cut short or did not arrive.
  const int before = store->GetItemBalance(storeItemId);
  if (IsLockerKeys(storeItemId)) cTapesDisplay::IncreaseLockerKeysCollected(kReward, amount, false);
  else store->GiveItemForFree(storeItemId, amount, kReward, false);
  return store->GetItemBalance(storeItemId) - before;
}

void cFreeGiftManager::onRemoteDataProcessed(const cRemoteData& remoteData, const std::string& crcName) {
  if (crcName != m_RemoteCRCName) return;
  const pugi::xml_node node = remoteData.GetNodeFromXML("tweakables");
  // The present value is passed as the fallback, so an interval absent from the set keeps what it
  // has.
  for (size_t i = 0; i < m_FreeGiftTimeIntervals.size() && i < m_RemoteDataEntries_Intervals.size(); ++i)
    m_FreeGiftTimeIntervals[i] = remoteData.GetIntFromXml(m_RemoteDataEntries_Intervals[i], node, m_FreeGiftTimeIntervals[i]);
  for (size_t i = 0; i < m_FreeGiftItems.size() && i < m_RemoteDataEntries_Items.size(); ++i) {
    const std::string text = remoteData.GetStringFromXml(m_RemoteDataEntries_Items[i], node, "");
    if (text.empty()) continue;
    const std::vector<std::string> parts = Split(text, '|');
    // An entry reads weight|min|max, for example "2.5|10|30". All three parts must parse before
    // any is stored, so a row is never half changed.
    if (parts.size() != 3) continue;
    const auto weight = TextNumbers::ParseDecimal(parts[0]);
    const auto low = TextNumbers::ParseWholeNumber(parts[1]);
    const auto high = TextNumbers::ParseWholeNumber(parts[2]);
    if (!weight || !low || !high) continue;
    m_FreeGiftItems[i].m_Weighting = *weight;
    m_FreeGiftItems[i].m_AmountMin = *low;
    m_FreeGiftItems[i].m_AmountMax = *high;
  }
}
