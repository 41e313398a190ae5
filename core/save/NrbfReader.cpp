/*
 * Parses a binary object stream into NrbfObject and NrbfArray graphs, refusing classes outside the
 * caller's list and input beyond the given limits. The first pass reads records in stream order,
 * registers each string, object and array by id, and leaves references as plain ids, since a
 * target may come later. The second pass starts at the root and swaps those ids for the registered
 * values. Class descriptions are kept by object id, so later records can reuse them. Every failure
 * goes through Fail as an exception, so the caller gets a whole graph or none.
 */
#include "core/save/NrbfReader.h"

#include "core/save/Utf16Text.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace {
using ObjectPtr = std::shared_ptr<NrbfObject>;
using ArrayPtr = std::shared_ptr<NrbfArray>;

using namespace NrbfRecord;

// The primitive field has meaning for Primitive and PrimitiveArray; for other kinds it just keeps
// its default.
struct MemberType {
  eNrbfBinaryType binaryType = eNrbfBinaryType::Object;
  eNrbfPrimitiveType primitive = eNrbfPrimitiveType::Int32;
};

// A class description shared by the objects that use it: the first record of a class carries it,
// and ClassWithId records point back to it. When types is filled, it runs parallel to memberNames.
struct ClassMeta {
  std::string name;
  std::string library;
  std::vector<std::string> memberNames;
  std::vector<MemberType> types;  // empty: the values carry their own records
};

// Being noreturn, it lets value-returning functions end in Fail without a return after it.
[[noreturn]] void Fail(const char* what) { throw NrbfFormatError(what); }

// The fewest stream bytes one element can take, used to test an array length before memory is
// reserved. Char may be a single UTF-8 byte and Decimal a bare length byte, so both count as 1.
size_t MinimumSize(eNrbfPrimitiveType type) {
  switch (type) {
    case eNrbfPrimitiveType::Boolean:
    case eNrbfPrimitiveType::Byte:
    case eNrbfPrimitiveType::SByte:
    case eNrbfPrimitiveType::Char:
    case eNrbfPrimitiveType::Decimal: return 1;
    case eNrbfPrimitiveType::Int16:
    case eNrbfPrimitiveType::UInt16: return 2;
    case eNrbfPrimitiveType::Int32:
    case eNrbfPrimitiveType::UInt32:
    case eNrbfPrimitiveType::Single: return 4;
    default: return 8;
  }
}

// Holds the state of one parse: a position that moves forward through the bytes, running totals
// for the limits, and the tables by id. One instance serves one call to Parse.
class Parser {
public:
  Parser(std::span<const uint8_t> bytes, std::span<const std::string_view> allowed, const NrbfReader::Limits& limits)
      : m_Bytes(bytes), m_Allowed(allowed), m_Limits(limits) {}

