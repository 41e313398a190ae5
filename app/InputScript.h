#pragma once
// A scripted input: JSON lines, one entry per line, each {"frame": N, "kind": K, ...}.
// Kinds: "back" (the back key), "touch" (a finger sample at a screen position),
// "button" (a press of a menu button by its id), "native_message" (a message from
// native code to a scene object by name), "deep_link" (a tapped link's tag, or the
// tag the app was launched with) and "alert" (the player's answer to the topmost
// native alert: positive, negative, neutral or cancel) and "text" (typing on the open
// touch keyboard). Blank lines and lines starting
// with '#' are skipped. New kinds are added to the kind table in InputScript.cpp.
// The format is described in docs/input-script.md.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

struct InputScriptEntry {
  int frame = 0;      // the frame (1 = the first) on which the game sees the entry
  std::string kind;
  nlohmann::json fields;  // the whole line
  int line = 0;           // line number in the script, for messages
};

class InputScript {
public:
  // Parses the text; a bad line fails the whole script with "line N: why".
  static std::optional<InputScript> Parse(const std::string& text, std::string* error);
  static std::optional<InputScript> Load(const std::string& path, std::string* error);

  // Entries ordered by frame (entries of one frame keep their script order).
  const std::vector<InputScriptEntry>& entries() const { return m_Entries; }

  // How a kind is checked and carried out.
  struct Kind {
    const char* name;
    // Device input reaches the game through the engine's input, which takes samples in
    // at the start of a frame, so such entries are handed over just before their frame.
    bool deviceInput;
    bool (*validate)(const nlohmann::json& entry, std::string* error);
    // Carries the entry out and returns what happened, for the trace.
    nlohmann::json (*perform)(const nlohmann::json& entry);
  };
  static const Kind* FindKind(const std::string& name);

private:
  std::vector<InputScriptEntry> m_Entries;
};
