#pragma once
// A player known to the social services (the local player among them).
class cSocialPlayer {
public:
  // Forgets the player's progress: highest level and every leaderboard's score history.
  void ResetAllData();
};