  ObjectPtr Parse() {
    // Read directly and not through NextRecord, so the header does not count towards the record
    // limit.
    if (U8() != SerializedStreamHeader) Fail("missing stream header");
    const int32_t rootId = I32();
    I32();  // header id
    const int32_t major = I32();
    const int32_t minor = I32();
    if (major != 1 || minor != 0) Fail("unsupported stream version");
    for (;;) {
      const uint8_t type = NextRecord();
      if (type == MessageEnd) break;
      switch (type) {
        case BinaryLibrary: ReadLibrary(); break;
        case ClassWithId:
        case SystemClassWithMembers:
        case ClassWithMembers:
        case SystemClassWithMembersAndTypes:
        // Top-level records start at depth 1, and each nested class or array adds one, which
        // bounds the recursion.
        case ClassWithMembersAndTypes: ReadClass(type, 1); break;
        case BinaryObjectString: ReadStringRecord(); break;
        case BinaryArray:
        case ArraySinglePrimitive:
        case ArraySingleObject:
        case ArraySingleString: ReadArray(type, 1); break;
        default: Fail("unexpected record at top level");
      }
    }
    // Looked up only after the message end, because the header names the root before any object
    // has been read.
    auto it = m_Objects.find(rootId);
    if (it == m_Objects.end()) Fail("root object missing");
    auto* root = std::get_if<ObjectPtr>(&it->second);
    if (!root) Fail("root is not an object");
    // The copy shares the object through its pointer, so resolving it links the members of the
    // registered object itself.
    NrbfValue value = *root;
    Resolve(value, 0);
    return std::get<ObjectPtr>(value);
  }

private:
  // --- bytes
  void Need(size_t n) const {
    // Compares by subtraction, since m_Pos + n could wrap for a huge n. The position does not pass
    // the end, so the difference cannot go below zero.
    if (m_Bytes.size() - m_Pos < n) Fail("stream truncated");
  }
  size_t Remaining() const { return m_Bytes.size() - m_Pos; }
  template <class T>
  T Raw() {
    Need(sizeof(T));
    uint8_t bytes[sizeof(T)];
    // Copied out because the value may sit at an unaligned address. The stream is little-endian,
    // hence the reversal on big-endian machines.
    std::memcpy(bytes, m_Bytes.data() + m_Pos, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof(T));
    m_Pos += sizeof(T);
    T v;
    std::memcpy(&v, bytes, sizeof(T));
    return v;
  }
  uint8_t U8() { return Raw<uint8_t>(); }
  int32_t I32() { return Raw<int32_t>(); }
  int32_t Count(size_t limit) {
    const int32_t n = I32();
    // The sign is tested first; cast to size_t, a negative count would become a huge number.
    if (n < 0 || static_cast<size_t>(n) > limit) Fail("count out of range");
    return n;
  }
  std::string LengthPrefixedString() {
    uint32_t length = 0;
    // The length comes in groups of seven bits, lowest first, with the high bit marking that
    // another byte follows. The bytes AC 02 give 44 + 2 * 128 = 300.
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail("string length too long");
      const uint8_t b = U8();
      // The fifth byte may add only bits 28 to 30, which keeps the length within a positive 32-bit
      // int.
      if (shift == 28 && (b & 0x78)) Fail("string length out of range");
      length |= static_cast<uint32_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    if (length > m_Limits.maxStringBytes) Fail("string too long");
    // Checked before the string is built, so a false length cannot cause an allocation larger than
    // the bytes left.
    Need(length);
    std::string s(reinterpret_cast<const char*>(m_Bytes.data() + m_Pos), length);
    m_Pos += length;
    return s;
  }
  uint8_t NextRecord() {
    // Counts every record after the header, nested ones too, so the limit covers the whole stream.
    if (++m_Records > m_Limits.maxRecords) Fail("too many records");
    return U8();
  }

  // --- ids
  void Register(int32_t id, NrbfValue value) {
    // emplace leaves an existing entry alone and reports it, so an id cannot be rebound to another
    // value. Negative ids pass; ReadClass uses the sign.
    if (id == 0 || !m_Objects.emplace(id, std::move(value)).second) Fail("bad or repeated object id");
  }
  void CheckAllowed(const std::string& name) const {
    // An exact, case-sensitive match on the full class name as it stands in the stream.
    if (std::find(m_Allowed.begin(), m_Allowed.end(), name) == m_Allowed.end()) Fail("class not allowed");
  }
  void CountElements(size_t n) {
    // The total runs across arrays, so many arrays that each keep within their own limit still
    // reach a common one.
    m_Elements += n;
    if (n > m_Limits.maxArrayLength || m_Elements > m_Limits.maxTotalElements) Fail("array too long");
  }

  // --- records
  void ReadLibrary() {
    const int32_t id = I32();
    std::string name = LengthPrefixedString();
    // Libraries have a table of their own, so a library and an object may carry the same number.
    if (id == 0 || !m_Libraries.emplace(id, std::move(name)).second) Fail("bad or repeated library id");
  }
  const std::string& Library(int32_t id) const {
    auto it = m_Libraries.find(id);
    if (it == m_Libraries.end()) Fail("unknown library");
    return it->second;
  }

