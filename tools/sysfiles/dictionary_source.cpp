/*
 * Parses dictionary files into blocks of keywords and code lists for one return type. ParseFile
 * goes through the lines and hands each statement to its own method, together with its body when
 * it is a list or a group; an include comes back to ParseFile for another file. One Parser serves
 * all the files, so that its set of parsed paths and its result span them. Keywords for other
 * return types are checked line by line but not kept. CrossCheck runs last, on the complete
 * result.
 */
#include "sysfiles/dictionary_source.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <span>
#include <utility>

#include "keywords/dictionary/code_list_tables.h"
#include "keywords/dictionary/code_text.h"
#include "platform/os/ascii.h"
#include "sysfiles/attributes.h"
#include "sysfiles/cross_checks.h"

namespace kvw1z::sysfiles {
namespace {

using Words = std::span<const std::string>;

constexpr size_t kMaxNameLength = 32;
constexpr Interval kControlNumbers = Between(9900, 9999);

bool IsNameCharacter(char c) { return IsLetterOrDigit(c) || c == '-' || c == '_'; }

const std::string& CheckedName(const Line& line, const std::string& name) {
  if (name.size() > kMaxNameLength || !std::all_of(name.begin(), name.end(), IsNameCharacter))
    line.Fail("a name has at most 32 letters, digits, hyphens and underscores");
  return name;
}

// 3 "Its text" [single-use]
CodeSource ParseCode(const Line& line) {
  CodeSource code;
  const std::vector<std::string> words = line.Words();
  code.code = line.Number(words[0], 0, INT32_MAX);
  for (const std::string& word : Words(words).subspan(1)) {
    // The opening quote is still on the word, which tells a text from an attribute even when the
    // text reads `single-use`.
    if (word.starts_with('"'))
      code.text = line.OemText(word.substr(1), kMaxCodeTextLength);
    else if (word == "single-use")
      code.isSingleUse = true;
    else
      line.Fail("unknown attribute '" + word + "'");
  }
  // Each pass puts one marker character in place of six, until none are left. The length limit was
  // applied before this, to the text as written.
  for (size_t at; (at = code.text.find("{year}")) != code.text.npos;)
    code.text.replace(at, 6, 1, kYearMarker);
  return code;
}

// The lines between the first of `lines` and its `end`. All of them are taken off `lines`.
std::span<const Line> TakeBody(std::span<const Line>& lines) {
  // The body ends at the first line that does not begin with a digit, and that line must be `end`
  // alone. A `group` or `list` inside a body therefore counts as a missing `end`, reported at the
  // line that opened the body.
  const auto end = std::find_if(lines.begin() + 1, lines.end(),
                                [](const Line& line) { return !IsDigit(line.text.front()); });
  if (end == lines.end() || end->Words() != std::vector<std::string>{"end"})
    lines.front().Fail("no `end` closes this");
  const std::span<const Line> body(lines.begin() + 1, end);
  // The two extra lines are the opening one and the `end`.
  lines = lines.subspan(body.size() + 2);
  return body;
}

const Line& TakeLine(std::span<const Line>& lines) {
  return std::exchange(lines, lines.subspan(1)).front();
}

class Parser {
 public:
  explicit Parser(ReturnType returnType) : returnType_(returnType) {}

  void ParseFile(const SourceFile& file);
  DictionarySource Take() { return std::move(source_); }

 private:
  void ParseInclude(const Line& line, Words words);
  void ParseList(const Line& line, Words words, std::span<const Line> body);
  void ParseGroup(const Line& line, Words words, std::span<const Line> body);
  void ParseLoneKeyword(const Line& line);
  KeywordSource ParseKeyword(const Line& line, KeywordSource keyword) const;

