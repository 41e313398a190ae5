#pragma once
// The rate prompt: the player's answer ("RateMeStatus"), when and on which build the
// prompt was last asked, and whether it may be asked now (cRateMeRules). A new build
// of the app asks again: its first start resets the answer and the counts.
#include "engine/Component.h"
#include "services/rateme/cRateMeRules.h"

#include <memory>

class cRateMeManager : public engine::Component {
public:
  enum class eRateMeStatus { NOT_ASKED = -1, RATED = 0, DENIED = 1 };

  static constexpr const char* m_RateMeStatusKey = "RateMeStatus";
  static constexpr const char* m_RateMeLastAskedKey = "RateMeLastAsked";
  static constexpr const char* m_RateMeVersionKey = "RateMeP4Version";

  void Awake() override;
  void Start() override;

  // When the rules pass: the prompt's time and build are stored and the caller shows
  // the prompt.
  bool TryShowRateMePopupAndClearConditions();
  bool CheckRules() const;
  // The second rule set (no caller: it waits for a condition nothing sets).
  bool CanShowRateMePopup() const;

  // Rated: stored, then the app's store page opens.
  void PlayerResponse_DoRateMe();
  void PlayerResponse_DontRateMe();
  void OpenRateMeViaURL();
  // Game Center only: nothing on this platform.
  void OpenRateMeViaGameCenter() {}

  void UpdateStatus(eRateMeStatus status);
  void UpdateTimeAsked();
  void UpdateVersionAsked();

  bool IsWaitingToBeAsked() const { return m_Status == eRateMeStatus::NOT_ASKED; }
  bool HasRatingBeenGiven() const { return m_Status == eRateMeStatus::RATED; }
  bool HasRatingBeenDenied() const { return m_Status == eRateMeStatus::DENIED; }
  int GetTimeLastAsked() const { return m_RateMeLastAsked; }
  int GetTimeSinceLastAsked() const;
  bool IsAppUpdate() const { return m_IsAppUpdate; }
  cRateMeRules* GetRateMeRules() const { return m_RateMeRules.get(); }

  // Reads (or creates) the stored values for this build; a new build resets them.
  void SetupRateMeManager(int build);

  std::unique_ptr<cRateMeRules> m_RateMeRules;
  int m_RateMeVersion = 0;
  eRateMeStatus m_Status = eRateMeStatus::NOT_ASKED;
  int m_RateMeLastAsked = 0;
  bool m_IsAppUpdate = false;

private:
  using Rule = bool (cRateMeRules::*)() const;
  bool AskRules(Rule first, Rule again) const;

  int m_Build = 0;  // this start's build number
};