  NrbfValue ReadPrimitive(eNrbfPrimitiveType type) {
    switch (type) {
      case eNrbfPrimitiveType::Boolean: return U8() != 0;
      case eNrbfPrimitiveType::Byte: return Raw<uint8_t>();
      case eNrbfPrimitiveType::Char: {
        std::u16string units;
        // Asks for a single UTF-16 unit, so a character that needs a surrogate pair fails here.
        ReadChars(1, units);
        return units[0];
      }
      case eNrbfPrimitiveType::Decimal: return NrbfDecimal{LengthPrefixedString()};
      case eNrbfPrimitiveType::Double: return Raw<double>();
      case eNrbfPrimitiveType::Int16: return Raw<int16_t>();
      case eNrbfPrimitiveType::Int32: return Raw<int32_t>();
      case eNrbfPrimitiveType::Int64: return Raw<int64_t>();
      case eNrbfPrimitiveType::SByte: return Raw<int8_t>();
      case eNrbfPrimitiveType::Single: return Raw<float>();
      case eNrbfPrimitiveType::TimeSpan: return NrbfTimeSpan{Raw<int64_t>()};
      case eNrbfPrimitiveType::DateTime: {
        // The low 62 bits hold the ticks and the top two the kind: 0x4000000000000005 gives 5
        // ticks and kind 1.
        const auto raw = Raw<uint64_t>();
        return NrbfDateTime{static_cast<int64_t>(raw & 0x3FFFFFFFFFFFFFFFull), static_cast<int>(raw >> 62)};
      }
      case eNrbfPrimitiveType::UInt16: return Raw<uint16_t>();
      case eNrbfPrimitiveType::UInt32: return Raw<uint32_t>();
      case eNrbfPrimitiveType::UInt64: return Raw<uint64_t>();
    }
    Fail("bad primitive type");
  }
  // `count` UTF-16 units from UTF-8 bytes, as the .NET reader decodes characters.
  void ReadChars(size_t count, std::u16string& out) {
    // Decodes from a view of the remaining bytes; m_Pos moves once at the end, by the bytes the
    // characters really took.
    const std::string_view rest(reinterpret_cast<const char*>(m_Bytes.data() + m_Pos), Remaining());
    size_t pos = 0;
    char32_t cp = 0;
    while (out.size() < count) {
      if (!Utf16Text::DecodeOne(rest, pos, cp)) Fail("stream truncated");
      if (cp >= 0x10000) {
        // A pair fills two units, so it cannot start in the last free one.
        if (out.size() + 2 > count) Fail("character does not fit");
        // Splits the code point into a surrogate pair: 0x1F600 less 0x10000 is 0xF600, giving
        // 0xD83D and 0xDE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
      } else {
        out.push_back(static_cast<char16_t>(cp));
      }
    }
    m_Pos += pos;
  }
  eNrbfPrimitiveType PrimitiveCode() {
    const uint8_t code = U8();
    // Tested before the cast, so the enum does not take on a code the check rejects.
    if (!IsValidPrimitiveCode(code)) Fail("bad primitive type");
    return static_cast<eNrbfPrimitiveType>(code);
  }

  std::string ReadStringRecord() {
    const int32_t id = I32();
    std::string s = LengthPrefixedString();
    // Strings are registered too, as a later reference may name one instead of repeating the text.
    Register(id, s);
    return s;
  }

