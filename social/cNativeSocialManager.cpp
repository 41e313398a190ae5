/*
 * Registers this manager with cNativeSocial as the agent to use.
 */
#include "social/cNativeSocialManager.h"

#include "social/cNativeSocial.h"

void cNativeSocialManager::becomeAgent() { cNativeSocial::setAgent(*this); }
