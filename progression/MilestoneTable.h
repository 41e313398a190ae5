#pragma once
// Values authored at a few milestone levels and blended between them by each
// milestone's 0..1 curve. Shared by the experience requirements and the star rewards.
#include "core/cJsonIO.h"
#include "engine/AnimationCurve.h"

#include <algorithm>
#include <string>
#include <vector>

namespace MilestoneTable {

// The value at `level`: from the last milestone on, the last value; below the first,
// the first; between two, prev + (next - prev) x clamp(curve((L - prev) / (next - prev)), 0, 1)
// in single precision, truncated toward zero. An empty table gives 0.
template <class Milestone>
int ValueAt(const std::vector<Milestone>& table, int level, int Milestone::*value) {
  if (table.empty()) return 0;
  const Milestone& last = table.back();
  if (level >= last.m_nLevel) return last.*value;
  const Milestone* prev = &table.front();
  for (const Milestone& next : table) {
    if (next.m_nLevel == level) return next.*value;
    if (next.m_nLevel > level) {
      if (&next == &table.front()) return next.*value;
      const float t = next.m_BlendToCurve.Evaluate(static_cast<float>(level - prev->m_nLevel) /
                                                  static_cast<float>(next.m_nLevel - prev->m_nLevel));
      const float blended = static_cast<float>(prev->*value) +
                            static_cast<float>(next.*value - prev->*value) * std::clamp(t, 0.0f, 1.0f);
      return static_cast<int>(blended);
    }
    prev = &next;
  }
  return last.*value;
}

// Why the table cannot be used (empty, levels not strictly ascending, a value below
// 1), or empty text when it can.
template <class Milestone>
std::string Problem(const std::vector<Milestone>& table, int Milestone::*value) {
  if (table.empty()) return "it holds no milestone";
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].*value < 1) return "milestone " + std::to_string(i) + " needs less than 1";
    if (i > 0 && table[i].m_nLevel <= table[i - 1].m_nLevel)
      return "milestone " + std::to_string(i) + " is not above the one before it";
  }
  return {};
}

// Reads [{ "m_nLevel", <valueKey>, "m_BlendToCurve": [[t, v], ...] }, ...]; a milestone
// without a curve blends in a straight line.
template <class Milestone>
std::vector<Milestone> Read(const cJsonIO::Json& json, const char* key, const char* valueKey, int Milestone::*value) {
  std::vector<Milestone> table;
  const auto it = json.find(key);
  if (it == json.end() || !it->is_array()) return table;
  for (const auto& entry : *it) {
    if (!entry.is_object()) continue;
    Milestone milestone;
    milestone.m_BlendToCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    cJsonIO::Read(entry, "m_nLevel", milestone.m_nLevel);
    cJsonIO::Read(entry, valueKey, milestone.*value);
    cJsonIO::Read(entry, "m_BlendToCurve", milestone.m_BlendToCurve);
    table.push_back(std::move(milestone));
  }
  return table;
}

}  // namespace MilestoneTable
