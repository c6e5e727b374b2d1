#pragma once
// Files and folders of the program. The "Windows folder" of the original is kaw's per-user folder
// (platform::UserFolder), the program folder is platform::ProgramFolder. There is no system folder
// on this platform: GetSystemFolder gives "".
#include <QString>
#include <QtGlobal>
#include <cstdint>

namespace kaw::shell {

// Location codes of GetFileLocation.
enum LocationCode : int16_t {
    kProgramFolder = 1,
    kCurrentFolder = 2,
    kWindowsFolder = 3,  // the per-user folder
    kSystemFolder = 4,
};

// Full path of fileName (trimmed) in the folder of locationCode. A code that names no folder, or a
// folder that is unknown on this machine, gives the trimmed file name alone (never a path at the
// filesystem root). pathKind, when given, receives the location code used, or 0 for no folder.
QString GetFileLocation(const QString& fileName, int16_t locationCode, int16_t* pathKind = nullptr);

// True when the path names a file that can be opened for reading (opened and closed again).
// A folder, a missing file, an unreadable file and an empty path give false.
bool FileExists(const QString& path);

// The longest project file a window opens: 64 KiB, far beyond any project the windows write (a
// few kilobytes). A longer file is refused unread, so a huge file opened by mistake costs no memory.
inline constexpr qint64 kLongestProjectFile = 64 * 1024;

QString GetWindowsFolder();  // the per-user folder, without a final "/"
QString GetSystemFolder();   // "" (no such folder here)

}  // namespace kaw::shell
