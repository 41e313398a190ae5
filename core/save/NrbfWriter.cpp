/*
 * Turns an object graph into bytes in one pass, breadth first. The root is written at once; an
 * object or array met in a slot gets an id and a reference there, and its own record follows later
 * from a queue, while strings and structs go inline. Ids for objects, strings, arrays and
 * libraries come from one counter, so the order of calls decides the numbering. Library and class
 * tables remember what the stream has already described, so later records can refer back by id.
 */
#include "core/save/NrbfWriter.h"

#include "core/save/Utf16Text.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace {
using namespace NrbfRecord;

using ObjectPtr = std::shared_ptr<NrbfObject>;
using ArrayPtr = std::shared_ptr<NrbfArray>;

// Type code a member gets in its class's description. Object and array pointers must not be null,
// as they are dereferenced here; a null member is the empty alternative.
eNrbfBinaryType BinaryTypeOf(const NrbfValue& value) {
  if (PrimitiveTypeOf(value)) return eNrbfBinaryType::Primitive;
  if (std::holds_alternative<std::string>(value)) return eNrbfBinaryType::String;
  if (const auto* o = std::get_if<ObjectPtr>(&value))
    return (*o)->libraryName.empty() ? eNrbfBinaryType::SystemClass : eNrbfBinaryType::Class;
  if (const auto* a = std::get_if<ArrayPtr>(&value)) {
    switch ((*a)->elementType) {
      case eNrbfBinaryType::Primitive: return eNrbfBinaryType::PrimitiveArray;
      case eNrbfBinaryType::String: return eNrbfBinaryType::StringArray;
      case eNrbfBinaryType::Object: return eNrbfBinaryType::ObjectArray;
      default: return (*a)->elementLibrary.empty() ? eNrbfBinaryType::SystemClass : eNrbfBinaryType::Class;
    }
  }
  return eNrbfBinaryType::Object;  // null
}
}  // namespace

// The queue holds pointers into the caller's graph, so the graph must stay unchanged until this
// returns.
std::vector<uint8_t> NrbfWriter::Write(const NrbfObject& root) {
  NrbfWriter w;
  const int32_t rootId = w.NextId();
  w.WriteHeader(rootId);
  w.WriteClass(root, rootId);
  while (!w.m_Queue.empty()) {
    // Copied before the pop, which destroys the front entry; writing it may also append to the
    // queue.
    const Pending next = w.m_Queue.front();
    w.m_Queue.pop_front();
    if (const auto* o = std::get_if<ObjectPtr>(next.value)) w.WriteClass(**o, next.id);
    else w.WriteArray(*std::get<ArrayPtr>(*next.value), next.id);
  }
  w.Byte(MessageEnd);
  return std::move(w.m_Out);
}

void NrbfWriter::Int32(int32_t v) { Raw(v); }

template <class T>
void NrbfWriter::Raw(T v) {
  uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &v, sizeof(T));
  // The stream is little-endian, so a big-endian host reverses the bytes.
  if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof(T));
  m_Out.insert(m_Out.end(), bytes, bytes + sizeof(T));
}

void NrbfWriter::WriteHeader(int32_t rootId) {
  Byte(SerializedStreamHeader);
  Int32(rootId);
  Int32(-1);  // header id
  Int32(1);   // major version
  Int32(0);   // minor version
}

// The prefix counts bytes, not characters. A length of 300 leaves 0x2C in the low seven bits and 2
// above, giving AC 02; an empty string still writes one zero byte.
void NrbfWriter::WriteString(const std::string& text) {
  // 7 bits at a time, low first, high bit set while more follow.
  auto n = static_cast<uint32_t>(text.size());
  do {
    uint8_t b = n & 0x7F;
    n >>= 7;
    if (n) b |= 0x80;
    Byte(b);
  } while (n);
  m_Out.insert(m_Out.end(), text.begin(), text.end());
}

// The first call for a library also emits its record, so call this only between records, never
// once a record's bytes have begun.
int32_t NrbfWriter::LibraryId(const std::string& library) {
  if (auto it = m_Libraries.find(library); it != m_Libraries.end()) return it->second;
  const int32_t id = NextId();
  m_Libraries.emplace(library, id);
  Byte(BinaryLibrary);
  Int32(id);
  WriteString(library);
  return id;
}

