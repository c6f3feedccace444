/*
 * Builds HTML as strings, with HtmlEscaped as the escaper that every builder runs text through.
 * Utf8Length checks each multibyte sequence, so a malformed byte becomes U+FFFD and scanning
 * resumes at the next byte. HtmlTable gathers its options through chained setters and its rows as
 * finished markup in rows_, and Html assembles the table from both, so the setters may be called
 * at any time before Html. HtmlDocument wraps a body with the inline style sheet and script.
 */
#include "host/output/html_page.h"

#include <algorithm>

#include "host/output/html_assets.h"
#include "util/format.h"

namespace sptdc::host {

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the UTF-8 sequence at text[i] when it is a well-formed one,
// with *code its character; else 0.
std::size_t Utf8Length(const std::string& text, std::size_t i, unsigned int* code) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  // 0xC0 and 0xC1 are excluded because they can only start overlong two-byte forms; leads above
  // 0xF4 would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, *code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, *code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, *code = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off at the end of the text is malformed.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    *code = (*code << 6) | (byte(i + k) & 0x3F);
  }
  // Rejects overlong forms: E0 80 80 decodes to 0, below 0x800. Also rejects surrogates and values
  // past U+10FFFF.
  const unsigned int kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (*code < kSmallest[length] || *code > 0x10FFFF || (*code >= 0xD800 && *code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string HtmlEscaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x80) {
      // A C1 control is well-formed but not allowed in HTML text.
      unsigned int code = 0;
      const std::size_t length = Utf8Length(text, i, &code);
      // code > 0x9F turns U+0080 to U+009F (C2 80 to C2 9F) into U+FFFD.
      out += length && code > 0x9F ? text.substr(i, length) : kReplacement;
      // On a bad sequence only one byte is consumed, so E2 41 gives U+FFFD followed by "A".
      i += length ? length : 1;
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        // Only tab and LF survive among the controls; CR and DEL become U+FFFD.
        out +=
            (u < 0x20 && c != '\t' && c != '\n') || u == 0x7F ? std::string(kReplacement) : std::string(1, c);
    }
    ++i;
  }
  return out;
}

HtmlCell HtmlCell::Markup(std::string html) {
  HtmlCell cell(std::move(html));
  cell.isMarkup = true;
  return cell;
}

HtmlTable::HtmlTable(std::string caption, std::vector<HtmlColumn> columns)
    : caption_(std::move(caption)), columns_(std::move(columns)) {}

HtmlTable& HtmlTable::Id(std::string id) {
  id_ = std::move(id);
  return *this;
}

HtmlTable& HtmlTable::Sortable() {
  classes_.push_back("sortable");
  return *this;
}

HtmlTable& HtmlTable::FilterByKind(std::string noun) {
  filterNoun_ = std::move(noun);
  return *this;
}

HtmlTable& HtmlTable::Cards() {
  classes_.push_back("cards");
  return *this;
}

void HtmlTable::AddRow(const std::vector<HtmlCell>& cells, const std::string& kind) {
  // The kind is escaped into both the class and data-kind; an empty kind writes a bare row.
  rows_ += kind.empty() ? "<tr>"
                        : "<tr class=\"" + HtmlEscaped(kind) + "\" data-kind=\"" + HtmlEscaped(kind) + "\">";
  // Cells beyond the column count are dropped; fewer cells leave the row short.
  for (std::size_t i = 0; i < cells.size() && i < columns_.size(); ++i) {
    const HtmlCell& cell = cells[i];
    // Markup cells go out unescaped, so their caller must build them from escaped parts.
    const std::string content = cell.isMarkup ? cell.content : HtmlEscaped(cell.content);
    const std::string label = " data-label=\"" + HtmlEscaped(columns_[i].name) + "\"";
    const std::string numeric = columns_[i].numeric ? " class=\"num\"" : "";
    // Only the first cell becomes a row header; its data-label feeds the narrow-screen layout.
    rows_ += i == 0 ? "<th scope=\"row\"" + numeric + label + ">" + content + "</th>"
                    : "<td" + numeric + label + ">" + content + "</td>";
  }
  rows_ += "</tr>\n";
}

std::string HtmlTable::Html() const {
  std::string html = "<table";
  if (!id_.empty()) html += " id=\"" + HtmlEscaped(id_) + "\"";
  if (!classes_.empty()) {
    std::string names;
    // Classes are joined by spaces in call order; calling Sortable twice writes sortable twice.
    for (const std::string& name : classes_) names += (names.empty() ? "" : " ") + name;
    html += " class=\"" + names + "\"";
  }
  if (!filterNoun_.empty()) html += " data-filter=\"" + HtmlEscaped(filterNoun_) + "\"";
  html += ">\n<caption>" + HtmlEscaped(caption_) + "</caption>\n<thead><tr>";
  for (const HtmlColumn& column : columns_) {
    html += std::string("<th scope=\"col\"") + (column.numeric ? " class=\"num\"" : "") + ">" +
            HtmlEscaped(column.name) + "</th>";
  }
  return html + "</tr></thead>\n<tbody>\n" + rows_ + "</tbody>\n</table>\n";
}

std::string HtmlSection(const std::string& id, const std::string& heading, const std::string& body) {
  return "<section id=\"" + HtmlEscaped(id) + "\">\n<h2>" + HtmlEscaped(heading) + "</h2>\n" + body +
         "</section>\n";
}

std::string HtmlList(const std::vector<std::string>& items) {
  std::string html = "<ul>\n";
  for (const std::string& item : items) html += "<li>" + HtmlEscaped(item) + "</li>\n";
  return html + "</ul>\n";
}

std::string HtmlBar(int value, int max, const std::string& kind) {
  // The share is clamped to 0 to 1; a max of 0 or less draws an empty bar but still writes the
  // value.
  const double share = max > 0 ? std::clamp(double(value) / max, 0.0, 1.0) : 0.0;
  return Format("<span class=\"bar %s\" style=\"background-size:%.1f%% 100%%\">%d</span>",
                HtmlEscaped(kind).c_str(), share * 100.0, value);
}

std::string HtmlSvgFigure(const std::string& svg, const std::string& caption) {
  std::string element = svg;
  // The declaration is dropped only when the text begins with "<?xml"; the leading line ends after
  // it are trimmed next.
  const std::size_t declarationEnd = element.find("?>");
  if (element.rfind("<?xml", 0) == 0 && declarationEnd != std::string::npos)
    element.erase(0, declarationEnd + 2);
  element.erase(0, element.find_first_not_of("\r\n"));
  return "<figure>\n" + element + "<figcaption>" + HtmlEscaped(caption) + "</figcaption>\n</figure>\n";
}

std::string HtmlDocument(const std::string& title, const std::string& body) {
  // The script comes at the end of the body, so every table already exists when it runs.
  return std::string(
             "<!DOCTYPE html>\n"
             "<html lang=\"en\">\n"
             "<head>\n"
             "<meta charset=\"utf-8\">\n"
             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
             "<title>") +
         HtmlEscaped(title) + "</title>\n<style>\n" + kHtmlStyleSheet + "</style>\n</head>\n<body>\n" + body +
         "<script>\n" + kHtmlTableScript + "</script>\n</body>\n</html>\n";
}

}  // namespace sptdc::host
