#pragma once
// Counts the game's clients of the maker's shared Android service class and starts,
// pauses, resumes and stops it for them: started by the first client, paused and
// resumed with the app while it has clients, paused and stopped when the last one
// leaves. Main thread only.
#include "core/app/ZelApp_AndroidJava.h"

class ZelAppTrunkInterface {
public:
  static constexpr const char* kTrunkClassName = "com.zelmont.zelapptrunk.a";

  static ZelApp_AndroidJava::JavaClassPtr getTrunk();
  static void clientAwake();
  static void clientPause(bool pauseStatus);
  static void clientDestroy();

  static inline int gNumClients = 0;
  static inline bool gResumed = false;
};
