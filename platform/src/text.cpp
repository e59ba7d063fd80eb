// Narrow and wide text. Narrow text is UTF-8 for every code page here (file names
// on this machine are UTF-8); wide characters hold code points.
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>

#include "internal.h"
#include "win32.h"

namespace tarvik::platform::detail {
namespace {

// Stands in for each sequence that to_wide's lenient mode cannot decode.
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `at`; nothing on an invalid or cut sequence
// (then `at` moves past its first byte).
std::optional<char32_t> decode_one(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The lead byte is consumed before any check, so a failure always moves `at` by exactly one
  // byte. For example, the cut pair 0xE2 0x82 fails twice, once per byte, because 0x82 is no lead.
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  int length;
  char32_t code;
  char32_t minimum;
  // The lead's high bits give the count of continuation bytes. Continuation bytes (10xxxxxx) and
  // 0xF8 and above, used as leads, reach the last branch and fail.
  if ((lead & 0xE0) == 0xC0) {
    length = 1, code = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2, code = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3, code = lead & 0x07, minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  // Checked before any continuation is read, so decoding never reads past the end of the view.
  if (text.size() - at < static_cast<std::size_t>(length)) return std::nullopt;
  for (int i = 0; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // Rejects overlong forms (0xC0 0x80 decodes to 0, below its minimum of 0x80), values past
  // U+10FFFF, and UTF-16 surrogate values.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  at += length;
  return code;
}

// Appends the one-to-four-byte UTF-8 form. For surrogates and values past U+10FFFF it returns
// false and appends nothing.
bool encode_one(char32_t code, std::string& out) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return true;
}

// Both directions: false when `strict` and the text has an invalid sequence.
bool to_wide(std::string_view text, bool strict, std::wstring& out) {
  for (std::size_t at = 0; at < text.size();) {
    auto code = decode_one(text, at);
    if (!code && strict) return false;
    // In lenient mode, each byte that decode_one rejects becomes one U+FFFD.
    out += static_cast<wchar_t>(code.value_or(kReplacement));
  }
  return true;
}

bool to_narrow(std::wstring_view text, bool strict, std::string& out) {
  for (wchar_t unit : text) {
    if (!encode_one(static_cast<char32_t>(unit), out)) {
      if (strict) return false;
      // In lenient mode, a wide unit that is a surrogate or too large becomes one '?'.
      out += '?';
    }
  }
  return true;
}

// Folds only ASCII letters, so the bytes of multi-byte UTF-8 sequences compare exactly.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The Win32 convention for both conversions: a length of -1 means "up to and
// with the NUL"; an output size of 0 asks for the size needed.
template <class Out>
int copy_converted(const Out& converted, typename Out::value_type* out, int out_size) {
  // Counts units of the converted text, which holds a NUL only if the input length took it in. For
  // example, "hé" with -1 is 4 bytes in and 3 wide units out.
  const int needed = static_cast<int>(converted.size());
  if (out_size == 0) return needed;
  // A buffer that is too short gets nothing written, not a truncated prefix.
  if (out_size < needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::copy(converted.begin(), converted.end(), out);
  return needed;
}

}  // namespace

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return lower(x) == lower(y); });
}

// Lenient: never fails, and replaces bad input instead of refusing it.
std::wstring widen(std::string_view narrow_text) {
  std::wstring out;
  to_wide(narrow_text, false, out);
  return out;
}

std::string narrow(std::wstring_view wide_text) {
  std::string out;
  to_narrow(wide_text, false, out);
  return out;
}

// Keeps a null wide argument apart from an empty string, so callers can tell the two cases apart.
std::optional<std::string> narrow_argument(LPCWSTR wide) {
  if (wide == nullptr) return std::nullopt;
  return narrow(wide);
}

}  // namespace tarvik::platform::detail

extern "C" {

// The code page is ignored: narrow text is always read as UTF-8.
int WINAPI MultiByteToWideChar(UINT, DWORD flags, LPCCH narrow, int narrow_length, LPWSTR wide,
                               int wide_length) {
  // Refuses null input, a zero length, lengths below -1, a negative output size, and a non-zero
  // output size with no buffer.
  if (narrow == nullptr || narrow_length == 0 || narrow_length < -1 || wide_length < 0 ||
      (wide_length > 0 && wide == nullptr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::size_t length =
      narrow_length == -1 ? std::strlen(narrow) + 1 : static_cast<std::size_t>(narrow_length);
  std::wstring converted;
  // With MB_ERR_INVALID_CHARS, any invalid sequence fails the whole call instead of being
  // replaced.
  if (!tarvik::platform::detail::to_wide({narrow, length}, (flags & MB_ERR_INVALID_CHARS) != 0,
                                         converted)) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  return tarvik::platform::detail::copy_converted(converted, wide, wide_length);
}

// The code page and default-character arguments are ignored. Unencodable units become '?' unless
// WC_ERR_INVALID_CHARS is set.
int WINAPI WideCharToMultiByte(UINT, DWORD flags, LPCWCH wide, int wide_length, LPSTR narrow,
                               int narrow_length, LPCCH, LPBOOL used_default_char) {
  if (wide == nullptr || wide_length == 0 || wide_length < -1 || narrow_length < 0 ||
      (narrow_length > 0 && narrow == nullptr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::size_t length =
      wide_length == -1 ? std::wcslen(wide) + 1 : static_cast<std::size_t>(wide_length);
  std::string converted;
  if (!tarvik::platform::detail::to_narrow({wide, length}, (flags & WC_ERR_INVALID_CHARS) != 0,
                                           converted)) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  if (used_default_char != nullptr) *used_default_char = FALSE;
  return tarvik::platform::detail::copy_converted(converted, narrow, narrow_length);
}
}
