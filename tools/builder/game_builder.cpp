/*
 * Collects resources in memory and turns them into the bytes of a map file and one or more volume
 * files in the chosen MapLayout. add and addPacked only record resources. Every output call
 * recomputes the layout through laidOut, which walks the resources in insertion order and places
 * each one right after the previous one in its volume. volumeBytes and mapBytes both read those
 * offsets, so a volume and the map agree when both come from the same builder. write puts the map
 * and each used volume into a folder, and TempDir gives tests a folder that is deleted with the
 * object.
 */
#include "builder/game_builder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "core/archive/resource_types.h"
#include "core/archive/volume_header.h"
#include "builder/encoders.h"

namespace kestrane::test {

namespace {

void WriteFile(const std::filesystem::path& path, const Bytes& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
  // The check follows the write, so failing to open the file and failing to write it both throw
  // with the path.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string Upper(std::string s) {
  // Characters go through unsigned char so bytes above 127 are valid toupper arguments.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

}  // namespace

GameBuilder& GameBuilder::add(int type, int number, Bytes data, int method, int volume) {
  // Method 0 keeps the bytes unchanged as the packed form; any other method needs an encoder for
  // this layout's volume format, and a missing one throws before anything is appended, leaving the
  // builder unchanged.
  std::optional<Bytes> packed = method == 0 ? std::optional<Bytes>(data) : EncodeForMethod(volumeFormat(), method, data);
  if (!packed) throw std::invalid_argument("no test encoder for method " + std::to_string(method));
  BuiltResource r;
  r.type = type;
  r.number = number;
  r.volume = volume;
  r.method = method;
  r.data = std::move(data);
  r.packed = std::move(*packed);
  m_resources.push_back(std::move(r));
  return *this;
}

GameBuilder& GameBuilder::addPacked(int type, int number, Bytes packed, uint32_t unpackedSize, int method, int volume) {
  BuiltResource r;
  r.type = type;
  r.number = number;
  r.volume = volume;
  r.method = method;
  // Only the size of data is read later, as the unpacked size written into the volume header; its
  // bytes are all zero.
  r.data = Bytes(unpackedSize);
  r.packed = std::move(packed);
  m_resources.push_back(std::move(r));
  return *this;
}

GameBuilder& GameBuilder::upperCaseNames(bool on) {
  m_upper = on;
  return *this;
}

int GameBuilder::volumeFormat() const {
  switch (m_layout) {
    case MapLayout::Sci0:
    case MapLayout::Sci0Compact: return 0;
    case MapLayout::Sci0Online: return 5;
    case MapLayout::Sci1Six: return 2;
    case MapLayout::Sci1Five: return 3;
    case MapLayout::Sci32: return 4;
  }
  return 0;
}

bool GameBuilder::sci0Map() const {
  return m_layout == MapLayout::Sci0 || m_layout == MapLayout::Sci0Compact || m_layout == MapLayout::Sci0Online;
}

Bytes GameBuilder::volumeHeader(const BuiltResource& r) const {
  Bytes h;
  const uint32_t packed = uint32_t(r.packed.size()), unpacked = uint32_t(r.data.size());
  // SCI0 maps identify a resource by one packed 16-bit word; the other layouts write 0x80 plus the
  // type, then the number as 16 bits.
  if (sci0Map()) {
    PutLe16(h, PackIdentifier(r.type, r.number));
  } else {
    h.push_back(uint8_t(0x80 + r.type));
    PutLe16(h, uint32_t(r.number));
  }
  // Format 4 writes 32-bit sizes, formats 3 and 5 store the packed size as it is, and the rest add
  // 4: an SCI0 resource with 10 packed bytes gets an 8-byte header holding its identifier, 14, its
  // unpacked size and its method.
  switch (volumeFormat()) {
    case 4:
      PutLe32(h, packed);
      PutLe32(h, unpacked);
      break;
    case 3:
    case 5:
      PutLe16(h, packed);
      PutLe16(h, unpacked);
      break;
    default:
      PutLe16(h, packed + 4);  // the stored size counts the size and method fields too
      PutLe16(h, unpacked);
      break;
  }
  PutLe16(h, uint32_t(r.method));
  return h;
}

std::vector<BuiltResource> GameBuilder::laidOut() const {
  std::map<int, uint32_t> sizes;
  std::vector<BuiltResource> out = m_resources;
  for (BuiltResource& r : out) {
    // Each volume keeps its own running end, starting at 0 the first time the map sees that
    // volume.
    uint32_t& size = sizes[r.volume];
    if (m_layout == MapLayout::Sci1Five) size = (size + 1) & ~1u;  // the map stores offset / 2
    // With Sci1Five, a resource whose 9-byte header and 4 data bytes end at 13 pushes the next one
    // to 14; volumeBytes fills that gap with a zero byte.
    r.offset = size;
    size += uint32_t(volumeHeader(r).size() + r.packed.size());
  }
  return out;
}

std::vector<BuiltResource> GameBuilder::resources() const { return laidOut(); }

std::vector<int> GameBuilder::volumes() const {
  std::set<int> v;
  for (const auto& r : m_resources) v.insert(r.volume);
  return {v.begin(), v.end()};
}

Bytes GameBuilder::volumeBytes(int volume) const {
  Bytes out;
  for (const BuiltResource& r : laidOut()) {
    if (r.volume != volume) continue;
    // Resources of one volume arrive in offset order, so this only adds zero bytes where Sci1Five
    // rounding left a gap.
    out.resize(r.offset, 0);
    const Bytes h = volumeHeader(r);
    out.insert(out.end(), h.begin(), h.end());
    out.insert(out.end(), r.packed.begin(), r.packed.end());
  }
  return out;
}

Bytes GameBuilder::mapBytes() const {
  const auto laid = laidOut();
  Bytes map;
  if (sci0Map()) {
    for (const BuiltResource& r : laid) {
      PutLe16(map, PackIdentifier(r.type, r.number));
      // The compact form keeps the volume in the top 4 bits and only the low 24 bits of the
      // offset: volume 2 at offset 0x1234 gives 0x20001234.
      PutLe32(map, m_layout != MapLayout::Sci0Compact ? PackLocation(r.volume, r.offset)
                                               : (uint32_t(r.volume) << 28) | (r.offset & 0xFFFFFF));
    }
    // Six 0xFF bytes, the width of one entry, end the SCI0 map.
    map.insert(map.end(), 6, 0xFF);
    return map;
  }
  // A header record per type present, in type order, then the 0xFF record; then the sections.
  std::map<int, std::vector<const BuiltResource*>> byType;
  for (const BuiltResource& r : laid) byType[r.type].push_back(&r);
  const size_t width = m_layout == MapLayout::Sci1Five ? 5 : 6;
  // Sections start after one 3-byte record per type plus the 0xFF record: with two types the first
  // section starts at 9, and if it holds three 6-byte entries the second starts at 27.
  size_t offset = 3 * (byType.size() + 1);
  for (const auto& [type, list] : byType) {
    map.push_back(uint8_t(0x80 + type));
    PutLe16(map, uint32_t(offset));
    offset += list.size() * width;
  }
  map.push_back(0xFF);
  // The terminator's offset is where the last section ends, which is the total size of the map.
  PutLe16(map, uint32_t(offset));
  for (const auto& [type, list] : byType) {
    for (const BuiltResource* r : list) {
      PutLe16(map, uint32_t(r->number));
      if (m_layout == MapLayout::Sci1Five) {
        // The halving is exact because laidOut rounded every Sci1Five offset up to an even number;
        // the half goes into 3 little-endian bytes and no volume is written.
        const uint32_t half = r->offset / 2;
        map.push_back(uint8_t(half));
        map.push_back(uint8_t(half >> 8));
        map.push_back(uint8_t(half >> 16));
      } else if (m_layout == MapLayout::Sci1Six) {
        // The offset keeps its low 28 bits so the volume number fits in the top 4.
        PutLe32(map, (uint32_t(r->volume) << 28) | (r->offset & 0x0FFFFFFF));
      } else {
        PutLe32(map, r->offset);
      }
    }
  }
  return map;
}

std::string GameBuilder::mapFileName() const {
  const std::string name = m_layout == MapLayout::Sci32 ? "resmap.000" : "resource.map";
  return m_upper ? Upper(name) : name;
}

std::string GameBuilder::volumeFileName(int volume) const {
  const std::string name = VolumeFileName(m_layout == MapLayout::Sci32 ? 4 : 0, volume);
  return m_upper ? Upper(name) : name;
}

void GameBuilder::write(const std::filesystem::path& folder) const {
  std::filesystem::create_directories(folder);
  WriteFile(folder / mapFileName(), mapBytes());
  // Only volumes that hold at least one resource get a file; WriteFile throws on the first
  // failure, so files after it are not written.
  for (int v : volumes()) WriteFile(folder / volumeFileName(v), volumeBytes(v));
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrane-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so the string's own buffer is passed and then kept
  // as the path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  m_path = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(m_path, ec);
}

}  // namespace kestrane::test