void NrbfWriter::WriteClass(const NrbfObject& object, int32_t id) {
  // Libraries of the class and of its member types come first.
  const int32_t libraryId = object.libraryName.empty() ? 0 : LibraryId(object.libraryName);
  for (const auto& m : object.members) {
    if (const auto* o = std::get_if<ObjectPtr>(&m.value); o && !(*o)->libraryName.empty()) LibraryId((*o)->libraryName);
    if (const auto* a = std::get_if<ArrayPtr>(&m.value); a && !(*a)->elementLibrary.empty())
      LibraryId((*a)->elementLibrary);
  }
  // A repeated class writes only its new id and the id of the first record. Its members must
  // therefore match that first object's in number, order and type, because nothing describes them
  // again.
  if (auto it = m_ClassMetadata.find(object.className); it != m_ClassMetadata.end()) {
    Byte(ClassWithId);
    Int32(id);
    Int32(it->second);
  } else {
    m_ClassMetadata.emplace(object.className, id);
    Byte(object.libraryName.empty() ? SystemClassWithMembersAndTypes : ClassWithMembersAndTypes);
    Int32(id);
    WriteString(object.className);
    Int32(static_cast<int32_t>(object.members.size()));
    // Names, type codes and extra type details are three separate runs, each in member order,
    // hence three loops.
    for (const auto& m : object.members) WriteString(m.name);
    for (const auto& m : object.members) Byte(static_cast<uint8_t>(BinaryTypeOf(m.value)));
    for (const auto& m : object.members) WriteMemberTypeInfo(m.value);
    if (!object.libraryName.empty()) Int32(libraryId);
  }
  // A primitive member goes out raw, since its type already stands in the class description;
  // others need a record of their own.
  for (const auto& m : object.members) WriteMemberValue(m.value, PrimitiveTypeOf(m.value).has_value());
}

// Details that follow the type codes; strings, nulls and string or object arrays have none.
void NrbfWriter::WriteMemberTypeInfo(const NrbfValue& value) {
  switch (BinaryTypeOf(value)) {
    case eNrbfBinaryType::Primitive:
      Byte(static_cast<uint8_t>(*PrimitiveTypeOf(value)));
      break;
    case eNrbfBinaryType::PrimitiveArray:
      Byte(static_cast<uint8_t>(std::get<ArrayPtr>(value)->primitiveType));
      break;
    case eNrbfBinaryType::SystemClass:
    case eNrbfBinaryType::Class: {
      std::string name;
      std::string library;
      if (const auto* o = std::get_if<ObjectPtr>(&value)) {
        name = (*o)->className;
        library = (*o)->libraryName;
      } else {
        const auto& a = *std::get<ArrayPtr>(value);
        // An array of classes is described as a class whose name ends in brackets: elements of
        // Item give Item[].
        name = a.elementClass + "[]";
        library = a.elementLibrary;
      }
      WriteString(name);
      // Looked up rather than registered, because a library record here would split the class
      // record. WriteClass has registered the member libraries beforehand.
      if (!library.empty()) Int32(m_Libraries.at(library));
      break;
    }
    default:
      break;
  }
}

void NrbfWriter::WriteMemberValue(const NrbfValue& value, bool primitiveSlot) {
  if (primitiveSlot) WritePrimitive(value);
  else WriteObjectValue(value);
}

void NrbfWriter::WriteObjectValue(const NrbfValue& value) {
  if (std::holds_alternative<std::monostate>(value)) {
    Byte(ObjectNull);
  } else if (const auto* s = std::get_if<std::string>(&value)) {
    Byte(BinaryObjectString);
    Int32(NextId());
    WriteString(*s);
  } else if (const auto* o = std::get_if<ObjectPtr>(&value); o && (*o)->isValueType) {
    // A struct still uses up a number from the shared counter, only negated, so it cannot collide
    // with another id.
    WriteClass(**o, -NextId());
  } else if (std::holds_alternative<ObjectPtr>(value) || std::holds_alternative<ArrayPtr>(value)) {
    // The id is reserved now and the record written later under the same id, which is what makes
    // the reference resolve.
    const int32_t id = NextId();
    Byte(MemberReference);
    Int32(id);
    m_Queue.push_back({id, &value});
  } else if (const auto type = PrimitiveTypeOf(value)) {
    // A primitive where an object is expected travels with its type.
    Byte(8);
    Byte(static_cast<uint8_t>(*type));
    WritePrimitive(value);
  } else {
    throw std::logic_error("Unresolved reference in an object graph to write");
  }
}

