// compile_sysfiles DATA_FOLDER OUTPUT_FOLDER
//
// Writes a keyword file for each return type and program year, and then the message file.

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/os/files.h"
#include "sysfiles/attributes.h"
#include "sysfiles/compiler.h"

namespace kvw1z::sysfiles {
namespace {

namespace fs = std::filesystem;

std::vector<SourceFile> ReadSources(const fs::path& folder) {
  std::vector<SourceFile> files;
  for (const fs::path& path : fs::directory_iterator(folder))
    if (path.extension() == ".txt") files.push_back(ReadSourceFile(path));
  std::ranges::sort(files, {}, &SourceFile::path);
  return files;
}

void Write(const fs::path& path, const Sections& sections) {
  if (WriteFile(path.string(), PackSysFile(sections)) != FileStatus::kOk)
    throw std::runtime_error("cannot write " + path.string());
}

void CompileAll(const fs::path& data, const fs::path& output) {
  fs::create_directories(output);
  for (const ReturnType type : {RT_T1, RT_T2, RT_T3, RT_T5013}) {
    const CompiledDictionary dictionary(type, ReadSources(data / ReturnTypeWord(type)));
    for (int year = kFirstProgramYear; year <= kLastProgramYear; ++year)
      Write(output / KeywordFileName(type, year, 'E'), dictionary.SectionsFor(year));
  }
  Write(output / MessageFileName('E'), CompileMessages(ReadSourceFile(data / "messages.txt")));
}

}  // namespace
}  // namespace kvw1z::sysfiles

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: compile_sysfiles DATA_FOLDER OUTPUT_FOLDER\n", stderr);
    return 2;
  }
  try {
    kvw1z::sysfiles::CompileAll(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
