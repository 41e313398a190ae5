#pragma once
// Base of every engine object (scene objects and their components). Destruction is
// deferred to the end of the frame; handles read empty from then on.
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

namespace detail {
struct LifeToken {
  bool alive = true;
};
}  // namespace detail

class Object {
public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return m_InstanceId; }
  // True from the Destroy call until the object is removed at the end of the frame.
  bool IsDestroying() const { return m_bDestroying; }
  const std::shared_ptr<detail::LifeToken>& LifeToken() const { return m_Life; }
  virtual std::string ToString() const = 0;

private:
  friend class Engine;
  friend class GameObject;
  int m_InstanceId;
  bool m_bDestroying = false;
  std::shared_ptr<detail::LifeToken> m_Life;
};

// Demangled C++ type name without namespaces, as shown in logs ("cGameManager").
std::string ShortTypeName(const std::type_info& type);

// A reference to an object that may be destroyed: reads empty once it is gone.
template <class T>
class Handle {
public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  Handle(U* object) : m_Ptr(object) {
    if (object) m_Life = static_cast<const Object*>(object)->LifeToken();
  }
  template <class U>
  Handle(const Handle<U>& other) : m_Ptr(other.m_Ptr), m_Life(other.m_Life) {}

  T* get() const { return (m_Life && m_Life->alive) ? m_Ptr : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    m_Ptr = nullptr;
    m_Life.reset();
  }
  template <class U>
  bool operator==(const Handle<U>& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

private:
  template <class U>
  friend class Handle;
  T* m_Ptr = nullptr;
  std::shared_ptr<detail::LifeToken> m_Life;
};

}  // namespace engine
