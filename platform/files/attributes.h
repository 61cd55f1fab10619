#pragma once
// The original's file attributes. ReadOnly is the write permission; Archive, which the live-file
// hand-off between Tavrix and the Uploader relies on, is the user extended attribute
// "user.tavrix.archive", or a hidden marker file beside the file where the file system has no
// user extended attributes. Errors: 52 empty name, 53 missing file, 55 file open, 75 refused.
#include <string>
#include <string_view>

namespace files {

enum Attribute : int {
    AttrNormal = 0,
    AttrReadOnly = 1,
    AttrHidden = 2,  // names starting with '.'
    AttrSystem = 4,
    AttrDirectory = 16,
    AttrArchive = 32,
};

int getAttr(std::string_view path);

// Applies ReadOnly and Archive; the other bits have no effect here.
void setAttr(std::string_view path, int bits);

// Sets Archive after a write through this layer; a failure is not the writer's concern.
void markArchived(const std::string& realPath) noexcept;

// The marker file's name for a file name: ".<name>.tavrix-archive".
std::string archiveMarkerName(std::string_view name);

// Test hook: behave as on a file system without user extended attributes.
void setArchiveMarkerOnlyForTest(bool markerOnly);

namespace detail {
// Removes the marker of a file that is gone or renamed.
void dropArchiveMarker(const std::string& realPath) noexcept;
// No write permission bit at all: the original's read-only file.
bool isReadOnlyMode(unsigned mode);
}  // namespace detail

}  // namespace files
