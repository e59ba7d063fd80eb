// Private-profile (INI file) reading: our own declaration, shaped like the
// platform's calls. Only reading is offered.
//
// How a file is read:
// - Lines end at LF, CR LF or a lone CR. A UTF-8 byte-order mark at the start is
//   skipped; the text ends at the first NUL byte.
// - Spaces and tabs around section names, key names and values are trimmed.
// - "[name]" starts a section; text after the first ']' is ignored. A '[' line
//   without ']' is ignored, and so are lines before the first section.
// - "key=value" splits at the first '='; a line without '=' is ignored.
// - A line whose first non-blank character is ';' is a comment. There are no
//   comments after a value: "Volume=-500 ; loud" has the value "-500 ; loud".
// - A value enclosed in a matching pair of double or single quotes loses the
//   pair; quotes elsewhere are kept.
// - Section and key names compare without regard to ASCII case. When a section
//   name occurs more than once, only its first occurrence is read (its later ones
//   still appear in the list of section names); within a section the first line
//   of a key wins.
// - Sections with an empty name are left out of the list of section names (an
//   empty name would end a double-NUL list).
// - A missing or unreadable file, or a directory, reads as an empty file.
// - The file read last stays parsed and answers the calls that name it until its
//   size or its time of last change differs; then it is read again.
#pragma once

#include "win32.h"

extern "C" {

// All section names in file order, each NUL-terminated, then one more NUL. A name
// that does not fit whole is left out with all names after it; then the result is
// size - 2. Otherwise the result is the number of characters written, the final
// NUL not counted.
DWORD WINAPI GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR file_name);
DWORD WINAPI GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR file_name);

// The value of a key, or the default (trailing blanks removed; null means "").
// A null section lists the section names and a null key the section's key names,
// as above. A value longer than the buffer is cut to size - 1 characters and the
// result is size - 1.
DWORD WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR default_value,
                                      LPSTR buffer, DWORD size, LPCSTR file_name);
DWORD WINAPI GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR default_value,
                                      LPWSTR buffer, DWORD size, LPCWSTR file_name);

// The key's value read as a decimal integer with an optional sign, up to the first
// other character (no digits give 0; beyond 32 bits it saturates). A missing key
// or an empty value gives the default.
UINT WINAPI GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT default_value, LPCSTR file_name);
UINT WINAPI GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT default_value,
                                  LPCWSTR file_name);
}

#ifdef UNICODE
#define GetPrivateProfileSectionNames GetPrivateProfileSectionNamesW
#define GetPrivateProfileString GetPrivateProfileStringW
#define GetPrivateProfileInt GetPrivateProfileIntW
#else
#define GetPrivateProfileSectionNames GetPrivateProfileSectionNamesA
#define GetPrivateProfileString GetPrivateProfileStringA
#define GetPrivateProfileInt GetPrivateProfileIntA
#endif