  // A value that is a record of its own: in a member without a primitive type or an
  // array element. `nullRun` receives a run of nulls where one is allowed (arrays).
  NrbfValue ReadValueRecord(size_t depth, int32_t* nullRun) {
    uint8_t type = NextRecord();
    // Library records may stand in front of the value they serve; they are stored and skipped
    // until the value itself comes.
    while (type == BinaryLibrary) {
      ReadLibrary();
      type = NextRecord();
    }
    switch (type) {
      case ObjectNull: return std::monostate{};
      // Kept as an id for now; Resolve replaces it once the whole stream has been read.
      case MemberReference: return NrbfReference{I32()};
      case BinaryObjectString: return ReadStringRecord();
      case MemberPrimitiveTyped: return ReadPrimitive(PrimitiveCode());
      case ClassWithId:
      case SystemClassWithMembers:
      case ClassWithMembers:
      case SystemClassWithMembersAndTypes:
      case ClassWithMembersAndTypes: return ReadClass(type, depth + 1);
      case BinaryArray:
      case ArraySinglePrimitive:
      case ArraySingleObject:
      case ArraySingleString: return ReadArray(type, depth + 1);
      case ObjectNullMultiple256:
      case ObjectNullMultiple:
        // Class members pass no nullRun, as a run would cover several members; only ReadArray
        // accepts one.
        if (!nullRun) Fail("null run outside an array");
        *nullRun = type == ObjectNullMultiple256 ? U8() : I32();
        // A run of at least one lets ReadArray tell a run from a single value by nulls > 0, and
        // makes each run fill some slots.
        if (*nullRun < 1) Fail("bad null run");
        return std::monostate{};
      default: Fail("unexpected record");
    }
  }

  // Reads the extra data that follows a type code, whose size depends on the code. The name and
  // library id are consumed even when the caller passes null for them, since the next read would
  // otherwise start in the wrong place.
  MemberType ReadAdditionalInfo(eNrbfBinaryType binaryType, std::string* className, int32_t* libraryId) {
    MemberType t{binaryType, eNrbfPrimitiveType::Int32};
    switch (binaryType) {
      case eNrbfBinaryType::Primitive:
      case eNrbfBinaryType::PrimitiveArray: t.primitive = PrimitiveCode(); break;
      case eNrbfBinaryType::SystemClass: {
        std::string name = LengthPrefixedString();
        if (className) *className = std::move(name);
        break;
      }
      case eNrbfBinaryType::Class: {
        std::string name = LengthPrefixedString();
        const int32_t lib = I32();
        if (className) *className = std::move(name);
        if (libraryId) *libraryId = lib;
        break;
      }
      default: break;
    }
    return t;
  }

  // Obtains the class description, by lookup or from the record, then creates and registers the
  // object and reads one value per member in the described order.
  ObjectPtr ReadClass(uint8_t type, size_t depth) {
    if (depth > m_Limits.maxDepth) Fail("nesting too deep");
    int32_t id = 0;
    std::shared_ptr<const ClassMeta> meta;
    if (type == ClassWithId) {
      id = I32();
      // The second id names the object whose record first described this class. Its name passed
      // CheckAllowed at that time, so it is not tested again.
      auto it = m_Metadata.find(I32());
      if (it == m_Metadata.end()) Fail("unknown class metadata");
      meta = it->second;
    } else {
      auto m = std::make_shared<ClassMeta>();
      id = I32();
      m->name = LengthPrefixedString();
      CheckAllowed(m->name);
      // Each name takes at least its length byte, so a count above the bytes left cannot be right.
      // This also bounds the reserve below.
      const int32_t count = Count(std::min(m_Limits.maxMembers, Remaining()));
      m->memberNames.reserve(static_cast<size_t>(count));
      for (int32_t i = 0; i < count; ++i) {
        std::string name = LengthPrefixedString();
        if (std::find(m->memberNames.begin(), m->memberNames.end(), name) != m->memberNames.end())
          Fail("repeated member name");
        m->memberNames.push_back(std::move(name));
      }
      if (type == ClassWithMembersAndTypes || type == SystemClassWithMembersAndTypes) {
        // The type codes of all members come first as one block, followed by the extra data of
        // each in the same order, hence two loops.
        Need(static_cast<size_t>(count));
        std::vector<eNrbfBinaryType> binaryTypes;
        for (int32_t i = 0; i < count; ++i) {
          const uint8_t bt = U8();
          if (bt > static_cast<uint8_t>(eNrbfBinaryType::PrimitiveArray)) Fail("bad member type");
          binaryTypes.push_back(static_cast<eNrbfBinaryType>(bt));
        }
        for (const auto bt : binaryTypes) m->types.push_back(ReadAdditionalInfo(bt, nullptr, nullptr));
      }
      // The library id follows the type data, and its library record must already have been read.
      // For system classes the name stays empty.
      if (type == ClassWithMembersAndTypes || type == ClassWithMembers) m->library = Library(I32());
      // Filed under the object's own id, which is what later ClassWithId records quote.
      if (!m_Metadata.emplace(id, m).second) Fail("repeated object id");
      meta = std::move(m);
    }
    auto object = std::make_shared<NrbfObject>();
    object->className = meta->name;
    object->libraryName = meta->library;
    object->isValueType = id < 0;
    // Registered before its members are read, so a nested record that uses the same id again
    // fails.
    Register(id, object);
    object->members.reserve(meta->memberNames.size());
    for (size_t i = 0; i < meta->memberNames.size(); ++i) {
      // A member typed as primitive is stored as bare bytes without a record type. Any other
      // member, and every member when no types were given, is a full record.
      const bool raw = !meta->types.empty() && meta->types[i].binaryType == eNrbfBinaryType::Primitive;
      object->Add(meta->memberNames[i], raw ? ReadPrimitive(meta->types[i].primitive) : ReadValueRecord(depth, nullptr));
    }
    return object;
  }

