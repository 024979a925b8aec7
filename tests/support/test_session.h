#pragma once

#include <string>
#include <string_view>

#include "platform/os/product.h"
#include "support/folder_visit.h"
#include "support/temp_folder.h"

namespace kvw1z {

// An open session on a new, empty data folder. While it lives, the current folder is a temporary
// one that holds its system files. Throws when the session does not open.
class TestSession {
 public:
  // On the shipped dictionary.
  TestSession(ReturnType returnType, int taxYear);
  // On a dictionary written as those in data/ are (docs/keywords.md), and the shipped messages.
  TestSession(ReturnType returnType, int taxYear, std::string_view dictionarySource);
  ~TestSession();

  const TempFolder& DataFolder() const { return dataFolder_; }
  const TempFolder& CurrentFolder() const { return currentFolder_; }

  // Opens the session again, with a settings file such as "quorveltax = yes".
  void Configure(std::string_view settings);
  // Opens a session of this year on the same folders and the same dictionary.
  void Reopen(int taxYear);

 private:
  void PlaceKeywordFile(int taxYear) const;

  ReturnType returnType_;
  std::string dictionarySource_;  // empty for the shipped dictionary
  TempFolder dataFolder_;
  TempFolder currentFolder_;
  FolderVisit visit_{currentFolder_.Path()};
};

}  // namespace kvw1z
