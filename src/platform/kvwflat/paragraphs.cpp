#include "platform/kvwflat/paragraphs.h"

#include "platform/os/ascii.h"
#include "platform/os/byte_reader.h"

namespace kvw1z {
namespace {

constexpr size_t kTitleLength = 60;

}  // namespace

std::string_view CPara::Title() const {
  const std::string_view rest = Slice(text, text.find_first_not_of(kWhiteSpace), kTitleLength);
  return TrimRight(rest.substr(0, rest.find_first_of("\r\n")));
}

const CPara* CMemRecParaMgr::GetPara(uint16_t kwNo, uint16_t instance) const {
  const auto found = paras_.find({kwNo, instance});
  return found == paras_.end() ? nullptr : &found->second;
}

void CMemRecParaMgr::SetPara(uint16_t kwNo, uint16_t instance, CPara para) {
  paras_[{kwNo, instance}] = std::move(para);
}

bool CMemRecParaMgr::DeletePara(uint16_t kwNo, uint16_t instance) {
  return paras_.erase({kwNo, instance}) != 0;
}

uint16_t CMemRecParaMgr::GetFreeInstance(uint16_t kwNo) const {
  std::pair<uint16_t, uint16_t> key(kwNo, 1);
  for (auto used = paras_.find(key); used != paras_.end() && used->first == key; ++used)
    ++key.second;
  return key.second;
}

std::string CMemRecParaMgr::Encode() const {
  std::string record;
  for (const auto& [key, para] : paras_) {
    AppendInt(record, key.first);
    AppendInt(record, key.second);
    AppendInt<int32_t>(record, para.wrapWidth);
    AppendInt<int32_t>(record, para.flags);
    AppendCounted(record, para.text);
  }
  return record;
}

std::optional<CMemRecParaMgr> CMemRecParaMgr::Decode(std::string_view record) {
  CMemRecParaMgr notes;
  ByteReader in(record);
  while (!in.Rest().empty()) {
    CPara& para = notes.paras_[{in.Read<uint16_t>(), in.Read<uint16_t>()}];
    para.wrapWidth = in.Read<int32_t>();
    para.flags = in.Read<int32_t>();
    para.text = in.ReadCounted();
  }
  if (!in.Ok()) return std::nullopt;
  return notes;
}

}  // namespace kvw1z
