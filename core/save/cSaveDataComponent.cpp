/*
 * Moves one live record between memory, its file and Base64 text. Saving turns the record into an
 * NRBF stream, encrypts it if the component asks for that, and replaces the file. Loading runs the
 * same path backwards: the class name in the stream picks the record type, the members are filled
 * in, arrays and counters are brought into range, and the derived component's ObjectToSaveData
 * decides whether to adopt the result. The Base64 text versions share the serialisation but are
 * not encrypted.
 */
#include "core/save/cSaveDataComponent.h"

#include "core/Base64.h"
#include "core/Main.h"
#include "core/save/NrbfReader.h"
#include "core/save/NrbfWriter.h"
#include "core/save/StreamEncryption.h"
#include "core/app/ZelApp.h"
#include "core/save/cSaveDataComponent_Achievements.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "core/save/cSaveFileWriter.h"
#include "engine/Application.h"
#include "engine/FileReplace.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SmallFile.h"
#include "engine/Trace.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace {
using SaveData = cSaveDataComponent::cSaveData;
using Achievements = Zelmont::SaveData::cSaveDataComponent_Achievements;

// Only the record classes (and the Point3 values inside them) may appear in a save file.
constexpr std::array<std::string_view, 4> kRecordClasses = {
    cSaveDataComponent_Player::cSaveDataPlayer::kClassName, cSaveDataComponent_Stats::cSaveDataStats::kClassName,
    Achievements::cSaveDataAchievements::kClassName, "Point3"};

// Makes the empty record that FromNrbf then fills. Point3 is in the allowed list because records
// contain it, but as the outermost object it ends in the throw below. A new record class needs an
// entry both here and in kRecordClasses.
std::unique_ptr<SaveData> CreateRecord(std::string_view className) {
  if (className == cSaveDataComponent_Player::cSaveDataPlayer::kClassName)
    return std::make_unique<cSaveDataComponent_Player::cSaveDataPlayer>();
  if (className == cSaveDataComponent_Stats::cSaveDataStats::kClassName)
    return std::make_unique<cSaveDataComponent_Stats::cSaveDataStats>();
  if (className == Achievements::cSaveDataAchievements::kClassName)
    return std::make_unique<Achievements::cSaveDataAchievements>();
  throw NrbfFormatError("not a record class");
}

std::filesystem::path DataPath(const std::string& fileName) {
  return std::filesystem::path(engine::Application::persistentDataPath()) / fileName;
}

// Decodes the key afresh on each call and throws unless it has exactly the cipher's key length.
// During a load that throw is caught in LoadFile; during a save it reaches the caller.
std::vector<uint8_t> AppKey() {
  auto key = Base64::Decode(ZelApp::GetUniqueGameID());
  if (!key || key->size() != CryptoStream::kKeyBytes) throw std::runtime_error("The app key is not available");
  return *key;
}
}  // namespace

// --- records

NrbfObject SaveData::NewObject(std::string_view className) {
  NrbfObject o;
  o.className = className;
  o.libraryName = kLibraryName;
  return o;
}

// Builds the array as a list of value-type objects. The class name and the members x, y and z must
// match what ReadPoint3Array looks for.
std::shared_ptr<NrbfArray> SaveData::Point3Array(const std::vector<Point3>& points) {
  auto array = std::make_shared<NrbfArray>();
  array->elementType = eNrbfBinaryType::Class;
  array->elementClass = "Point3";
  array->elementLibrary = kLibraryName;
  for (const Point3& p : points) {
    auto o = std::make_shared<NrbfObject>(NewObject("Point3"));
    o->isValueType = true;
    o->Add("x", int32_t{p.x});
    o->Add("y", int32_t{p.y});
    o->Add("z", int32_t{p.z});
    array->items.emplace_back(std::move(o));
  }
  return array;
}

// Replaces `out` with the stored points. False means that something of another type was found;
// `out` may then hold the points read before it, and Deserialize drops the whole record.
bool SaveData::ReadPoint3Array(const NrbfObject& stored, std::string_view name, std::vector<Point3>& out) {
  out.clear();
  const NrbfValue* v = stored.Find(name);
  // A missing or null member counts as an empty array; RepairArrays later fills it to its declared
  // size.
  if (!v || std::holds_alternative<std::monostate>(*v)) return true;
  const auto* array = std::get_if<std::shared_ptr<NrbfArray>>(v);
  if (!array) return false;
  for (const auto& item : (*array)->items) {
    Point3 p;
    // A null element of a struct array reads as the zero value.
    if (const auto* o = std::get_if<std::shared_ptr<NrbfObject>>(&item)) {
      if ((*o)->className != "Point3" || !(*o)->Read("x", p.x) || !(*o)->Read("y", p.y) || !(*o)->Read("z", p.z))
        return false;
    } else if (!std::holds_alternative<std::monostate>(item)) {
      return false;
    }
    out.push_back(p);
  }
  return true;
}

std::vector<uint8_t> SaveData::Serialize(const cSaveData& record) { return NrbfWriter::Write(record.ToNrbf()); }

