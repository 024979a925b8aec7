// SQLite's own file system, with its reads, writes and syncs led through the library's seam.
#include <sqlite3.h>

#include <map>

#include "support/file_faults.h"

namespace kvw1z {
namespace {

// Null until ExposeDatabasesToFaults has run, which also makes it the guard against a second
// registration.
sqlite3_vfs* g_RealVfs = nullptr;

// A file's own methods must be the first member, for the file points at them.
struct Methods {
  sqlite3_io_methods exposed;
  const sqlite3_io_methods* real;
};

// Valid only for a file whose methods Open has swapped, since the cast relies on the layout of
// Methods.
const sqlite3_io_methods& RealMethods(const sqlite3_file* file) {
  return *reinterpret_cast<const Methods*>(file->pMethods)->real;
}

// No fault gives SQLITE_OK, which is 0, so callers can test the result as a condition. ENOSPC
// becomes SQLITE_FULL, and any other error the code of the operation.
int Fault(FileOp op, int ioError) {
  const int error = g_FileInterceptor != nullptr ? g_FileInterceptor->Intercept(op) : 0;
  return error == 0 ? SQLITE_OK : error == ENOSPC ? SQLITE_FULL : ioError;
}

int Read(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
  if (const int fault = Fault(FileOp::kRead, SQLITE_IOERR_READ)) return fault;
  return RealMethods(file).xRead(file, bytes, size, offset);
}

int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
  if (const int fault = Fault(FileOp::kWrite, SQLITE_IOERR_WRITE)) return fault;
  // A shortened write really stores its part, say 2048 of 4096 bytes, and then reports an error
  // even if that part succeeded.
  const int allowed =
      g_FileInterceptor != nullptr ? static_cast<int>(g_FileInterceptor->LimitWrite(size)) : size;
  const int status = RealMethods(file).xWrite(file, bytes, allowed, offset);
  return allowed < size ? SQLITE_IOERR_WRITE : status;
}

int Sync(sqlite3_file* file, int flags) {
  if (const int fault = Fault(FileOp::kSync, SQLITE_IOERR_FSYNC)) return fault;
  return RealMethods(file).xSync(file, flags);
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  // Open files point into this map, so it must outlive them and never move its entries; std::map
  // keeps them in place on insertion.
  static std::map<const sqlite3_io_methods*, Methods> methodsByReal;
  const int status = g_RealVfs->xOpen(g_RealVfs, name, file, flags, outFlags);
  // Without methods the file was not opened, and there is nothing to swap.
  if (file->pMethods == nullptr) return status;
  Methods& methods = methodsByReal[file->pMethods] = {*file->pMethods, file->pMethods};
  methods.exposed.xRead = Read;
  methods.exposed.xWrite = Write;
  methods.exposed.xSync = Sync;
  file->pMethods = &methods.exposed;
  return status;
}

}  // namespace

void ExposeDatabasesToFaults() {
  // Static because SQLite keeps the pointer that is registered.
  static sqlite3_vfs exposed;
  // A second call would find the exposed system as the default, and Open would then call itself
  // without end.
  if (g_RealVfs != nullptr) return;
  g_RealVfs = sqlite3_vfs_find(nullptr);
  exposed = *g_RealVfs;
  exposed.zName = "exposed";
  exposed.xOpen = Open;
  sqlite3_vfs_register(&exposed, /*makeDflt=*/1);
}

}  // namespace kvw1z
