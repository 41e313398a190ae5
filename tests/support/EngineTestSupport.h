#pragma once
// Shared by the engine tests: a component that records its hooks into a shared log.
#include "engine/Component.h"

#include <string>
#include <vector>

namespace engine_test {

struct HookLog {
  std::vector<std::string> lines;
  void Add(const std::string& line) { lines.push_back(line); }
  // Index of the first line equal to `line`, or -1.
  int IndexOf(const std::string& line) const {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == line) return static_cast<int>(i);
    return -1;
  }
};

class Recorder : public engine::Component {
public:
  Recorder(HookLog& log, std::string tag) : m_Log(log), m_Tag(std::move(tag)) {}
  void Awake() override { m_Log.Add(m_Tag + ".Awake"); }
  void OnEnable() override { m_Log.Add(m_Tag + ".OnEnable"); }
  void Start() override { m_Log.Add(m_Tag + ".Start"); }
  void FixedUpdate() override { m_Log.Add(m_Tag + ".FixedUpdate"); }
  void Update() override { m_Log.Add(m_Tag + ".Update"); }
  void LateUpdate() override { m_Log.Add(m_Tag + ".LateUpdate"); }
  void OnDisable() override { m_Log.Add(m_Tag + ".OnDisable"); }
  void OnDestroy() override { m_Log.Add(m_Tag + ".OnDestroy"); }

private:
  HookLog& m_Log;
  std::string m_Tag;
};

}  // namespace engine_test
