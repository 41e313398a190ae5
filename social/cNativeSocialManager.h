#pragma once
// Base of the real game-service agents (each also a NativeSocialAgent), with the events
// they raise. The events live for the process; listeners remove themselves.
#include "engine/Component.h"
#include "engine/Event.h"
#include "social/cNativeSocialLeaderboard.h"

class cNativeSocialManager : public engine::Component, public cNativeSocialManagerTypes {
public:
  // Registers this manager as the process's agent; it must be a NativeSocialAgent.
  void becomeAgent();

  static inline engine::Event<> OnAuthenticatedSuccess;
  static inline engine::Event<> OnAuthenticatedFailed;
  // The first successful sign-in on this device (each agent keeps its own stored flag).
  static inline engine::Event<> OnFirstEverAuthenticatedSuccess;
  static inline engine::Event<> OnSubmitScoreSuccess;
  static inline engine::Event<> OnSubmitScoreFailed;
  static inline engine::Event<> OnAchievementProgressChanged;
  static inline engine::Event<> OnAchievementsResetSuccess;
  static inline engine::Event<> OnAchievementsResetFailed;

  bool m_AutoGetFriends = true;
  bool m_AutoGetScores = true;
  bool m_ShowDefaultAchievementBanners = true;
  float m_TimeOutPeriod = 30.0f;
  float m_TimeOutTimer = 0.0f;  // back to 0 whenever the leaderboard status changes
};
