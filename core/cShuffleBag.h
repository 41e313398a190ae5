#pragma once
// Draw without repeats: each cycle of n draws returns every element once, in a
// random order. Each bag has its own generator, seeded from the current date and
// time text, so bags made in the same second draw alike.
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace shuffle_bag_detail {
unsigned SeedFromNow();
}

template <class T>
class cShuffleBag {
public:
  cShuffleBag() : m_Random(SeedNow()) {}

  // The seed a bag made now draws from.
  static unsigned SeedNow() { return shuffle_bag_detail::SeedFromNow(); }
  // From here on, draw from the generator a bag made with this seed started with.
  void Reseed(unsigned seed) { m_Random.seed(seed); }

  void Add(const T& value) {
    m_Elements.push_back(value);
    m_Cursor = static_cast<int>(m_Elements.size()) - 1;
  }
  void Add(const T& value, int count) {
    for (int i = 0; i < count; ++i) m_Elements.push_back(value);
    m_Cursor = static_cast<int>(m_Elements.size()) - 1;
  }

  T GetNext() {
    if (m_Elements.empty()) return T{};
    if (m_Cursor <= 0) {
      // The swaps have left the last element of the cycle at the front.
      m_bFinished = true;
      m_Cursor = static_cast<int>(m_Elements.size()) - 1;
      return m_Elements[0];
    }
    std::uniform_int_distribution<int> pick(0, m_Cursor);
    const int i = pick(m_Random);
    T value = m_Elements[static_cast<size_t>(i)];
    std::swap(m_Elements[static_cast<size_t>(i)], m_Elements[static_cast<size_t>(m_Cursor)]);
    --m_Cursor;
    return value;
  }

  void Clear() {
    m_Elements.clear();
    m_Cursor = 0;
    m_bFinished = false;
  }
  bool HasFinished() const { return m_bFinished; }
  int GetNumberOfElements() const { return static_cast<int>(m_Elements.size()); }

private:
  std::vector<T> m_Elements;
  int m_Cursor = 0;
  std::mt19937 m_Random;
  bool m_bFinished = false;
};