void NrbfWriter::WritePrimitive(const NrbfValue& value) {
  std::visit(
      [this](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          Byte(v ? 1 : 0);
        } else if constexpr (std::is_same_v<T, char16_t>) {
          std::string utf8;
          // Half of a surrogate pair has no UTF-8 form alone, so it becomes the replacement
          // character U+FFFD.
          Utf16Text::AppendUtf8(utf8, (v >= 0xD800 && v <= 0xDFFF) ? char32_t{0xFFFD} : char32_t{v});
          m_Out.insert(m_Out.end(), utf8.begin(), utf8.end());
        } else if constexpr (std::is_same_v<T, NrbfDecimal>) {
          WriteString(v.text);
        } else if constexpr (std::is_same_v<T, NrbfTimeSpan>) {
          Raw<int64_t>(v.ticks);
        } else if constexpr (std::is_same_v<T, NrbfDateTime>) {
          // Ticks fill the low 62 bits and the kind the top two: ticks 5 with kind 1 gives
          // 0x4000000000000005. The mask keeps ticks out of the kind bits.
          Raw<uint64_t>((static_cast<uint64_t>(v.ticks) & 0x3FFFFFFFFFFFFFFFull) | (static_cast<uint64_t>(v.kind & 3) << 62));
        } else if constexpr (std::is_arithmetic_v<T>) {
          // bool and char16_t also count as arithmetic, so their branches must stay ahead of this
          // one.
          Raw<T>(v);
        } else {
          throw std::logic_error("Not a primitive value");
        }
      },
      value);
}

// Picks the shortest record: one byte for a single null, two for 2 to 255, five from 256 up. The
// count must be at least 1.
void NrbfWriter::WriteNulls(int32_t count) {
  if (count == 1) {
    Byte(ObjectNull);
  } else if (count < 256) {
    Byte(ObjectNullMultiple256);
    Byte(static_cast<uint8_t>(count));
  } else {
    Byte(ObjectNullMultiple);
    Int32(count);
  }
}

void NrbfWriter::WriteArray(const NrbfArray& array, int32_t id) {
  const auto length = static_cast<int32_t>(array.items.size());
  switch (array.elementType) {
    case eNrbfBinaryType::Primitive:
      Byte(ArraySinglePrimitive);
      Int32(id);
      Int32(length);
      Byte(static_cast<uint8_t>(array.primitiveType));
      if (array.primitiveType == eNrbfPrimitiveType::Char) {
        // One UTF-8 run for the whole array, as the reader decodes it: a surrogate pair
        // (an emoji) is one four-byte character, not two replacement characters.
        std::u16string units;
        for (const auto& item : array.items)
          if (const auto* c = std::get_if<char16_t>(&item)) units.push_back(*c);
        // Items of another type were skipped above, so a size difference reveals them. The length
        // already written counts UTF-16 units: one emoji is length 2 but four bytes.
        if (units.size() != array.items.size()) throw std::logic_error("A char array holds a value that is not a char");
        const std::string utf8 = Utf16Text::ToUtf8(units);
        m_Out.insert(m_Out.end(), utf8.begin(), utf8.end());
        return;
      }
      // Each item is written by the type it holds, so it must agree with the primitiveType
      // announced above.
      for (const auto& item : array.items) WritePrimitive(item);
      return;
    case eNrbfBinaryType::String:
    case eNrbfBinaryType::Object:
      Byte(array.elementType == eNrbfBinaryType::String ? ArraySingleString : ArraySingleObject);
      Int32(id);
      Int32(length);
      break;
    default: {
      // Has to come before the array's first byte, as it may emit a library record.
      const int32_t libraryId = array.elementLibrary.empty() ? 0 : LibraryId(array.elementLibrary);
      Byte(BinaryArray);
      Int32(id);
      Byte(0);  // single-dimension
      Int32(1);
      Int32(length);
      Byte(static_cast<uint8_t>(array.elementLibrary.empty() ? eNrbfBinaryType::SystemClass : eNrbfBinaryType::Class));
      WriteString(array.elementClass);
      if (!array.elementLibrary.empty()) Int32(libraryId);
      break;
    }
  }
  // Element records; runs of nulls are written as one record, as .NET does.
  int32_t nulls = 0;
  // Nulls are only counted until a real item or the end arrives. For null, null, "a", null this
  // writes a run of 2, the string, then a single null.
  for (const auto& item : array.items) {
    if (std::holds_alternative<std::monostate>(item)) {
      ++nulls;
      continue;
    }
    if (nulls) WriteNulls(nulls);
    nulls = 0;
    WriteObjectValue(item);
  }
  // A trailing run has no item after it to flush it; without this the elements would fall short of
  // the length.
  if (nulls) WriteNulls(nulls);
}