// The bytes decide which record class comes back, so the caller has to check the type, as
// ObjectToSaveData does. A member of the wrong type throws, and the half-filled record is
// destroyed with its pointer.
std::unique_ptr<SaveData> SaveData::Deserialize(std::span<const uint8_t> bytes) {
  const auto root = NrbfReader::Read(bytes, kRecordClasses);
  auto record = CreateRecord(root->className);
  if (!record->FromNrbf(*root)) throw NrbfFormatError("a member of the record has another type");
  record->RepairArrays();
  record->ClampCounters();
  return record;
}

// --- component

void cSaveDataComponent::Awake() {
  // Keeps the object across scene changes, provided that a save manager is registered by now.
  if (Main::SaveDataManager) engine::SceneManager::DontDestroyOnLoad(&gameObject());
}

std::vector<uint8_t> cSaveDataComponent::BuildFileBytes() {
  BeforeSave();
  const auto bytes = cSaveData::Serialize(*m_SaveData);
  if (!m_UseEncryption) return bytes;
  std::ostringstream envelope(std::ios::binary);
  auto stream = CreateEncryptionStream(AppKey(), envelope);
  stream->Write(bytes);
  // Writes the last padded block; bytes taken from the envelope before this would lack their end.
  stream->Close();
  const std::string out = std::move(envelope).str();
  return {out.begin(), out.end()};
}

// The bytes are built before the writer is called, so a failure in building leaves the old file
// untouched. AfterSave runs only once the write has succeeded.
void cSaveDataComponent::SaveFile(const std::string& fileName) {
  engine::WriteFileReplacing(DataPath(fileName), BuildFileBytes());
  engine::Trace::Write("file_written", {{"path", fileName}});
  AfterSave();
}

// Missing, readable and unreadable files all lead to AfterLoad, so a hook there cannot assume that
// a new record arrived. Failures in reading, decrypting or parsing are logged here and do not
// reach the caller.
void cSaveDataComponent::LoadFile(const std::string& fileName) {
  BeforeLoad();
  const auto path = DataPath(fileName);
  try {
    // Records are a few kilobytes; anything far larger, or not a plain file, is not ours.
    engine::SmallFileRead file = engine::ReadSmallFile(path, kMaxFileBytes);
    if (file.outcome == engine::SmallFileRead::eOutcome::Missing) {
      AfterLoad();  // nothing to read: the record stays as it is
      return;
    }
    if (file.outcome == engine::SmallFileRead::eOutcome::Refused) throw std::runtime_error(file.reason);
    std::vector<uint8_t> plain;
    if (m_UseEncryption) {
      // The bytes are moved out, so `file` must not be used for its content after this.
      std::istringstream envelope(std::move(file.bytes), std::ios::binary);
      plain = CreateDecryptionStream(AppKey(), envelope)->ReadToEnd();
    } else {
      plain.assign(file.bytes.begin(), file.bytes.end());
    }
    // On a class mismatch ObjectToSaveData leaves the live record alone, and the throw sends the
    // file down the same path as an unreadable one.
    if (!ObjectToSaveData(cSaveData::Deserialize(plain))) throw std::runtime_error("the file holds another record");
  } catch (const std::exception& ex) {
    // The record keeps what it holds. The bytes are kept aside, beside any kept from an
    // earlier load, so the next save does not destroy progress that a later build might
    // still read.
    const auto bad = engine::KeepAside(path);
    engine::Log::Warning("[SaveDataComponent] (LoadFile) {0} could not be read ({1}); kept as {2}", fileName, ex.what(),
                         bad.filename().string());
  }
  AfterLoad();
}

// A file that is absent or cannot be removed raises no error, and AfterDelete runs either way.
void cSaveDataComponent::DeleteFile(const std::string& fileName) {
  BeforeDelete();
  std::error_code ignored;
  std::filesystem::remove(DataPath(fileName), ignored);
  AfterDelete();
}

// A null record gives no string at all, which a caller can tell apart from an empty one.
std::optional<std::string> cSaveDataComponent::SerializeObjectToString(const cSaveData* o) {
  if (!o) return std::nullopt;
  return Base64::Encode(cSaveData::Serialize(*o));
}

// Throws for bad Base64 as well as for bytes that are not a record. The caller owns the result,
// and no component's live record changes.
std::unique_ptr<cSaveDataComponent::cSaveData> cSaveDataComponent::DeserializeObjectFromString(const std::string& str) {
  const auto bytes = Base64::Decode(str);
  if (!bytes) throw std::invalid_argument("The input is not a valid Base-64 string");
  return cSaveData::Deserialize(*bytes);
}

std::string cSaveDataComponent::GetXMLSerialisationString() { return "Can't get xml serialsation in non editor builds"; }

std::unique_ptr<CryptoStream> cSaveDataComponent::CreateEncryptionStream(std::span<const uint8_t> key,
                                                                         std::ostream& outputStream) {
  return StreamEncryption::CreateEncryptionStream(key, outputStream);
}

std::unique_ptr<CryptoStream> cSaveDataComponent::CreateDecryptionStream(std::span<const uint8_t> key,
                                                                         std::istream& inputStream) {
  return StreamEncryption::CreateDecryptionStream(key, inputStream);
}
