#pragma once
// The timed free gift: a prize box the player may open from the title once the wait since
// the last gift is over. The waits grow along a list of intervals (the last repeats); the
// prize is drawn from a weighted table, with fixed first and second gifts. The remote
// "tweakables" set may change the intervals and the table's weights and amounts, never
// their number or the items.
#include "engine/Component.h"
#include "engine/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class cRemoteData;
class cFreeGiftScreen;

class cFreeGiftManager : public engine::Component {
public:
  class cFreeGiftItems {
  public:
    std::string m_StoreItemID = "currency_lcoker_keys";
    float m_Weighting = 1.0f;
    int m_AmountMin = 1;
    int m_AmountMax = 1;
    // A whole amount between the two bounds, both included, whichever is the larger.
    int GetRandomAmount() const;
  };

  static constexpr const char* kTablePath = "progression/free_gift.json";
  static constexpr const char* m_RemoteCRCName = "tweakables";
  static constexpr const char* kReward = "Free Gift Reward";
  static constexpr int kFirstGiftTarget = 100;  // the first gift brings a new player's coins to about this

  cFreeGiftManager();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // Reads the intervals and the prize table of a content file; a file without both
  // lists, or with an empty one, is refused and the tables stay as they are.
  bool ReadTables(const nlohmann::json& json, const std::string& source);

  // With true, the wait recomputed from the player record; with false, the running one
  // in whole seconds. 0 without a player record.
  float GetTimeTillNextFreeGift(bool getFromSaveData);
  int GetNextTimeInterval(int lastIndexGiven) const;
  bool IsFreeGiftReady() const { return m_TimeRemaining <= 0.0f; }
  void SetTimeRemainingToZero() { m_TimeRemaining = 0.0f; }

  // Draws the next prize; with giveGift it is also credited and, when anything was
  // credited, recorded as collected.
  void GetAndAwardFreeGift(std::string& storeItemId, int& amount, bool giveGift);
  void CollectedFreeGift();
  void MarkGiftAsCollected() { CollectedFreeGift(); }

  // A weighted draw of a table index.
  int GetDefaultIndexToGive() const;
  // The index a draw of `r` (0 to the total weight) picks: the first whose running total
  // is above r, the last for a draw at the total.
  int IndexForDraw(float r) const;

  void onRemoteDataProcessed(const cRemoteData& remoteData, const std::string& crcName);

  // Credits a prize the way the gift does ("Free Gift Reward"); answers how much reached
  // the balance (keys stop at the key row's cap).
  static int CreditPrize(const std::string& storeItemId, int amount);

  std::vector<int> m_FreeGiftTimeIntervals;
  std::vector<cFreeGiftItems> m_FreeGiftItems;
  float m_TimeRemaining = 0.0f;
  engine::Handle<cFreeGiftScreen> m_FreeGiftScreen;
  std::vector<std::string> m_RemoteDataEntries_Intervals;
  std::vector<std::string> m_RemoteDataEntries_Items;

private:
  int m_RemoteHandler = 0;
};
