#pragma once
// dynamic_cast<T*>(p), cheaper when T is a final class: the object is then a T exactly when
// its class is T, which comparing type identities tells. Component and module lookups make
// tens of thousands of casts a run, most of them misses, which a dynamic_cast pays for in
// full (a walk up the class tree with a string compare per step). A class has one type_info
// object in a program linked as one binary, as the game and every test are.
#include <type_traits>
#include <typeinfo>

namespace engine {

template <class T, class From>
T* FastCast(From* p) {
  if constexpr (std::is_final_v<T> && std::is_base_of_v<From, T>) {
    return p && &typeid(*p) == &typeid(T) ? static_cast<T*>(p) : nullptr;
  } else {
    return dynamic_cast<T*>(p);
  }
}

}  // namespace engine
