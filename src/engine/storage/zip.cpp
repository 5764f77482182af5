/*
 * Reads and writes zip archives in memory through libzip, with its handles in `unique_ptr`s so
 * that a throw frees them. Reading checks the number of entries, and the size that each file
 * claims, before making room for it. Writing opens an archive on an empty buffer, adds a source
 * for each file and closes the archive, which is when libzip does the packing; the result is read
 * back from the same buffer. The sources point at the caller's bytes without copying them, so
 * these must live until the close.
 */
#include "engine/storage/zip.h"

#include <fmt/core.h>
#include <zip.h>

#include <memory>

#include "engine/content/content_error.h"

namespace engine {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Source SourceOf(std::string_view bytes) {
  // The 0 tells libzip that the buffer is not its to free.
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free);
  if (!source) throw std::bad_alloc();
  return source;
}

Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), &zip_discard);
  if (!archive) throw std::runtime_error("it is not a whole zip archive");
  zip_source_keep(source.get());  // the archive took the one reference, and `source` still wants its own
  return archive;
}

std::string Unpack(zip_t* archive, const zip_stat_t& facts) {
  const Entry entry(zip_fopen_index(archive, facts.index, 0), &zip_fclose);
  // Allocates by the size that the entry claims, so the caller must have held it against the limit
  // first.
  std::string bytes(facts.size, '\0');
  char beyond = 0;
  // Reading on to the end is what compares the checksum, and shows a file that is longer than it says.
  const bool whole = entry && zip_fread(entry.get(), bytes.data(), facts.size) == std::ssize(bytes) &&
                     zip_fread(entry.get(), &beyond, 1) == 0;
  if (!whole) throw std::runtime_error(fmt::format("'{}' is damaged", facts.name));
  return bytes;
}

ZipFiles UnpackAll(zip_t* archive, const ZipLimits& limits) {
  const auto count = static_cast<size_t>(zip_get_num_entries(archive, 0));
  if (count > limits.files) throw std::runtime_error(fmt::format("it holds more than {} files", limits.files));

  ZipFiles files;
  size_t room = limits.bytes;
  for (size_t i = 0; i < count; ++i) {
    zip_stat_t facts;
    if (zip_stat_index(archive, i, 0, &facts) != 0) throw std::runtime_error(zip_strerror(archive));
    // A name that ends in a slash stands for a folder, which has no bytes to unpack.
    if (std::string_view(facts.name).ends_with('/')) continue;
    // Compares with the room left, since adding claimed sizes to a sum could overflow. With a
    // limit of 100 and files of 60 and 50, 40 is left after the first and the second is refused.
    if (facts.size > room) throw std::runtime_error(fmt::format("it unpacks to more than {} bytes", limits.bytes));
    room -= facts.size;
    files[facts.name] = Unpack(archive, facts);
  }
  return files;
}

void Pack(zip_t* archive, const std::string& name, std::string_view bytes) {
  Source source = SourceOf(bytes);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) throw std::runtime_error(zip_strerror(archive));
  // Released only after the adding has succeeded; on failure libzip does not take the source, and
  // `source` frees it.
  std::ignore = source.release();  // now the archive's
  // A DOS date holds the years since 1980 from bit 9, the month from bit 5 and the day below,
  // which makes 33 here. A fixed date keeps the clock out of the bytes.
  constexpr zip_uint16_t kFirstOfJanuary1980 = (1 << 5) | 1;
  zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), 0, kFirstOfJanuary1980, 0);
}

std::string BytesOf(const Source& source) {
  zip_stat_t facts;
  if (zip_source_stat(source.get(), &facts) != 0 || zip_source_open(source.get()) != 0) {
    throw std::runtime_error("cannot read the packed archive");
  }
  std::string bytes(facts.size, '\0');
  zip_source_read(source.get(), bytes.data(), bytes.size());
  zip_source_close(source.get());
  return bytes;
}

}  // namespace

ZipFiles ReadZip(std::string_view archive, std::string_view name, const ZipLimits& limits) {
  if (archive.empty()) throw ContentError(name, "it is empty");
  try {
    // Both temporaries last until the unpacking is done, and the archive, made later, goes before
    // its source. A `bad_alloc` is no runtime error and passes through unchanged.
    return UnpackAll(Open(SourceOf(archive), ZIP_RDONLY | ZIP_CHECKCONS).get(), limits);
  } catch (const std::runtime_error& error) {
    throw ContentError(name, error.what());
  }
}

std::string WriteZip(const ZipFiles& files) {
  // The library writes nothing at all for no files; this is the end record that says "none".
  if (files.empty()) return std::string("PK\5\6").append(18, '\0');

  const Source source = SourceOf({});
  Archive archive = Open(source, ZIP_TRUNCATE);
  for (const auto& [name, bytes] : files) Pack(archive.get(), name, bytes);
  // A failed close leaves the archive open, so `archive` must still own it, both for the message
  // and for discarding it.
  if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
  std::ignore = archive.release();  // closing freed it
  return BytesOf(source);
}

}  // namespace engine
