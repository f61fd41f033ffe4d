#pragma once
// Small file routines of the whole program: the parts of a file name, a file
// test with wildcards, the removable-drive test, reading and writing a whole
// file as one string with retries and an optional numbered message, deleting
// and copying, a read-through test of a text file and a one-line text file.
//
// Files are read and written byte for byte (texts are CP1252). Every whole
// file is written through the atomic writer (platform/system/files.h): a
// write that fails leaves the old file as it was. "/" and "\" both separate
// folders when a name is taken apart.
//
// Messages: f_ReadFileToString prepares message 20040, f_WriteStringToFile
// message 20050, 20051 or 20052 (kind error, the file name as title and value) when the
// caller allows messages; neither raises.
#include <cstdint>
#include <stdexcept>
#include <string>

std::string f_FileExt(const std::string& fileName);
std::string f_FileBaseName(const std::string& path);
std::string f_ProjectName(const std::string& path);
bool f_IsRemovableDrive(const std::string& path);
std::string f_UrlFileName(const std::string& url);
bool f_FileExists(const std::string& fileName);

// Reads byteCount bytes from the start (-1: the whole file) into text; true
// only when all were read, text unchanged otherwise.
bool f_ReadFileToString(const std::string& fileName, std::string& text, bool showMessage,
                        std::int32_t byteCount = -1);
// Writes the text as the whole file, with up to four tries 300 ms apart
// while the cause may pass; a permanent cause is answered at once. A link in
// place of the file is followed only with followLink (the user's own file
// saved through his link).
bool f_WriteStringToFile(const std::string& fileName, const std::string& text, bool showMessage,
                         bool followLink = false);
// The message that tells why the last whole-file write failed: 20050
// (held by another program, or a cause the system does not name), 20051
// (the file would change hands), 20052 (a link or no regular file stands in
// its place), and with the file's name and its folder: 96600 (the folder
// does not exist), 96601 (the folder may not be written), 96602 (a
// read-only drive), 96603 (the drive is full), 96604 (the file is
// write-protected), 96605 (the name is too long).
std::int32_t f_LastWriteMessage();
// Prepares that message (kind error) for the file that was not written.
void P_SetLastWriteMeld(const std::string& fileName);
bool f_DeleteFileRetry(const std::string& fileName, std::int32_t tries);
bool f_CopyFile(const std::string& sourceFile, const std::string& targetFile);

namespace vx {
class file_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
} // namespace vx