  ReturnType returnType_;
  std::set<std::filesystem::path> parsedFiles_;
  DictionarySource source_;
};

void Parser::ParseFile(const SourceFile& file) {
  // The path is recorded before the lines are parsed, so files that include each other do not
  // recurse without end. It is normalized first, since `shared/../t2/a.txt` and `t2/a.txt` are the
  // same file.
  if (!parsedFiles_.insert(std::filesystem::path(file.path).lexically_normal()).second) return;
  const std::vector<Line> lines = LinesOf(file);
  for (std::span<const Line> rest = lines; !rest.empty();) {
    // This refers to an element of `lines`, not to the span, so it stays valid when TakeBody moves
    // `rest` on within the same call.
    const Line& line = rest.front();
    const std::vector<std::string> words = line.Words();
    if (words[0] == "include")
      ParseInclude(TakeLine(rest), Words(words).subspan(1));
    else if (words[0] == "list")
      ParseList(line, Words(words).subspan(1), TakeBody(rest));
    else if (words[0] == "group")
      ParseGroup(line, Words(words).subspan(1), TakeBody(rest));
    else
      ParseLoneKeyword(TakeLine(rest));
  }
}

void Parser::ParseInclude(const Line& line, Words words) {
  if (words.size() != 1) line.Fail("`include` takes one file");
  // The name is taken relative to the folder of the including file, not to the current folder.
  const auto path = std::filesystem::path(line.place.file).replace_filename(words[0]);
  if (!std::filesystem::is_regular_file(path)) line.Fail("there is no file " + words[0]);
  ParseFile(ReadSourceFile(path.lexically_normal()));
}

// list 20 [default=3] [complete]
void Parser::ParseList(const Line& line, Words words, std::span<const Line> body) {
  // A number already in the map leaves the earlier list as it is, so `list.place` in the message
  // below is where that one stands.
  const auto [entry, isNew] = source_.codeLists.emplace(line.Number(words[0], 1, UINT16_MAX - 1),
                                                        CodeListSource{line.place});
  CodeListSource& list = entry->second;
  if (!isNew) line.Fail("code list " + words[0] + " is already at " + list.place.ToString());
  for (const std::string& word : words.subspan(1)) {
    if (word.starts_with("default="))
      list.defaultCode = line.Number(word.substr(8), 1, UINT16_MAX);
    else if (word == "complete")
      list.isComplete = true;
    else
      line.Fail("`list` takes a number, `default=` a code, and `complete`");
  }

  std::set<int> codes;
  for (const Line& codeLine : body) {
    list.codes.push_back(ParseCode(codeLine));
    if (!codes.insert(list.codes.back().code).second) codeLine.Fail("the list has this code twice");
  }
}

// group [linked NAME] [attribute...]
void Parser::ParseGroup(const Line& line, Words words, std::span<const Line> body) {
  Block group{line.place, true};
  if (words.size() >= 2 && words[0] == "linked") {
    group.linkedName = CheckedName(line, words[1]);
    words = words.subspan(2);
  }
  // The attributes of the group's line become the starting values of each keyword in it, which the
  // keyword's own words may then change.
  KeywordSource common;
  for (const std::string& word : words) ApplyAttribute(line, word, returnType_, common);
  const bool isLinked = !group.linkedName.empty();
  // Set after the attributes, so it overrides a storage word on the line of a linked group.
  if (isLinked) common.storage = StorageClass::kNone;
  // How often the group occurs is told by its first keyword alone.
  const int rows = std::exchange(common.occurs, std::nullopt).value_or(isLinked ? 1 : kRepeating);

  if (body.empty()) line.Fail("the group has no keyword");
  for (const Line& keywordLine : body) {
    KeywordSource keyword = ParseKeyword(keywordLine, common);
    // A keyword may repeat the storage word of its group but not choose another.
    if (keyword.storage != common.storage) keywordLine.Fail("a group is stored as a whole");
    if (keyword.isWanted) group.keywords.push_back(std::move(keyword));
  }
  // A group with no keyword for this return type leaves no block, and so uses up no group number.
  if (group.keywords.empty()) return;
  // This is the first keyword that was kept, which need not be the first in the file. Its own
  // `occurs` goes before that of the group.
  if (!group.keywords.front().occurs) group.keywords.front().occurs = rows;
  source_.blocks.push_back(std::move(group));
}

void Parser::ParseLoneKeyword(const Line& line) {
  KeywordSource keyword = ParseKeyword(line, {});
  if (keyword.isWanted) source_.blocks.push_back({line.place, false, {}, {std::move(keyword)}});
}

// 107 [NAME] [attribute...]
KeywordSource Parser::ParseKeyword(const Line& line, KeywordSource keyword) const {
  const std::vector<std::string> words = line.Words();
  keyword.place = line.place;
  // The number is stored in a signed 16-bit field.
  keyword.number = line.Number(words[0], 1, INT16_MAX);
  if (kControlNumbers.Contains(keyword.number)) line.Fail("9900 to 9999 are control numbers");

  // A capital letter marks a name, as the attribute words are in lower case: `10 Sin` names the
  // keyword, while `10 sin` sets its type.
  const bool isNamed = words.size() > 1 && IsUpper(words[1].front());
  keyword.name = isNamed ? CheckedName(line, words[1]) : "KW" + words[0];
  for (const std::string& word : Words(words).subspan(isNamed ? 2 : 1))
    ApplyAttribute(line, word, returnType_, keyword);
  return keyword;
}

}  // namespace

DictionarySource ParseDictionary(ReturnType returnType, const std::vector<SourceFile>& files) {
  Parser parser(returnType);
  for (const SourceFile& file : files) parser.ParseFile(file);
  DictionarySource source = parser.Take();
  CrossCheck(source, returnType);
  return source;
}

}  // namespace kvw1z::sysfiles
