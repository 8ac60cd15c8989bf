// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tonvista::utils {

/// UTF-8 text as an XML document (SVG, MusicXML) may hold it, in an element's content or in an
/// attribute's value between either kind of quotes: & < > " ' become entities, and what XML 1.0
/// cannot hold at all, escaped or not (control characters but tab, line feed and carriage return,
/// U+FFFE and U+FFFF, bytes that are not UTF-8), becomes U+FFFD, the replacement character.
[[nodiscard]] std::string xmlEscaped(std::string_view utf8);

/// The same text with the characters XML 1.0 cannot hold replaced as xmlEscaped() replaces them,
/// but nothing escaped: for text that a library escapes itself (a QPainter's text on an SVG page).
[[nodiscard]] std::string xmlCharactersOnly(std::string_view utf8);

} // namespace tonvista::utils