  // Reads the shape and element type by record kind, checks the length against the limits,
  // registers the array, then fills it with bare primitives or with one record after another.
  ArrayPtr ReadArray(uint8_t type, size_t depth) {
    if (depth > m_Limits.maxDepth) Fail("nesting too deep");
    auto array = std::make_shared<NrbfArray>();
    const int32_t id = I32();
    int32_t length = 0;
    switch (type) {
      case ArraySinglePrimitive:
        length = Count(m_Limits.maxArrayLength);
        array->elementType = eNrbfBinaryType::Primitive;
        array->primitiveType = PrimitiveCode();
        break;
      case ArraySingleObject:
      case ArraySingleString:
        length = Count(m_Limits.maxArrayLength);
        array->elementType = type == ArraySingleString ? eNrbfBinaryType::String : eNrbfBinaryType::Object;
        break;
      default: {
        const uint8_t arrayType = U8();
        const int32_t rank = I32();
        // Only single-dimension arrays from index 0 (the records hold nothing else).
        if (arrayType != 0 || rank != 1) Fail("unsupported array shape");
        length = Count(m_Limits.maxArrayLength);
        const uint8_t bt = U8();
        if (bt > static_cast<uint8_t>(eNrbfBinaryType::PrimitiveArray)) Fail("bad element type");
        int32_t libraryId = 0;
        // The class name goes straight into the array, and libraryId is filled in only for the
        // Class kind, the one case that looks it up below.
        const MemberType t = ReadAdditionalInfo(static_cast<eNrbfBinaryType>(bt), &array->elementClass, &libraryId);
        array->elementType = t.binaryType;
        array->primitiveType = t.primitive;
        if (t.binaryType == eNrbfBinaryType::Class) array->elementLibrary = Library(libraryId);
        if (t.binaryType == eNrbfBinaryType::Class || t.binaryType == eNrbfBinaryType::SystemClass)
          CheckAllowed(array->elementClass);
        // Arrays of arrays are not part of the format we accept.
        if (t.binaryType == eNrbfBinaryType::ObjectArray || t.binaryType == eNrbfBinaryType::StringArray ||
            t.binaryType == eNrbfBinaryType::PrimitiveArray)
          Fail("unsupported array element type");
        break;
      }
    }
    CountElements(static_cast<size_t>(length));
    Register(id, array);
    auto& items = array->items;
    if (array->elementType == eNrbfBinaryType::Primitive) {
      // Makes sure the bytes could hold that many elements before reserving: 1000 Doubles need
      // 8000 bytes left.
      Need(static_cast<size_t>(length) * MinimumSize(array->primitiveType));
      items.reserve(static_cast<size_t>(length));
      if (array->primitiveType == eNrbfPrimitiveType::Char) {
        std::u16string chars;
        // Decoded as one run, because a surrogate pair spreads over two neighbouring elements and
        // would fail if each were read alone.
        ReadChars(static_cast<size_t>(length), chars);
        for (const char16_t c : chars) items.emplace_back(c);
      } else {
        for (int32_t i = 0; i < length; ++i) items.push_back(ReadPrimitive(array->primitiveType));
      }
      return array;
    }
    // Counts filled slots, not records: a length of 5 may arrive as a value, a null run of 3 and
    // another value.
    while (items.size() < static_cast<size_t>(length)) {
      int32_t nulls = 0;
      NrbfValue v = ReadValueRecord(depth, &nulls);
      if (nulls > 0) {
        // Compared with the free slots, so a run cannot take the array past its declared length.
        if (static_cast<size_t>(nulls) > static_cast<size_t>(length) - items.size()) Fail("null run too long");
        items.resize(items.size() + static_cast<size_t>(nulls));
      } else {
        items.push_back(std::move(v));
      }
    }
    return array;
  }

