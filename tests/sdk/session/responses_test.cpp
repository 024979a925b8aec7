/*
 * Checks how a response gets its error text and session header, and how it goes out to a buffer or
 * a file, where the result is compared with what Serialize gives for the same tree.
 */
#include "sdk/session/responses.h"

#include <gtest/gtest.h>

#include "sdk/session/session.h"
#include "support/temp_folder.h"

namespace kvw1z {
namespace {

TEST(Responses, AnErrorNamesANamelessRootAndIsCutBetweenCharacters) {
  FM_XMLNode root;
  // Two of the three multibyte characters survive whole; a cut that left part of the third would
  // fail the comparison.
  ReportXmlError(root, std::string(509, 'x') + HostText("日本語"));
  EXPECT_EQ(root.GetXmlTag(), "KVPRO_RESPONSE");
  EXPECT_EQ(root.FindChild("ERRMSG")->GetData(), std::string(509, 'x') + HostText("日本"));
}

TEST(Responses, TheHeaderDescribesTheSession) {
  g_ReturnType = RT_T5013;
  g_TaxYear = 2024;
  FM_XMLNode root("R");
  AddResponseHeader(root);
  std::string tags;
  for (const FM_XMLNode& child : root.Children()) tags += child.GetXmlTag() + ' ';
  ASSERT_EQ(tags, "TIMESTART VERSION YEAR PRODUCT ");
  EXPECT_EQ(root.FindChild("TIMESTART")->GetData().size(), 14U);
  EXPECT_EQ(root.FindChild("YEAR")->GetData(), "2024");
  EXPECT_EQ(root.FindChild("PRODUCT")->GetData(), "KVPROT5013");
}

TEST(Responses, TheBufferMustHoldTheDocumentAndItsNul) {
  const FM_XMLNode root("R", "data");
  const std::string document = root.Serialize();
  std::string buffer(document.size() + 1, '#');
  EXPECT_EQ(WriteResponseToBuffer(root, nullptr, buffer.size()), KVW1Z_E_RESPONSE_WRITE);
  // One byte short: the text would fit, but not its NUL. The first byte is then set to NUL and the
  // rest stays '#'.
  EXPECT_EQ(WriteResponseToBuffer(root, buffer.data(), document.size()), KVW1Z_E_RESPONSE_WRITE);
  EXPECT_EQ(buffer, '\0' + std::string(document.size(), '#'));
  EXPECT_EQ(WriteResponseToBuffer(root, buffer.data(), buffer.size()), KVW1Z_S_OK);
  EXPECT_EQ(buffer, document + '\0');
}

TEST(Responses, AFileThatCannotBeOpenedIsToldFromOneThatCannotBeWritten) {
  const TempFolder folder;
  const FM_XMLNode root("R", "data");
  // The 500 bytes already there outnumber the document's, so leftovers would show if the file were
  // not truncated.
  EXPECT_EQ(WriteResponseToFile(root, folder.Write("out.xml", std::string(500, 'x'))), KVW1Z_S_OK);
  EXPECT_EQ(folder.Read("out.xml"), root.Serialize());
  EXPECT_EQ(WriteResponseToFile(root, folder.Path("missing/out.xml")), KVW1Z_E_RESPONSE_FILE_OPEN);
  // On Linux /dev/full can be opened, but a write to it fails for lack of space.
  EXPECT_EQ(WriteResponseToFile(root, "/dev/full"), KVW1Z_E_RESPONSE_WRITE);
}

}  // namespace
}  // namespace kvw1z
