/*
 * Two cursors walk the same frame-ordered list, one for device entries and one for the rest. Each
 * steps over the other's entries, so an entry is performed at most once.
 */
#include "app/InputScriptPlayer.h"

#include "engine/Time.h"
#include "engine/Trace.h"

void InputScriptPlayer::Play(int frame, bool deviceInput, size_t& next) {
  const auto& entries = m_Script.entries();
  // The <= means an entry whose frame has already passed is still carried out, late.
  while (next < entries.size() && entries[next].frame <= frame) {
    const InputScriptEntry& e = entries[next++];
    const InputScript::Kind* kind = InputScript::FindKind(e.kind);
    if (!kind || kind->deviceInput != deviceInput) continue;
    nlohmann::json result = kind->perform(e.fields);
    result["entry"] = e.kind;
    result["script_frame"] = e.frame;
    engine::Trace::Write("input", std::move(result));
  }
}

void InputScriptPlayer::Prime() { Play(engine::Time::frameCount() + 1, true, m_nNextDevice); }

void InputScriptPlayer::OnInput() { Play(engine::Time::frameCount(), false, m_nNextDispatch); }

void InputScriptPlayer::OnFrameEnd() { Play(engine::Time::frameCount() + 1, true, m_nNextDevice); }
