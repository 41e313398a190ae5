#pragma once
// A save component: owns one live record and writes it whole to a file of its own in the
// persistent data folder, as an MS-NRBF stream, optionally inside the encrypted envelope
// under the app key.
#include "core/save/CryptoStream.h"
#include "core/save/NrbfValue.h"
#include "core/Point3.h"
#include "engine/Component.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class cSaveDataComponent : public engine::Component {
public:
  // Base of the records. Each record names its class and members exactly as they stand
  // in the files, so files from every version of the game keep reading.
  class cSaveData {
  public:
    virtual ~cSaveData() = default;
    bool operator==(const cSaveData&) const = default;
    virtual std::string_view ClassName() const = 0;
    virtual NrbfObject ToNrbf() const = 0;
    // Reads a stored object of this class: members the file lacks get zero values;
    // false when a member has another type.
    virtual bool FromNrbf(const NrbfObject& stored) = 0;
    // Brings every array to its declared size, keeping what was stored; new entries take
    // a new record's value. Every record read from bytes passes through here, so none is
    // ever left with a short or missing array for the indexed operations to run past.
    virtual void RepairArrays() = 0;
    // Holds every counter within what play can reach (a level index within the career, a
    // count not negative nor near the end of int), so that a damaged or edited file
    // cannot make the game index past an array or an add overflow. Runs after
    // RepairArrays on every record read from bytes.
    virtual void ClampCounters() {}
    // Far beyond a lifetime of play, and far enough from the end of int for the adds.
    static constexpr int kMaxCount = 1'000'000'000;

    // The record as an MS-NRBF stream, and one record read back from a stream
    // (throws when the bytes are not one of the record classes).
    static std::vector<uint8_t> Serialize(const cSaveData& record);
    static std::unique_ptr<cSaveData> Deserialize(std::span<const uint8_t> bytes);

    // A deep copy through the serialised form, as the file would give it back.
    template <class T>
    static std::unique_ptr<T> DeepClone(const T& record) {
      auto copy = Deserialize(Serialize(record));
      return std::unique_ptr<T>(dynamic_cast<T*>(copy.release()));
    }

    // The game's code module as the library record names it.
    static constexpr const char* kLibraryName = "TouchdownRunner, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  protected:
    static NrbfObject NewObject(std::string_view className);
    static std::shared_ptr<NrbfArray> Point3Array(const std::vector<Point3>& points);
    static bool ReadPoint3Array(const NrbfObject& stored, std::string_view name, std::vector<Point3>& out);
    // Brings a loaded array to its declared size, keeping what was stored.
    template <class T>
    static void Repair(std::vector<T>& array, size_t size, const T& fill) {
      array.resize(size, fill);
    }
  };

  static constexpr int keySize = 256;
  static constexpr int ivSize = 16;

  void Awake() override;

  const std::string& SaveKey() const { return m_SaveKey; }
  cSaveData* SaveData() const { return m_SaveData.get(); }
  void SetSaveData(std::unique_ptr<cSaveData> data) { m_SaveData = std::move(data); }
  cSaveData* DownloadedSaveData() const { return m_DownloadedSaveData.get(); }
  void SetDownloadedSaveData(std::unique_ptr<cSaveData> data) { m_DownloadedSaveData = std::move(data); }

  // BeforeSave, then the whole content of the record's file: the MS-NRBF stream, inside
  // the envelope when encrypted. Throws when it cannot be built.
  std::vector<uint8_t> BuildFileBytes();
  // Writes the file at once, on the calling thread (the manager hands the bytes to its
  // writer instead). Throws when the file cannot be written; the previous file then
  // stays as it was.
  void SaveFile(const std::string& fileName);
  void LoadFile(const std::string& fileName);
  void DeleteFile(const std::string& fileName);

  static std::optional<std::string> SerializeObjectToString(const cSaveData* o);
  static std::unique_ptr<cSaveData> DeserializeObjectFromString(const std::string& str);
  static std::string GetXMLSerialisationString();
  static std::unique_ptr<CryptoStream> CreateEncryptionStream(std::span<const uint8_t> key, std::ostream& outputStream);
  static std::unique_ptr<CryptoStream> CreateDecryptionStream(std::span<const uint8_t> key, std::istream& inputStream);

  // Hooks, in slot order; all empty here.
  virtual void BeforeSave() {}
  virtual void AfterSave() {}
  virtual void BeforeLoad() {}
  virtual void AfterLoad() {}
  virtual void BeforeDelete() {}
  virtual void AfterDelete() {}
  // Makes the object read from a file the live record; false when it is of another class.
  virtual bool ObjectToSaveData(std::unique_ptr<cSaveData> object) = 0;

  // Editor-set.
  std::string m_SaveKey;
  bool m_UseEncryption = false;

  static constexpr uintmax_t kMaxFileBytes = 1 << 20;

protected:
  std::unique_ptr<cSaveData> m_SaveData;
  std::unique_ptr<cSaveData> m_DownloadedSaveData;
  bool m_HasDownloadedSaveData = false;
};
