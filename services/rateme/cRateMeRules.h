#pragma once
// When the rate prompt may be asked: first, and again after the player said "later".
// The rules count the app's starts since the first start of this build.
#include <string>

class cRateMeRules {
public:
  static constexpr const char* m_TimeFirstPlayedKey = "RateMe_FirstPlayedTime";
  static constexpr const char* m_SessionsStartedKey = "RateMe_SessionsStarted";
  // Runs started since the app started that stand for an engaged player without any
  // of the moments below.
  static constexpr int kRunsBeforeFirstRequest = 3;
  static constexpr int kMinimumBootCount = 2;
  static constexpr int kMinimumUnlockedLevelIndex = 4;

  // Counts this start of the app.
  void SetupRules();
  // A new build: the counts start again.
  void OnVersionUpgraded();

  // A player who came back, got past the first levels and either played a while this
  // launch or just had a good moment (a new level, a best score, a skill, a fame level);
  // never on the title screen.
  bool PassRulesForFirstRequest() const;
  // The first rule, and not on the day of the year the prompt was last shown.
  bool PassRulesForReRequest() const;
  bool PassRulesForNewVersionRequest() const { return PassRulesForFirstRequest(); }

  // The second rule set, which waits for a condition nothing sets.
  bool HasPassedRulesForFirstRequest() const;
  bool HasPassedRulesForReRequest() const;
  bool HasPassedRulesForNewVersionRequest() const { return HasPassedRulesForFirstRequest(); }
  void SetHasPassedAdditionalConditions(bool passed) { m_PassedAdditionalConditions = passed; }

  int m_TimeBetwenRequests = 86400;  // seconds
  int m_DontShowBeforePlaySessions = 2;
  bool m_PassedAdditionalConditions = false;
};
