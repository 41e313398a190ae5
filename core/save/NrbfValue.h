#pragma once
// The neutral form of an MS-NRBF object graph: classes with named members, arrays,
// strings and primitives, references already resolved. The writer lays it out the way
// the standard .NET binary writer does; the reader builds it from any standard stream.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// Record kinds of the stream, as the format numbers them (reader and writer share them).
namespace NrbfRecord {
enum eRecord : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};
}  // namespace NrbfRecord

enum class eNrbfPrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class eNrbfBinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

struct NrbfDecimal {
  std::string text;
  bool operator==(const NrbfDecimal&) const = default;
};
struct NrbfTimeSpan {
  int64_t ticks = 0;
  bool operator==(const NrbfTimeSpan&) const = default;
};
struct NrbfDateTime {
  int64_t ticks = 0;  // 100 ns since 0001-01-01
  int kind = 0;       // 0 unspecified, 1 UTC, 2 local
  bool operator==(const NrbfDateTime&) const = default;
};
// An object id not yet resolved; only the reader sees these.
struct NrbfReference {
  int32_t id = 0;
  bool operator==(const NrbfReference&) const = default;
};

struct NrbfObject;
struct NrbfArray;

// Alternatives 1 to 15 are the primitive types in their code order (code 4 is unused).
using NrbfValue = std::variant<std::monostate, bool, uint8_t, char16_t, NrbfDecimal, double, int16_t, int32_t, int64_t,
                               int8_t, float, NrbfTimeSpan, NrbfDateTime, uint16_t, uint32_t, uint64_t, std::string,
                               std::shared_ptr<NrbfObject>, std::shared_ptr<NrbfArray>, NrbfReference>;

constexpr bool IsValidPrimitiveCode(uint8_t code) { return code >= 1 && code <= 16 && code != 4; }
constexpr size_t PrimitiveIndex(eNrbfPrimitiveType type) {
  const auto code = static_cast<size_t>(type);
  return code <= 3 ? code : code - 1;
}
// The primitive type a value holds, if it is a primitive.
std::optional<eNrbfPrimitiveType> PrimitiveTypeOf(const NrbfValue& value);

template <class T>
struct NrbfPrimitiveOf;
template <> struct NrbfPrimitiveOf<bool> { static constexpr auto type = eNrbfPrimitiveType::Boolean; };
template <> struct NrbfPrimitiveOf<uint8_t> { static constexpr auto type = eNrbfPrimitiveType::Byte; };
template <> struct NrbfPrimitiveOf<char16_t> { static constexpr auto type = eNrbfPrimitiveType::Char; };
template <> struct NrbfPrimitiveOf<double> { static constexpr auto type = eNrbfPrimitiveType::Double; };
template <> struct NrbfPrimitiveOf<int16_t> { static constexpr auto type = eNrbfPrimitiveType::Int16; };
template <> struct NrbfPrimitiveOf<int32_t> { static constexpr auto type = eNrbfPrimitiveType::Int32; };
template <> struct NrbfPrimitiveOf<int64_t> { static constexpr auto type = eNrbfPrimitiveType::Int64; };
template <> struct NrbfPrimitiveOf<int8_t> { static constexpr auto type = eNrbfPrimitiveType::SByte; };
template <> struct NrbfPrimitiveOf<float> { static constexpr auto type = eNrbfPrimitiveType::Single; };
template <> struct NrbfPrimitiveOf<uint16_t> { static constexpr auto type = eNrbfPrimitiveType::UInt16; };
template <> struct NrbfPrimitiveOf<uint32_t> { static constexpr auto type = eNrbfPrimitiveType::UInt32; };
template <> struct NrbfPrimitiveOf<uint64_t> { static constexpr auto type = eNrbfPrimitiveType::UInt64; };

struct NrbfArray {
  eNrbfBinaryType elementType = eNrbfBinaryType::Primitive;
  eNrbfPrimitiveType primitiveType = eNrbfPrimitiveType::Int32;  // for Primitive elements
  std::string elementClass;                                     // for Class and SystemClass elements
  std::string elementLibrary;                                   // for Class elements
  std::vector<NrbfValue> items;

  template <class T>
  static std::shared_ptr<NrbfArray> FromPrimitives(const std::vector<T>& values) {
    auto array = std::make_shared<NrbfArray>();
    array->primitiveType = NrbfPrimitiveOf<T>::type;
    array->items.reserve(values.size());
    for (const T v : values) array->items.emplace_back(std::in_place_type<T>, v);
    return array;
  }
};

struct NrbfMember {
  std::string name;
  NrbfValue value;
};

struct NrbfObject {
  std::string className;    // full name, nested classes joined with "+"
  std::string libraryName;  // empty for the base library's classes
  bool isValueType = false; // a struct: written inline where it is used
  std::vector<NrbfMember> members;

  const NrbfValue* Find(std::string_view name) const;
  void Add(std::string name, NrbfValue value) { members.push_back({std::move(name), std::move(value)}); }

  // Reading a record's field: a missing member gives the zero value (a file from a
  // version without that field); a member of another type is an error (false).
  template <class T>
  bool Read(std::string_view name, T& out) const {
    const NrbfValue* v = Find(name);
    if (!v) {
      out = T{};
      return true;
    }
    if (const T* p = std::get_if<T>(v)) {
      out = *p;
      return true;
    }
    return false;
  }
  // A primitive array member; missing or null gives an empty array.
  template <class T>
  bool ReadArray(std::string_view name, std::vector<T>& out) const {
    out.clear();
    const NrbfValue* v = Find(name);
    if (!v || std::holds_alternative<std::monostate>(*v)) return true;
    const auto* array = std::get_if<std::shared_ptr<NrbfArray>>(v);
    if (!array || (*array)->elementType != eNrbfBinaryType::Primitive ||
        (*array)->primitiveType != NrbfPrimitiveOf<T>::type)
      return false;
    out.reserve((*array)->items.size());
    for (const auto& item : (*array)->items) out.push_back(std::get<T>(item));
    return true;
  }
};