  // --- references
  static const void* KeyOf(const NrbfValue& value) {
    // Identifies objects and arrays by address. Other values give null: they hold nothing to link
    // and cannot be part of a cycle.
    if (const auto* o = std::get_if<ObjectPtr>(&value)) return o->get();
    if (const auto* a = std::get_if<ArrayPtr>(&value)) return a->get();
    return nullptr;
  }
  // Links depth first. A reference is replaced by its registered value, then the members or items
  // of that value are visited. References to the same id end up sharing one object.
  void Resolve(NrbfValue& value, size_t depth) {
    if (depth > m_Limits.maxDepth) Fail("reference chain too deep");
    if (const auto* ref = std::get_if<NrbfReference>(&value)) {
      auto it = m_Objects.find(ref->id);
      if (it == m_Objects.end()) Fail("dangling reference");
      // A graph that leads back into itself would never be freed; the records have none.
      // Checked before linking, so a rejected graph holds no cycle either.
      if (m_InProgress.count(KeyOf(it->second))) Fail("reference cycle");
      value = it->second;
    }
    const void* key = KeyOf(value);
    // A value reached by several paths is walked just once, which keeps the work in step with the
    // size of the graph.
    if (!key || m_Resolved.count(key)) return;
    m_InProgress.insert(key);
    if (const auto* o = std::get_if<ObjectPtr>(&value)) {
      for (auto& m : (*o)->members) Resolve(m.value, depth + 1);
    } else {
      for (auto& item : std::get<ArrayPtr>(value)->items) Resolve(item, depth + 1);
    }
    // Taken out on the way back, so the set holds only the current path. Two members naming the
    // same object are sharing, not a cycle.
    m_InProgress.erase(key);
    m_Resolved.insert(key);
  }

  std::span<const uint8_t> m_Bytes;
  std::span<const std::string_view> m_Allowed;
  // Held by reference, so the limits must outlive the parser.
  const NrbfReader::Limits& m_Limits;
  size_t m_Pos = 0;
  size_t m_Records = 0;
  size_t m_Elements = 0;
  std::unordered_map<int32_t, std::string> m_Libraries;
  std::unordered_map<int32_t, std::shared_ptr<const ClassMeta>> m_Metadata;
  // Also keeps each object and array alive during the parse, so the addresses in the two sets
  // below stay unique.
  std::unordered_map<int32_t, NrbfValue> m_Objects;
  std::unordered_set<const void*> m_InProgress;
  std::unordered_set<const void*> m_Resolved;
};
}  // namespace

std::shared_ptr<NrbfObject> NrbfReader::Read(std::span<const uint8_t> bytes,
                                             std::span<const std::string_view> allowedClasses) {
  // The temporary Limits lasts until the full expression ends, and so until parsing is done.
  return Read(bytes, allowedClasses, Limits{});
}

std::shared_ptr<NrbfObject> NrbfReader::Read(std::span<const uint8_t> bytes,
                                             std::span<const std::string_view> allowedClasses, const Limits& limits) {
  // The parser and its tables go away here; the returned pointer keeps alive what the root
  // reaches.
  return Parser(bytes, allowedClasses, limits).Parse();
}
