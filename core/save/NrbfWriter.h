#pragma once
// Writes an object graph as an MS-NRBF stream laid out as the standard .NET binary
// writer lays it out: header, library records before first use, the root class with
// members and types, referenced arrays and objects after it in the order met, structs
// inline with negative ids, repeated classes by id, end record.
#include "core/save/NrbfValue.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

class NrbfWriter {
public:
  static std::vector<uint8_t> Write(const NrbfObject& root);

private:
  struct Pending {
    int32_t id;
    const NrbfValue* value;
  };

  void WriteHeader(int32_t rootId);
  int32_t LibraryId(const std::string& library);
  void WriteClass(const NrbfObject& object, int32_t id);
  void WriteMemberTypeInfo(const NrbfValue& value);
  void WriteMemberValue(const NrbfValue& value, bool primitiveSlot);
  void WriteObjectValue(const NrbfValue& value);  // a value in a record slot (not raw)
  void WriteArray(const NrbfArray& array, int32_t id);
  void WritePrimitive(const NrbfValue& value);
  void WriteString(const std::string& text);  // length-prefixed
  void WriteNulls(int32_t count);
  int32_t NextId() { return m_NextId++; }

  void Byte(uint8_t b) { m_Out.push_back(b); }
  void Int32(int32_t v);
  template <class T>
  void Raw(T v);

  std::vector<uint8_t> m_Out;
  int32_t m_NextId = 1;
  std::map<std::string, int32_t> m_Libraries;
  std::map<std::string, int32_t> m_ClassMetadata;  // class name -> id of its first full record
  std::deque<Pending> m_Queue;
};
