/*
 * Maps a value's variant index to its primitive code and finds an object's members by name.
 */
#include "core/save/NrbfValue.h"

std::optional<eNrbfPrimitiveType> PrimitiveTypeOf(const NrbfValue& value) {
  const size_t index = value.index();
  if (index < 1 || index > 15) return std::nullopt;
  // Code 4 is skipped: index 3 stays 3, index 4 becomes 5.
  return static_cast<eNrbfPrimitiveType>(index <= 3 ? index : index + 1);
}

const NrbfValue* NrbfObject::Find(std::string_view name) const {
  for (const auto& m : members)
    if (m.name == name) return &m.value;
  return nullptr;
}
