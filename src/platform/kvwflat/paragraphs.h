// Note paragraphs: the free texts of the note keywords, which a member keeps beside its values.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kvw1z {

struct CPara {
  std::string text;  // lines end in LF
  int wrapWidth = 0;
  int flags = 0;

  // The first line that is not blank, 60 characters at most.
  std::string_view Title() const;
};

// The notes of one plan, or of the permanent data, found by keyword number and instance.
class CMemRecParaMgr {
 public:
  // Null when there is none.
  const CPara* GetPara(uint16_t kwNo, uint16_t instance) const;
  void SetPara(uint16_t kwNo, uint16_t instance, CPara para);
  // False when there was none.
  bool DeletePara(uint16_t kwNo, uint16_t instance);

  // The lowest instance from 1 that the keyword does not use; 0 when it uses all.
  uint16_t GetFreeInstance(uint16_t kwNo) const;

  // The bytes of the notes' record; empty without notes.
  std::string Encode() const;
  static std::optional<CMemRecParaMgr> Decode(std::string_view record);

 private:
  std::map<std::pair<uint16_t, uint16_t>, CPara> paras_;
};

}  // namespace kvw1z
