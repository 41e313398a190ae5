#pragma once
// A dialogue: the bubbles shown one after the other by the dialogue screen, each
// spoken by a speaker (full panel with name and portrait) or a plain tip (small
// panel), and which HUD control a bubble points at. Authored in content/dialogue/
// (one file per dialogue, the speakers in "speakers.json"); the screen advances a
// copy, never the loaded asset.
#include <memory>
#include <string>
#include <vector>

// The HUD control a bubble points at.
enum class eFTUEButton : unsigned char { NONE = 0, SPRINT = 1, JUKE = 2, JUMP = 3, SPIN = 4, TILT = 5, TRUCK = 6, TIMER = 7 };

class cFtueDialogueSpeaker {
public:
  std::string m_DisplayedName = "<name>";
  // The portrait: a "#RRGGBB" placeholder colour; empty shows no portrait.
  std::string m_Sprite;
};

class cFtueDialogue {
public:
  enum class eType : int { LevelStartFTUE = 0, LevelResult = 1, Welcome = 2, TraitUpgradeFTUE = 3 };
  enum class eSpeaker : int { None = 0, Kelvar = 1, Nessa = 2 };

  struct cDialogueBubble {
    eFTUEButton m_FTUEButton = eFTUEButton::NONE;
    bool m_bAdvancesCamera = false;
    std::shared_ptr<const cFtueDialogueSpeaker> m_Speaker;  // none: a tip
    std::string m_Text;

    std::string GetSpeakerName() const { return m_Speaker ? m_Speaker->m_DisplayedName : std::string(); }
    const std::string& GetSpeech() const { return m_Text; }
  };

  static constexpr const char* kFolder = "dialogue/";
  static constexpr const char* kSpeakersFile = "dialogue/speakers.json";

  // The dialogue authored as "dialogue/<name>.json"; none (logged) when there is no
  // such file or it does not read as a dialogue.
  static std::shared_ptr<const cFtueDialogue> Load(const std::string& name);
  static std::string TypeName(eType type);

  void Reset();
  void EvaluateIsLast();
  // Steps to the next bubble (the index stops at the bubble count) and returns it;
  // null past the end.
  const cDialogueBubble* GetNext();
  // Null when the dialogue has no bubble at the index (an empty dialogue).
  const cDialogueBubble* GetCurrentDialogueBubble() const;
  bool IsOnLastIndex() const { return m_bIsLast; }
  bool IsEmpty() const { return m_DialogueBubbleList.empty(); }

  std::string m_Name;
  eType m_Type = eType::LevelStartFTUE;
  std::vector<cDialogueBubble> m_DialogueBubbleList;
  bool m_ShowLogo = false;
  int m_nIndex = 0;
  bool m_bIsLast = false;
};
