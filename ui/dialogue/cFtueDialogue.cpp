/*
 * Turns the JSON of a dialogue into a shared read-only asset and steps an index over its bubbles.
 * Load reads the speaker table first, resolves the speaker name of each bubble against it, and
 * ends with Reset so that the index and the last-bubble flag agree. That flag is cached: code that
 * moves m_nIndex or changes the bubble list has to call EvaluateIsLast afterwards.
 */
#include "ui/dialogue/cFtueDialogue.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>
#include <map>

namespace {

using Speakers = std::map<std::string, std::shared_ptr<const cFtueDialogueSpeaker>>;

// A missing or non-object speaker file gives an empty table rather than a failure, so the dialogue
// still loads and its bubbles become tips.
Speakers ReadSpeakers() {
  Speakers speakers;
  const auto json = engine::Resources::LoadJson(cFtueDialogue::kSpeakersFile);
  if (!json || !json->is_object()) {
    engine::Log::Error("[cFtueDialogue] (Load) No speakers in {0}", cFtueDialogue::kSpeakersFile);
    return speakers;
  }
  for (const auto& [name, entry] : json->items()) {
    if (!entry.is_object()) continue;
    auto speaker = std::make_shared<cFtueDialogueSpeaker>();
    // Passing the current value as the fallback keeps the "<name>" default when the key is absent.
    speaker->m_DisplayedName = entry.value("m_DisplayedName", speaker->m_DisplayedName);
    speaker->m_Sprite = entry.value("m_Sprite", "");
    speakers[name] = std::move(speaker);
  }
  return speakers;
}

}  // namespace

std::string cFtueDialogue::TypeName(eType type) {
  switch (type) {
    case eType::LevelStartFTUE: return "LevelStartFTUE";
    case eType::LevelResult: return "LevelResult";
    case eType::Welcome: return "Welcome";
    case eType::TraitUpgradeFTUE: return "TraitUpgradeFTUE";
  }
  return std::to_string(static_cast<int>(type));
}

std::shared_ptr<const cFtueDialogue> cFtueDialogue::Load(const std::string& name) {
  const auto json = name.empty() ? nullptr : engine::Resources::LoadJson(kFolder + name + ".json");
  if (!json || !json->is_object()) {
    engine::Log::Error("[cFtueDialogue] (Load) No dialogue named '{0}'", name);
    return nullptr;
  }
  const Speakers speakers = ReadSpeakers();
  auto dialogue = std::make_shared<cFtueDialogue>();
  dialogue->m_Name = name;
  // Kinds outside the four are kept: the screen reports them when the dialogue ends.
  dialogue->m_Type = static_cast<eType>(json->value("m_Type", 0));
  dialogue->m_ShowLogo = json->value("m_ShowLogo", false);
  if (const auto list = json->find("m_DialogueBubbleList"); list != json->end() && list->is_array())
    for (const auto& entry : *list) {
      // Skipped entries take no index: of three entries whose second is a number, two bubbles
      // remain, at 0 and 1.
      if (!entry.is_object()) continue;
      cDialogueBubble bubble;
      bubble.m_FTUEButton = static_cast<eFTUEButton>(entry.value("m_FTUEButton", 0));
      bubble.m_bAdvancesCamera = entry.value("m_bAdvancesCamera", false);
      bubble.m_Text = entry.value("m_Text", "");
      const std::string speaker = entry.value("m_Speaker", "");
      if (!speaker.empty()) {
        const auto it = speakers.find(speaker);
        // The bubble shares ownership of the speaker, so it stays valid after the local table is
        // gone and in copies of the dialogue.
        if (it != speakers.end()) bubble.m_Speaker = it->second;
        else engine::Log::Warning("[cFtueDialogue] (Load) {0}: no speaker '{1}', shown as a tip", name, speaker);
      }
      dialogue->m_DialogueBubbleList.push_back(std::move(bubble));
    }
  dialogue->Reset();
  return dialogue;
}

void cFtueDialogue::Reset() {
  m_nIndex = 0;
  EvaluateIsLast();
}

// With three bubbles the flag turns true at index 2. The cast to int matters for an empty list: 0
// >= -1 is true, whereas an unsigned 0 - 1 would wrap to a huge number.
void cFtueDialogue::EvaluateIsLast() { m_bIsLast = m_nIndex >= static_cast<int>(m_DialogueBubbleList.size()) - 1; }

const cFtueDialogue::cDialogueBubble* cFtueDialogue::GetNext() {
  // The upper bound is the count itself, one past the last bubble: with three bubbles, index 2
  // steps to 3, the result is null, and further calls stay at 3.
  m_nIndex = std::clamp(m_nIndex + 1, 0, static_cast<int>(m_DialogueBubbleList.size()));
  EvaluateIsLast();
  return GetCurrentDialogueBubble();
}

const cFtueDialogue::cDialogueBubble* cFtueDialogue::GetCurrentDialogueBubble() const {
  if (m_nIndex < 0 || m_nIndex >= static_cast<int>(m_DialogueBubbleList.size())) return nullptr;
  return &m_DialogueBubbleList[static_cast<size_t>(m_nIndex)];
}
