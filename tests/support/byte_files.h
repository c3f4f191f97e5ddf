// Files of raw bytes for the sound tests, unit and screen alike: clips
// written and read back, made-up voices to record and play, and the clip
// folders of a program root.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using Bytes = std::vector<unsigned char>;

inline Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Bytes that differ from their neighbours and from silence.
inline Bytes voice(std::size_t count, unsigned seed = 1) {
  Bytes bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>((i * 7 + seed * 13) % 251);
  return bytes;
}

// A glossary clip: its count of blocks, low byte first, then the blocks.
inline Bytes definitionClip(std::uint32_t count, const Bytes& blocks) {
  Bytes clip = {static_cast<unsigned char>(count), static_cast<unsigned char>(count >> 8),
                static_cast<unsigned char>(count >> 16), static_cast<unsigned char>(count >> 24)};
  clip.insert(clip.end(), blocks.begin(), blocks.end());
  return clip;
}

// Where a program started from `root` finds its clips.
inline std::filesystem::path nameClipFile(const std::filesystem::path& root, const char* file) {
  return root / "sounds" / "names" / file;
}
inline std::filesystem::path definitionClipFile(const std::filesystem::path& root, const char* file) {
  return root / "sounds" / "definitions" / file;
}
inline void makeClipFolders(const std::filesystem::path& root) {
  std::filesystem::create_directories(root / "sounds" / "names");
  std::filesystem::create_directories(root / "sounds" / "definitions");
}
