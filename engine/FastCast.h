#pragma once
// dynamic_cast<T*>(p) for the engine's lookups (components, modules), which make tens of
// thousands of casts a run, most of them misses: a dynamic_cast pays for a miss in full,
// a walk up the class tree with a string compare at each step.
//  - T final: the object is a T exactly when its class is T, which comparing type
//    identities tells. A class has one type_info object in a program linked as one
//    binary, as the game and every test are.
//  - Otherwise: an object whose class is T is found the same way; and whether a class
//    derives from T never changes, so each thread keeps, per T, the last few classes a
//    cast found not to be one, and answers those at once.
#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace engine {

template <class T, class From>
T* FastCast(From* p) {
  if constexpr (std::is_base_of_v<T, From>) {
    return p;
  } else if constexpr (std::is_final_v<T> && std::is_base_of_v<From, T>) {
    return p && &typeid(*p) == &typeid(T) ? static_cast<T*>(p) : nullptr;
  } else {
    if (!p) return nullptr;
    const std::type_info* type = &typeid(*p);
    if constexpr (std::is_base_of_v<From, T>) {
      if (type == &typeid(T)) return static_cast<T*>(p);
    }
    constexpr size_t kMisses = 8;
    thread_local const std::type_info* misses[kMisses] = {};
    thread_local size_t nextMiss = 0;
    for (const std::type_info* miss : misses)
      if (miss == type) return nullptr;
    T* t = dynamic_cast<T*>(p);
    if (!t) {
      misses[nextMiss] = type;
      nextMiss = (nextMiss + 1) % kMisses;
    }
    return t;
  }
}

}  // namespace engine
