#pragma once
// What the game executable exports to the maker's native libraries (they find these
// with dlsym, as on the phone they find the engine's player): a message to a named
// scene object, delivered on the main thread on the next frame (any thread may send),
// and the player's settings for native code. Both tolerate null texts.
extern "C" {
void VeltoSendMessage(const char* objectName, const char* methodName, const char* message);
// "persistentDataPath": the app's data folder; "analyticsRecord": the file name, in that
// folder, of the analytics library's record (empty: no record). Unknown keys give null.
// The text stays the player's until the setting changes.
const char* VeltoPluginSetting(const char* key);
}
