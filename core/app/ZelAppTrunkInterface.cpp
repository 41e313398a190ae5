/*
 * Turns the client count into static calls on one Java class: "p" with the player class and
 * activity for the first client, "q" with a pause flag when the state changes, "r" after the last.
 */
#include "core/app/ZelAppTrunkInterface.h"

ZelApp_AndroidJava::JavaClassPtr ZelAppTrunkInterface::getTrunk() {
  return ZelApp_AndroidJava::NewJavaClass(kTrunkClassName);
}

void ZelAppTrunkInterface::clientAwake() {
  if (gNumClients++ == 0) {
    getTrunk()->CallStatic("p", {std::static_pointer_cast<platform::JavaObject>(ZelApp_AndroidJava::GetVeltoPlayerClass()),
                                 std::static_pointer_cast<platform::JavaObject>(ZelApp_AndroidJava::GetCurrentActivity())});
    gResumed = true;
  }
}

void ZelAppTrunkInterface::clientPause(bool pauseStatus) {
  // Only a call that changes the state, and only while someone uses the service.
  if (pauseStatus != gResumed || gNumClients <= 0) return;
  gResumed = !pauseStatus;
  getTrunk()->CallStatic("q", {pauseStatus});
}

void ZelAppTrunkInterface::clientDestroy() {
  // The post-decrement compares the old count, so going from 1 to 0 enters; a still resumed
  // service gets its pause before "r".
  if (gNumClients-- == 1) {
    if (gResumed) {
      gResumed = false;
      getTrunk()->CallStatic("q", {true});
    }
    getTrunk()->CallStatic("r", {});
  }
}
