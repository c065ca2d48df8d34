/*
 * Packs save files into a 7z archive and reads them back into memory through libarchive's
 * streaming calls. Pack takes each entry through header, data and finish, then closes the archive.
 * ListFiles and ReadFiles vet the start header first, then walk the entries in archive order;
 * Unpack is ReadFiles with no names. Statuses from the library go through Check, which turns
 * failures into a SaveError by way of Fail, and small handle types free the library's objects when
 * that exception unwinds.
 */
#include "persistence/in_process_archiver.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/save_error.h"

namespace voxisle {

namespace fs = std::filesystem;

namespace {

// Used both as the library's read size for the file and as the largest step in which ReadFiles
// grows a file's bytes.
constexpr std::size_t BLOCK = 64 * 1024;

// Owns the writer, so a throw between opening and closing still frees it. The result of the free
// is dropped, which is why Pack closes explicitly and checks that.
struct WriteHandle {
    archive* a = archive_write_new();
    ~WriteHandle() { archive_write_free(a); }
};
struct ReadHandle {
    archive* a = archive_read_new();
    ~ReadHandle() { archive_read_free(a); }
};
// Needed only for writing: when reading, the entry belongs to the reader and must not be freed.
struct EntryHandle {
    archive_entry* e = archive_entry_new();
    ~EntryHandle() { archive_entry_free(e); }
};
[[noreturn]] void Fail(const fs::path& archive, const std::string& what,
                       SaveCause cause = SaveCause::Damaged) {
    throw SaveError(cause, archive.string() + ": " + what);
}

// A failure the system explains (a full disk, a folder without write permission) carries its
// errno's cause; any other failure of the library is a damaged archive.
void Check(archive* a, int status, const fs::path& path, const char* step) {
    // The library's codes fall as they worsen, so this lets success, end of archive and warnings
    // through, and only what is worse than a warning throws. Callers that must tell those apart
    // test the status themselves.
    if (status >= ARCHIVE_WARN) return;
    const char* why = archive_error_string(a);
    const int error = archive_errno(a);
    // The library also reports codes of its own, some negative, so only positive ones are taken as
    // errno values. One that maps to no particular cause is counted as damage.
    SaveCause cause = error > 0 ? SaveError::CauseOfErrno(error) : SaveCause::Damaged;
    if (cause == SaveCause::Other) cause = SaveCause::Damaged;
    std::string text = std::string(step) +
                       " failed: " + (why != nullptr ? why : "the archive is damaged or cut short");
    if (error > 0) text += std::string(" (") + std::strerror(error) + ")";
    Fail(path, text, cause);
}

// Works bit by bit without a table, which is enough for the 20 bytes it is given.
std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t count) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        // Subtracting the low bit from zero makes a mask: a 1 gives all ones, so the polynomial is
        // mixed in; a 0 gives zero, leaving just the shift.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint64_t LittleEndian(const std::uint8_t* bytes, int count) {
    std::uint64_t value = 0;
    // The cast comes before the shift because a byte promotes to int, too narrow for the shifts of
    // 32 and more that 8-byte values need. Bytes 00 01 give 256.
    for (int i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return value;
}

// The archive's start header must be whole and point at a header inside the file before the
// library sees it: the library sizes a buffer by that header's length unchecked.
void CheckStartHeader(const fs::path& archive) {
    constexpr std::size_t START_HEADER = 32;
    constexpr std::uint64_t MAX_HEADER = 1 << 20;  // a save's header is a few hundred bytes
    std::ifstream in(archive, std::ios::binary);
    std::array<std::uint8_t, START_HEADER> header{};
    in.read(reinterpret_cast<char*>(header.data()), START_HEADER);
    // A file that is missing or shorter than 32 bytes yields a short count and is reported here
    // too.
    if (in.gcount() != static_cast<std::streamsize>(START_HEADER) ||
        std::memcmp(header.data(), "7z\xBC\xAF\x27\x1C", 6) != 0) {
        Fail(archive, "not a 7z archive");
    }
    // The checksum in bytes 8 to 11 covers bytes 12 to 31, which hold the offset and size read
    // next.
    if (Crc32(header.data() + 12, 20) != LittleEndian(header.data() + 8, 4)) {
        Fail(archive, "the archive's start header is damaged");
    }
    const std::uint64_t offset = LittleEndian(header.data() + 12, 8);
    const std::uint64_t size = LittleEndian(header.data() + 20, 8);
    const std::uint64_t fileSize = fs::file_size(archive);
    // The order keeps the sum from wrapping: size and offset are bounded before they are added. In
    // a file of 1000 bytes, offset 900 with size 68 ends exactly at 1000 and passes; size 69
    // fails.
    if (size > MAX_HEADER || offset > fileSize || START_HEADER + offset + size > fileSize) {
        Fail(archive, "the archive is cut short or its header is damaged");
    }
}

}  // namespace

InProcessArchiver::InProcessArchiver(int compressionLevel) : level(compressionLevel) {
    if (level < 0 || level > 9) throw std::invalid_argument("compression level is 0 ... 9");
}

