/*
 * Answers for a game service that is absent: the name is "(null)", the sign-in state is false, and
 * the requests return without effect.
 */
#include "social/NoNativeSocialAgent.h"

std::string NoNativeSocialAgent::SocialName() const { return "(null)"; }
bool NoNativeSocialAgent::IsLoggedIn() const { return false; }
void NoNativeSocialAgent::DoLogInButtonAction() {}
void NoNativeSocialAgent::DoLogOutButtonAction() {}
void NoNativeSocialAgent::ShowLeaderboard(const std::string&) {}
void NoNativeSocialAgent::ShowAchievements() {}
void NoNativeSocialAgent::SubmitAchievements(const std::map<std::string, double>&, bool) {}
