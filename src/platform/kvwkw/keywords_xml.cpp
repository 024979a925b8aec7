/*
 * Writes a client's stored values as child elements of a new KEYWORDS node. AddKeywords builds one
 * writer, whose StoredValues reads the permanent record and the plan's year record up front, and
 * then either writes everything or answers the request's entries in their order. Both ways end in
 * Add, which skips empty values and lets the display type decide the text. The text of a note
 * comes from the member's paragraphs, which the stored value merely points to.
 */
#include "platform/kvwkw/keywords_xml.h"

#include <algorithm>

#include "platform/kvwflat/fam_mem.h"
#include "platform/kvwflat/value_text.h"
#include "platform/kvwflat/xml_node.h"
#include "platform/kvwkw/kw_list.h"
#include "platform/kvwkw/stored_values.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

constexpr std::string_view kValueTag = "KW";

// A code that has a text of its own comes as an update gives it: the code, a blank and the text.
std::string PlainText(const std::string& stored, ValueType type) {
  // A text keyword is not split, so a text such as "3 children" stays whole although it starts
  // like a code.
  const std::optional<CodedText> coded = type != kTypeText ? SplitCodedText(stored) : std::nullopt;
  if (!coded) return stored;
  const std::string code = std::to_string(coded->code);
  return coded->text.empty() ? code : code + ' ' + std::string(coded->text);
}

// Where a note was wrapped, a CR took the place of a blank.
std::string Unwrapped(std::string text) {
  std::ranges::replace(text, '\r', ' ');
  return text;
}

class KeywordsWriter {
 public:
  KeywordsWriter(FM_XMLNode& keywords, const CKwList& list, const CFamMemAllData& member, int plan)
      : keywords_(keywords),
        list_(list),
        member_(member),
        plan_(plan),
        values_(list, member.GetPermRec(), member.GetRec(kRecYear, plan)) {}

  void AddAll() {
    for (const StoredValue& stored : values_.All()) Add(stored, kValueTag);
  }

  void AddSpecified(std::string_view id, std::string_view tag) {
    // The else belongs to the if, as the for is one statement. A specifier that is understood but
    // matches no value adds neither an element nor an ERRMSG.
    if (const auto specifier = ConvertExternalKeywordSpecifierStringToInternal(list_, id))
      for (const StoredValue* stored : values_.Select(*specifier)) Add(*stored, tag);
    else
      keywords_.MakeChildEnd("ERRMSG", "Could not recognize KW " + std::string(id) + " in export");
  }

 private:
  void Add(const StoredValue& stored, std::string_view tag) {
    // This also drops the header copies that StoredValues has blanked because a record body holds
    // the same keyword.
    if (stored.value.empty()) return;
    FM_XMLNode& node = keywords_.MakeChildEnd(tag, TextOf(stored));
    node.SetAttrib("id", list_.Attr(stored.kwIndex).kwNo);
    node.SetAttrib("name", list_.KeyWord(stored.kwIndex));
    node.SetAttrib("row", stored.row).SetAttrib("subrow", stored.subRow);
    if (stored.column != 0) node.SetAttrib("column", stored.column);
    if (!stored.companion.empty())
      node.SetAttrib("companion", PlainText(stored.companion, list_.DataType(stored.kwIndex)));
  }

  std::string TextOf(const StoredValue& stored) const {
    const ValueType type = list_.DisplayType(stored.kwIndex);
    const CPara* note = type == kTypeNote ? NoteOf(stored) : nullptr;
    // When no paragraph is found, the stored value itself is written.
    return note ? Unwrapped(note->text) : PlainText(stored.value, type);
  }

  // The value of a note keyword begins with the instance of its paragraph.
  const CPara* NoteOf(const StoredValue& stored) const {
    const KwAttr& attr = list_.Attr(stored.kwIndex);
    // A keyword without a storage class belongs to a linked group, and its notes are looked up
    // with the plan's. Load-only and permanent keywords use the permanent notes.
    const bool ofPlan = !attr.HasStorage() || attr.Storage() == StorageClass::kYear;
    const CMemRecParaMgr& notes = ofPlan ? member_.GetMemRecParaMgr(kRecPlanNotes, plan_)
                                         : member_.GetMemRecParaMgr(kRecPermanentNotes, 0);
    return notes.GetPara(static_cast<uint16_t>(attr.kwNo),
                         static_cast<uint16_t>(ToInt(stored.value)));
  }

  FM_XMLNode& keywords_;
  const CKwList& list_;
  const CFamMemAllData& member_;
  int plan_;
  StoredValues values_;
};

}  // namespace

void AddKeywords(FM_XMLNode& clientNode, const CKwList& list, const CFamMemAllData& member,
                 int plan, const FM_XMLNode& asked) {
  KeywordsWriter writer(clientNode.MakeChildEnd("KEYWORDS"), list, member, plan);
  if (asked.Children().empty()) writer.AddAll();

  // An entry's own tag counts only under this type. Otherwise, or when the tag is empty, the
  // element is named KW.
  const bool byTag = EqualsIgnoringCase(asked.GetAttrib("type"), "kwtag");
  for (const FM_XMLNode& entry : asked.Children()) {
    const std::string_view tag = entry.GetAttrib("tag");
    writer.AddSpecified(entry.GetAttrib("id"), byTag && !tag.empty() ? tag : kValueTag);
  }
}

}  // namespace kvw1z
