// The files that an update writes into the session's attachment folder, and nowhere else.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvw1z {

struct WrittenAttachment {
  std::string path;                       // where the file was written, or was to be
  std::optional<std::string> storedName;  // the keyword's value; nothing when it was not written
};

// Unless `Keep` is called, the folder is put back as it was when the object goes.
class AttachmentFiles {
 public:
  explicit AttachmentFiles(int clientId) : clientId_(clientId) {}
  ~AttachmentFiles();
  AttachmentFiles(const AttachmentFiles&) = delete;
  AttachmentFiles& operator=(const AttachmentFiles&) = delete;

  // Of a bare name only the extension counts: the file gets the client's next free name. A name
  // with a drive or folder must lead into the attachment folder, and may replace a file there.
  WrittenAttachment Write(std::string_view name, std::string_view bytes);

  // Puts back what the last successful Write changed.
  void UndoLast();

  void Keep();

 private:
  struct Change {
    std::string path;
    std::optional<std::string> backup;  // the path of what it held; nothing for a new file
  };

  WrittenAttachment WriteUnderFreeName(std::string_view extension, std::string_view bytes);
  bool WriteAt(const std::string& path, std::string_view bytes);

  int clientId_;
  std::vector<Change> changes_;
};

}  // namespace kvw1z
