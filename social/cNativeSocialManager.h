#pragma once
// The native game-service registry. Only its static event stands here so far: raised
// on the first native sign-in ever made on the device (analytics reports it).
#include "engine/Event.h"

class cNativeSocialManager {
public:
  static inline engine::Event<> OnFirstEverAuthenticatedSuccess;
};
