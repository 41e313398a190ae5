/*
 * Loads a JSON array of texts by name and hands them out in two ways: an independent random pick,
 * or a shuffle bag that keeps its state between calls.
 */
#include "ui/widgets/cStringCollection.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

cStringCollection cStringCollection::Load(const std::string& name) {
  cStringCollection collection;
  const auto json = engine::Resources::LoadJson(kFolder + name + ".json");
  if (!json || !json->is_array()) {
    engine::Log::Error("String collection {0} not found", name);
    return collection;
  }
  // Entries that are not strings are skipped, so the list can be shorter than the array.
  for (const auto& entry : *json)
    if (entry.is_string()) collection.m_Collection.push_back(entry.get<std::string>());
  return collection;
}

std::string cStringCollection::GetRandomEntry() const {
  if (m_Collection.empty()) return {};
  return m_Collection[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m_Collection.size())))];
}

std::string cStringCollection::GetShuffledRandomEntry() {
  // Filled once; later changes to m_Collection do not reach the bag.
  if (!m_ShuffleBag) {
    m_ShuffleBag.emplace();
    for (const auto& entry : m_Collection) m_ShuffleBag->Add(entry);
  }
  return m_ShuffleBag->GetNext();
}
