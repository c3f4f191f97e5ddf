// Writes what each sound clip says, one text file per clip, below the
// directory given: "names/hydrogen.txt" holds "Hydrogen", and
// "definitions/Absolute_Entropy.txt" the term, then its definition. The
// file names are the clip paths that the program looks for, made by the same
// functions; tools/make_clips.sh turns each text into its clip.
#include <cstdio>
#include <string>

#include "elements/element_record.h"
#include "glossary/definition_list.h"
#include "glossary/glossary_menu.h"
#include "platform/sound_clips.h"

namespace {

// `path` below `directory` with its ".au" made ".txt".
bool writeText(const std::string& directory, const char* path, const std::string& text) {
  std::string file = directory + "/" + path;
  file.replace(file.size() - 3, 3, ".txt");
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (out == nullptr) return false;
  std::fputs(text.c_str(), out);
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: clip_texts DIRECTORY (with names/ and definitions/ in it)\n");
    return 2;
  }
  const std::string directory = argv[1];
  char path[ClipPathCapacity];
  for (int number = 1; number <= ModernElementCount; ++number) {  // every record, for either table
    const char* name = ElementTable[number].name;
    if (!nameClipPath(path, "", name) || !writeText(directory, path + std::string("sounds/").size(), name)) return 1;
  }
  static GlossaryMenu menu;
  buildGlossaryMenu(DefinitionList, menu);
  for (int i = 0; i < menu.itemCount; ++i) {
    const GlossaryItem& item = menu.items[i];
    if (item.kind != GlossaryItemKind::Term) continue;
    // The term, a pause, the definition as one line.
    std::string entry = DefinitionList[static_cast<std::size_t>(item.entry)];
    std::string text = entry.substr(0, entry.find(" :=")) + ".\n" + entry.substr(entry.find(":=") + 2);
    for (std::size_t at = text.find('\n', text.find('\n') + 1); at != std::string::npos; at = text.find('\n', at))
      text[at] = ' ';
    if (!definitionClipPath(path, "", item.label) || !writeText(directory, path + std::string("sounds/").size(), text))
      return 1;
  }
  return 0;
}