void InProcessArchiver::Pack(const std::vector<PackEntry>& entries, const fs::path& archive) const {
    WriteHandle out;
    Check(out.a, archive_write_set_format_7zip(out.a), archive, "choosing 7z");
    Check(out.a, archive_write_set_format_option(out.a, "7zip", "compression", "lzma2"), archive,
          "choosing LZMA2");
    Check(out.a,
          archive_write_set_format_option(out.a, "7zip", "compression-level",
                                          std::to_string(level).c_str()),
          archive, "choosing the level");
    // Must come before the open, which would truncate an existing file.
    if (fs::exists(archive)) Fail(archive, "already exists", SaveCause::Other);
    Check(out.a, archive_write_open_filename(out.a, archive.c_str()), archive, "opening");

    for (const PackEntry& file : entries) {
        EntryHandle entry;
        archive_entry_set_pathname(entry.e, file.name.c_str());
        // The size is declared before any data is streamed, so it has to match what Stream will
        // write.
        archive_entry_set_size(entry.e, static_cast<la_int64_t>(file.size));
        archive_entry_set_filetype(entry.e, AE_IFREG);
        archive_entry_set_perm(entry.e, 0644);
        archive_entry_set_mtime(entry.e, std::time(nullptr), 0);
        Check(out.a, archive_write_header(out.a, entry.e), archive, "writing an entry");
        // The library pads an entry written short with zeros and cuts one written long: the
        // stream refuses both, so what is packed is what was written.
        file.Stream([&](const char* bytes, std::size_t count) {
            if (archive_write_data(out.a, bytes, count) != static_cast<la_ssize_t>(count)) {
                // The fatal status makes Check throw even for a short count for which the library
                // recorded no error.
                Check(out.a, ARCHIVE_FATAL, archive, ("packing " + file.name).c_str());
            }
        });
        Check(out.a, archive_write_finish_entry(out.a), archive, "finishing an entry");
    }
    // The 7z header is written on closing, so a full disk may show up only here.
    Check(out.a, archive_write_close(out.a), archive, "closing");
}

std::vector<std::string> InProcessArchiver::ListFiles(const fs::path& archive) {
    CheckStartHeader(archive);
    ReadHandle in;
    Check(in.a, archive_read_support_format_7zip(in.a), archive, "choosing 7z");
    Check(in.a, archive_read_open_filename(in.a, archive.c_str(), BLOCK), archive, "opening");
    std::vector<std::string> names;
    for (;;) {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(in.a, &entry);
        // Tested before Check, which would let the end of the archive pass as success and leave no
        // entry to read.
        if (status == ARCHIVE_EOF) break;
        Check(in.a, status, archive, "reading an entry");
        const char* pathname = archive_entry_pathname(entry);
        if (archive_entry_filetype(entry) == AE_IFREG && pathname != nullptr) {
            // Copied at once, since the next header reuses the entry. Folders are kept here,
            // whereas ReadFiles matches on the bare file name.
            names.emplace_back(pathname);
        }
    }
    return names;
}

std::vector<SaveEntry> InProcessArchiver::Unpack(const fs::path& archive,
                                                 std::uint64_t maxFileBytes) const {
    return ReadFiles(archive, {}, maxFileBytes);
}

std::vector<SaveEntry> InProcessArchiver::ReadFiles(const fs::path& archive,
                                                    const std::vector<std::string>& names,
                                                    std::uint64_t maxFileBytes) {
    CheckStartHeader(archive);
    ReadHandle in;
    Check(in.a, archive_read_support_format_7zip(in.a), archive, "choosing 7z");
    Check(in.a, archive_read_open_filename(in.a, archive.c_str(), BLOCK), archive, "opening");
    std::vector<SaveEntry> files;
    // Entries are unpacked in order: stopping once the wanted ones are read spares the rest.
    while (names.empty() || files.size() < names.size()) {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(in.a, &entry);
        if (status == ARCHIVE_EOF) break;
        Check(in.a, status, archive, "reading an entry");
        if (archive_entry_filetype(entry) != AE_IFREG) continue;
        const char* pathname = archive_entry_pathname(entry);
        // Like the program's "e": the file's own name, without the folders it was packed in.
        const std::string name = fs::path(pathname != nullptr ? pathname : "").filename().string();
        if (name.empty() || name == "." || name == "..") continue;
        // Unwanted entries are skipped before the checks below, so they count neither as
        // duplicates nor towards MAX_FILES.
        if (!names.empty() && std::find(names.begin(), names.end(), name) == names.end()) continue;
        // With folders dropped, a/x and b/x would both become x.
        if (std::any_of(files.begin(), files.end(),
                        [&](const SaveEntry& file) { return file.name == name; })) {
            Fail(archive, "holds two files named " + name);
        }
        if (files.size() == MAX_FILES) {
            Fail(archive, "holds more than " + std::to_string(MAX_FILES) + " files");
        }
        const auto tooLarge = [&] {
            Fail(archive, name + " is larger than " + std::to_string(maxFileBytes) + " bytes");
        };
        SaveEntry& file = files.emplace_back(SaveEntry{name, {}});
        if (archive_entry_size_is_set(entry)) {
            const auto size = static_cast<std::uint64_t>(archive_entry_size(entry));
            // Refuses on the declared size before anything is unpacked or reserved; a negative
            // size turns huge in the cast and is refused too.
            if (size > maxFileBytes) tooLarge();
            file.bytes.reserve(static_cast<std::size_t>(size));  // within maxFileBytes
        }
        for (;;) {
            const std::size_t at = file.bytes.size();
            // Room for one more block, or for the byte that shows the file is too large.
            const auto room =
                static_cast<std::size_t>(std::min<std::uint64_t>(BLOCK, maxFileBytes - at + 1));
            file.bytes.resize(at + room);
            const la_ssize_t got = archive_read_data(in.a, file.bytes.data() + at, room);
            // Trims the room not filled; an error code counts as no bytes.
            file.bytes.resize(at + static_cast<std::size_t>(std::max<la_ssize_t>(got, 0)));
            if (got == 0) break;
            if (got < 0) Check(in.a, static_cast<int>(got), archive, ("unpacking " + name).c_str());
            if (got < 0) break;  // a warning: the data so far stands
            if (file.bytes.size() > maxFileBytes) tooLarge();
        }
    }
    return files;
}

}  // namespace voxisle
