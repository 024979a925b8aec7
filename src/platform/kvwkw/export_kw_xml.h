// Writes the stored values and diagnostics of clients as XML, as a request's CLIENTTEMPLATE asks.
#pragma once

#include <string>

namespace kvw1z {

class CFamFile;
class CFamMemAllData;
class CKwList;
class FM_XMLNode;

class CExportKwXML {
 public:
  using MessageTexts = std::string (*)(int msgNo);

  CExportKwXML(const CKwList& list, MessageTexts messageText)
      : list_(list), messageText_(messageText) {}

  // The elements that a response opens with, and the request when its template says echo="true".
  void ExportHeader(FM_XMLNode& root, const FM_XMLNode& request) const;

  // Each adds a FAMILY: with plan 0 of every member, or with one plan of one. False when a member's
  // permanent record is cut.
  [[nodiscard]] bool ExportFamily(FM_XMLNode& root, const CFamFile& family,
                                  const FM_XMLNode& clientTemplate) const;
  [[nodiscard]] bool ExportClient(FM_XMLNode& root, const CFamFile& family,
                                  const CFamMemAllData& member, int plan,
                                  const FM_XMLNode& clientTemplate) const;

 private:
  bool AddClient(FM_XMLNode& familyNode, const CFamMemAllData& member, int plan,
                 const FM_XMLNode& clientTemplate) const;
  void AddDiagnostics(FM_XMLNode& clientNode, const CFamMemAllData& member, int plan) const;

  const CKwList& list_;
  MessageTexts messageText_;
};

}  // namespace kvw1z
