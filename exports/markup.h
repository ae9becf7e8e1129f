// The escapes of the formats a learning-management system reads: XML text and CDATA sections,
// the gaps of a cloze question, GIFT's text, JSON strings and URL paths; and the identifier
// made from a problem's numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/typed_problem.h"

namespace transport {

// Text for an XML element or attribute: & < > " ' escaped, and the two characters XML 1.0
// cannot hold in any form (U+FFFE, U+FFFF) replaced by U+FFFD. text is well-formed UTF-8
// without control bytes (a ShownName, or the program's own text).
std::string XmlText(std::string_view text);

// A CDATA section holding text: every "]]>" in it is split between two sections, so nothing
// in the text can end the section early.
std::string Cdata(std::string_view text);

// The inside of a cloze gap's answer or feedback: } # ~ / " \ each with a backslash before it.
std::string ClozeEscape(std::string_view text);

// GIFT's text: ~ = # { } : and \ each with a backslash before it; a line end as \n, so a
// question stays on its line and no // can start a comment line.
std::string GiftEscape(std::string_view text);

// A JSON string with its quotes; < > & and every control and non-ASCII-safe separator
// (U+2028, U+2029) written as \u escapes, so the string can stand inside an HTML <script>.
std::string JsonString(std::string_view text);

// Base64 (RFC 4648, with padding).
std::string Base64(std::string_view bytes);

// A file's path for an href: every byte outside A-Z a-z 0-9 - . _ ~ / percent-encoded.
std::string UrlPath(std::string_view path);

// "transport-" and 16 hexadecimal digits: the 64-bit FNV-1a hash of the problem's numbers
// (the counts, stocks, needs, costs, the prohibited routes, the maximum and, with limits, every
// route's limit), the same for the
// same problem in every set and on every machine.
std::string ProblemId(const TypedProblem& problem);

}  // namespace transport
