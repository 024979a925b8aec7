#include "sdk/session/attachment_paths.h"

#include <gtest/gtest.h>

#include "sdk/session/session.h"

namespace kvw1z {
namespace {

TEST(AttachmentPaths, OnlyABareNameLiesInTheAttachmentFolder) {
  g_DataFolder = "/données";
  g_ReturnType = RT_T5013;
  g_TaxYear = 2024;
  EXPECT_EQ(StoredAttachmentPath("re\xE7u.pdf"), "/données/T5013/2024/Attachments/reçu.pdf");
  EXPECT_EQ(StoredAttachmentPath("scans\\a.pdf"), "scans/a.pdf");
  EXPECT_EQ(StoredAttachmentPath("C:a.pdf"), "C:a.pdf");
}

}  // namespace
}  // namespace kvw1z
